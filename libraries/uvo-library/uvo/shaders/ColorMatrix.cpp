/*
 * Builds 4x4 matrices that recolour a column vector (r, g, b, 1), and lets HsvProtocol cache one
 * per setting. A setter only stores its value and raises dirty flags; updateMatrix() does the
 * maths later, so getHsvMatrix() lags behind the setters until that runs. Offsets sit in the
 * fourth column and take effect because the colour's fourth component is 1.
 */
#include "uvo/shaders/ColorMatrix.h"

#include <glm/gtc/matrix_transform.hpp>

namespace uvo {

namespace {

// Stores `value` in `part`; true when that changed it.
bool changed(float& part, float value) {
  if (value == part) return false;
  part = value;
  return true;
}

platform::Mat4 rotation(float radians, float x, float y, float z) {
  return glm::rotate(platform::Mat4(1.0f), radians, glm::vec3(x, y, z));
}

// Column-major element i, as the matrices are described.
float& at(platform::Mat4& m, int i) { return m[i / 4][i % 4]; }

}  // namespace

platform::Mat4 createShearZMatrix(float x, float y) {
  platform::Mat4 m(1.0f);
  at(m, 2) = x;
  at(m, 6) = y;
  return m;
}

platform::Mat4 createHueMatrix(float degrees) {
  if (degrees == 0.0f) return platform::Mat4(1.0f);
  // Turn the grey axis onto z, shear so that planes of equal luminance lie flat, turn
  // about z, and undo the shear and the turns.
  platform::Mat4 m(1.0f);
  // Each step multiplies from the left, so the steps act on a colour in the order written. These
  // two turns take (1, 1, 1) to (1, 0, 1.414) and then to (0, 0, 1.732).
  m = rotation(0.7853982f, 1, 0, 0) * m;
  m = rotation(-0.6154797f, 0, 1, 0) * m;
  glm::vec4 l = m * glm::vec4(kLuminanceRed, kLuminanceGreen, kLuminanceBlue, 1.0f);
  // After the turns, luminance is l.x * x + l.y * y + l.z * z. Dividing by l.z gives the shears
  // that make z alone carry it, and the turn about z leaves z unchanged.
  const float sx = l.x / l.z, sy = l.y / l.z;
  m = createShearZMatrix(sx, sy) * m;
  m = rotation(degrees * 0.017453292f, 0, 0, 1) * m;
  m = createShearZMatrix(-sx, -sy) * m;
  m = rotation(0.6154797f, 0, 1, 0) * m;
  m = rotation(-0.7853982f, 1, 0, 0) * m;
  return m;
}

platform::Mat4 createSaturationMatrix(float s) {
  const float t = 1.0f - s;
  platform::Mat4 m(0.0f);
  // The weights add up to 1, so each colour row does too and greys pass unchanged. With s = 0.5
  // the red row is 0.6543, 0.3047, 0.041.
  at(m, 0) = t * kLuminanceRed + s;
  at(m, 1) = at(m, 2) = t * kLuminanceRed;
  at(m, 4) = at(m, 6) = t * kLuminanceGreen;
  at(m, 5) = t * kLuminanceGreen + s;
  at(m, 8) = at(m, 9) = t * kLuminanceBlue;
  at(m, 10) = t * kLuminanceBlue + s;
  at(m, 15) = 1.0f;
  return m;
}

platform::Mat4 createBrightnessMatrix(float b) { return createBrightnessMatrix(b, b, b); }

platform::Mat4 createBrightnessMatrix(float r, float g, float b) {
  return glm::translate(platform::Mat4(1.0f), glm::vec3(r, g, b));
}

platform::Mat4 createContrastMatrix(float c) { return createContrastMatrix(c, c, c); }

platform::Mat4 createContrastMatrix(float r, float g, float b) {
  // The value 0.5 stays put: with r = 2 the offset is -0.5, so 0.5 gives 0.5 and 0.75 gives 1.
  platform::Mat4 m =
      glm::translate(platform::Mat4(1.0f), glm::vec3((1.0f - r) * 0.5f, (1.0f - g) * 0.5f, (1.0f - b) * 0.5f));
  at(m, 0) = r;
  at(m, 5) = g;
  at(m, 10) = b;
  return m;
}

void transformRGB(const platform::Mat4& matrix, float r, float g, float b, float& outR, float& outG, float& outB) {
  glm::vec4 out = matrix * glm::vec4(r, g, b, 1.0f);
  outR = out.x;
  outG = out.y;
  outB = out.z;
}

void HsvProtocol::setHue(float degrees) {
  if (changed(hue_, degrees)) hueDirty_ = hsvDirty_ = true;
}

void HsvProtocol::setSaturation(float value) {
  if (changed(saturation_, value)) saturationDirty_ = hsvDirty_ = true;
}

void HsvProtocol::setBrightness(float value) {
  if (changed(brightness_, value)) brightnessDirty_ = hsvDirty_ = true;
}

void HsvProtocol::setContrast(float value) {
  if (changed(contrast_, value)) contrastDirty_ = hsvDirty_ = true;
}

void HsvProtocol::updateHueMatrix() { hueMatrix_ = createHueMatrix(hue_); }
void HsvProtocol::updateSaturationMatrix() { saturationMatrix_ = createSaturationMatrix(saturation_); }
void HsvProtocol::updateBrightnessMatrix() { brightnessMatrix_ = createBrightnessMatrix(brightness_); }
void HsvProtocol::updateContrastMatrix() { contrastMatrix_ = createContrastMatrix(contrast_); }

bool HsvProtocol::updateMatrix() {
  if (hueDirty_) {
    hueDirty_ = false;
    updateHueMatrix();
  }
  if (saturationDirty_) {
    saturationDirty_ = false;
    updateSaturationMatrix();
  }
  if (brightnessDirty_) {
    brightnessDirty_ = false;
    updateBrightnessMatrix();
  }
  if (contrastDirty_) {
    contrastDirty_ = false;
    updateContrastMatrix();
  }
  // The flags start raised, so the first call gets past this even if no setter ran.
  if (!hsvDirty_) return false;
  hsvDirty_ = false;
  // The rightmost matrix acts first, so contrast also scales the brightness offset: 0.1 at
  // contrast 2 adds 0.2.
  hsvMatrix_ = contrastMatrix_ * brightnessMatrix_ * saturationMatrix_ * hueMatrix_;
  return true;
}

}  // namespace uvo
