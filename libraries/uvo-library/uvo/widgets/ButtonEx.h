#pragma once
// The toolkit's button: the engine's button drawn with recolourable 9-slice pictures
// inside a container that zooms on press.
//
// - The three state pictures are Scale9SpriteWithHsv (simple rendering); they and the
//   title sit in a container widget of the button's size, centred on it. Pressing
//   zooms the container (not the button): the hit area stays the button's own
//   rectangle, edges included.
// - Without a pressed picture a press shows the normal one; without a disabled picture
//   a disabled button shows the normal one at saturation 0 (grey).
// - The zoom runs on a hidden node that carries a DialogComponent, so a dialog opened
//   by the press does not freeze the button half-zoomed beneath it.
// - Before each draw the renderers are brought in line with the state: normal (bright,
//   not highlighted), pressed (bright, highlighted) or disabled (not bright).
// - The touch callbacks get the touch and event being handled; the widget keeps one
//   touch listener, so the last callback set wins. A move that does not move is
//   ignored.

#include <functional>

#include "platform/events/Touch.h"
#include "platform/ui/Button.h"

namespace uvo {
class Scale9SpriteWithHsv;
}

namespace uvo::detail {

class ButtonEx : public platform::ui::Button {
 public:
  using TouchHandler = std::function<void(platform::Touch*, platform::Event*)>;
  using HitTester = std::function<bool(const platform::Vec2& worldPoint)>;

  static ButtonEx* create();
  static ButtonEx* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::Local);
  bool init() override;
  std::string getDescription() const override { return "uvo::ButtonEx"; }

  void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }
  float getZoomingDuration() const { return zoomingDuration_; }
  void setSaturation(float value);
  float getSaturation() const { return saturation_; }
  void setBrightness(float value);
  float getBrightness() const { return brightness_; }
  void pressedStateBrightness(float value);

  void setTouchBeganCallback(TouchHandler callback);
  void setTouchMovedCallback(TouchHandler callback);
  void setTouchEndedCallback(TouchHandler callback);

  platform::ui::Widget* getContainer() const { return container_; }
  platform::Node* getActionNode() const { return actionNode_; }
  Scale9SpriteWithHsv* getNormalRenderer() const { return normal_; }
  Scale9SpriteWithHsv* getPressedRenderer() const { return pressed_; }
  Scale9SpriteWithHsv* getDisabledRenderer() const { return disabled_; }
  HitTester getDefaultHitTester() const;
  bool hitTest(const platform::Vec2& worldPoint) const override;

  bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
  void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
  void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
  void visit(platform::Renderer& renderer, const platform::AffineTransform& parentToWorld) override;

 protected:
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void onSizeChanged() override;

 private:
  enum class Look { Normal, Pressed, Disabled };
  void showLook(Look look);
  void zoomContainer(float scale, bool animated);
  void installTouchHandler(platform::ui::Widget::TouchEventType phase, TouchHandler callback);
  // Runs the widget's handling of one touch phase with the touch recorded.
  template <class Handle>
  auto withRecordedTouch(platform::Touch* touch, platform::Event* event, Handle handle);

  Scale9SpriteWithHsv* normal_ = nullptr;  // in the container
  Scale9SpriteWithHsv* pressed_ = nullptr;
  Scale9SpriteWithHsv* disabled_ = nullptr;
  platform::ui::Widget* container_ = nullptr;  // a protected child
  platform::Node* actionNode_ = nullptr;  // in the container
  platform::Touch* touch_ = nullptr;
  platform::Event* event_ = nullptr;
  float saturation_ = 1.0f;
  float brightness_ = 0.0f;
  float zoomingDuration_ = 0.05f;
};

}  // namespace uvo::detail
