#pragma once
// 4x4 colour matrices (column-major, as the engine's matrices; a colour is the column
// vector (r, g, b, 1)) and the hue / saturation / brightness / contrast mix-in that
// keeps a combined matrix up to date.

#include "platform/base/Geometry.h"

namespace uvo {

// Luminance weights the hue rotation and the saturation keep.
inline constexpr float kLuminanceRed = 0.3086f;
inline constexpr float kLuminanceGreen = 0.6094f;
inline constexpr float kLuminanceBlue = 0.082f;

// Rotation of the hue by `degrees` about the grey axis, keeping luminance.
platform::Mat4 createHueMatrix(float degrees);
// 1 keeps the colour, 0 turns it grey.
platform::Mat4 createSaturationMatrix(float s);
// Adds `b` (or r, g, b) to each channel.
platform::Mat4 createBrightnessMatrix(float b);
platform::Mat4 createBrightnessMatrix(float r, float g, float b);
// Each channel becomes c * x + (1 - c) / 2.
platform::Mat4 createContrastMatrix(float c);
platform::Mat4 createContrastMatrix(float r, float g, float b);
// Identity with z += x * X + y * Y.
platform::Mat4 createShearZMatrix(float x, float y);
void transformRGB(const platform::Mat4& matrix, float r, float g, float b, float& outR, float& outG, float& outB);

// Recolouring settings of a drawable. Setting a component to another value marks its
// matrix and the combined one stale; updateMatrix() rebuilds only what is stale (at
// most once per draw): combined = contrast * brightness * saturation * hue.
class HsvProtocol {
 public:
  virtual ~HsvProtocol() = default;

  void setHue(float degrees);
  void setSaturation(float value);
  void setBrightness(float value);
  void setContrast(float value);
  float getHue() const { return hue_; }
  float getSaturation() const { return saturation_; }
  float getBrightness() const { return brightness_; }
  float getContrast() const { return contrast_; }

  // True when the combined matrix was recomputed.
  bool updateMatrix();
  void updateHueMatrix();
  void updateSaturationMatrix();
  void updateBrightnessMatrix();
  void updateContrastMatrix();
  const platform::Mat4& getHsvMatrix() const { return hsvMatrix_; }

 private:
  float hue_ = 0.0f;
  float saturation_ = 1.0f;
  float brightness_ = 0.0f;
  float contrast_ = 1.0f;
  platform::Mat4 hsvMatrix_{1.0f};
  platform::Mat4 hueMatrix_{1.0f};
  platform::Mat4 saturationMatrix_{1.0f};
  platform::Mat4 brightnessMatrix_{1.0f};
  platform::Mat4 contrastMatrix_{1.0f};
  bool hsvDirty_ = true;
  bool hueDirty_ = true;
  bool saturationDirty_ = true;
  bool brightnessDirty_ = true;
  bool contrastDirty_ = true;
};

}  // namespace uvo
