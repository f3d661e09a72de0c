#pragma once
// A widget that holds others, with an optional solid background colour and optional
// clipping of its children to its rectangle.

#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Layout : public Widget {
 public:
  enum class BackGroundColorType { None = 0, Solid = 1 };

  static Layout* create();
  bool init() override;

  void setBackGroundColorType(BackGroundColorType type);
  BackGroundColorType getBackGroundColorType() const { return backgroundType_; }
  // Setting a colour switches the solid background on.
  void setBackGroundColor(const Color3B& color);
  const Color3B& getBackGroundColor() const { return backgroundColor_; }
  void setBackGroundColorOpacity(std::uint8_t opacity);
  std::uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
  void setClippingEnabled(bool enabled);
  bool isClippingEnabled() const { return clipping_; }

  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string getDescription() const override { return "Layout"; }

 private:
  BackGroundColorType backgroundType_ = BackGroundColorType::None;
  Color3B backgroundColor_ = Color3B::WHITE;
  std::uint8_t backgroundOpacity_ = 255;
  bool clipping_ = false;
};

}  // namespace platform::ui
