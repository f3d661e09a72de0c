/*
 * Builds the button's look out of its own pictures and steers it along two paths. The press-state
 * handlers pick a picture and start or reset the zoom, while visit picks the picture again before
 * drawing and leaves the zoom alone; both go through showLook. Touches take a third path: each
 * touch override records the touch and event, runs the base handling inside that window, and the
 * installed listener reads the recorded pair. Until init has built the container, the size and
 * press-state handlers return early.
 */
#include "uvo/widgets/ButtonEx.h"

#include <climits>

#include "platform/actions/IntervalActions.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Label.h"
#include "uvo/dialog/DialogComponent.h"
#include "uvo/shaders/Scale9SpriteWithHsv.h"

namespace uvo::detail {

namespace {
constexpr int kZoomTag = 0x2007;
}  // namespace

ButtonEx* ButtonEx::create() { return platform::createInitialised<ButtonEx>(); }

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           TextureResType type) {
  ButtonEx* button = create();
  if (!button) return nullptr;
  // Pictures first: the button takes the normal one's size, which 9-slice then keeps.
  button->loadTextures(normal, pressed, disabled, type);
  button->setScale9Enabled(true);
  return button;
}

bool ButtonEx::init() {
  if (!Button::init()) return false;
  container_ = platform::ui::Widget::create();
  container_->ignoreContentAdaptWithSize(false);
  container_->setSwallowTouches(false);
  container_->setPropagateTouchEvents(true);
  container_->setFocusEnabled(false);
  container_->setAnchorPoint({0.5f, 0.5f});
  addProtectedChild(container_, INT_MIN);

  normal_ = Scale9SpriteWithHsv::create();
  pressed_ = Scale9SpriteWithHsv::create();
  disabled_ = Scale9SpriteWithHsv::create();
  for (Scale9SpriteWithHsv* renderer : {normal_, pressed_, disabled_}) {
    renderer->setRenderingType(platform::Scale9Sprite::RenderingType::Simple);
  }
  replaceRenderers(normal_, pressed_, disabled_);
  for (Scale9SpriteWithHsv* renderer : {normal_, pressed_, disabled_}) container_->addChild(renderer, kRendererZOrder);

  // Removing the title drops its old parent's hold on it, so this reference keeps it alive until
  // the container takes it.
  platform::RefPtr<platform::Label> title(getTitleRenderer());
  removeProtectedChild(title.get(), false);
  container_->addChild(title.get(), kTitleZOrder);

  actionNode_ = platform::Node::create();
  actionNode_->setVisible(false);
  actionNode_->addComponent(uvo::dialog::DialogComponent::create());
  container_->addChild(actionNode_);
  // A size set during the base init found no container to lay out, so the layout is repeated here.
  onSizeChanged();
  showLook(Look::Normal);
  return true;
}

void ButtonEx::onSizeChanged() {
  Button::onSizeChanged();
  if (!container_) return;
  const platform::Size& size = getContentSize();
  // The container's anchor is its middle, so a 200 by 80 button puts it at (100, 40) and a zoom
  // grows evenly to all sides.
  container_->setContentSize(size);
  container_->setPosition(size.width * 0.5f, size.height * 0.5f);
}

void ButtonEx::showLook(Look look) {
  if (!normal_) return;
  // Each picture is set once to what it must be: visit() asks every frame, and hiding
  // and showing again would count as a change and draw a frame for nothing.
  Scale9SpriteWithHsv* shown = normal_;
  float saturation = saturation_;
  if (look == Look::Pressed && isPressedLoaded()) shown = pressed_;
  if (look == Look::Disabled) {
    if (isDisabledLoaded())
      shown = disabled_;
    else
      saturation = 0.0f;
  }
  // With no normal picture loaded, the normal renderer is hidden in the Normal look only; when it
  // stands in for a missing pressed or disabled picture it stays visible.
  const bool normalShown = shown != normal_ || isNormalLoaded() || look != Look::Normal;
  normal_->setVisible(shown == normal_ && normalShown);
  pressed_->setVisible(shown == pressed_);
  disabled_->setVisible(shown == disabled_);
  // Written on each call, so the grey of a disabled button gives way to saturation_ once it is
  // enabled: with 0.8 stored, disabled shows 0 and normal shows 0.8 again.
  if (shown == normal_) normal_->setSaturation(saturation);
}

void ButtonEx::zoomContainer(float scale, bool animated) {
  if (!actionNode_) return;
  // The zoom runs on actionNode_ although it scales the container, so it has to be stopped there.
  // A new zoom starts from the scale reached so far: released at 1.05, the container shrinks from
  // 1.05 to 1.
  actionNode_->stopAllActions();
  if (!animated) {
    container_->setScale(scale);
    return;
  }
  auto* zoom = platform::TargetedAction::create(container_, platform::ScaleTo::create(zoomingDuration_, scale));
  zoom->setTag(kZoomTag);
  actionNode_->runAction(zoom);
}

void ButtonEx::onPressStateChangedToNormal() {
  if (!container_) return;  // the widget calls these before init is through
  showLook(Look::Normal);
  zoomContainer(1.0f, isPressedActionEnabled());
}

void ButtonEx::onPressStateChangedToPressed() {
  if (!container_) return;
  showLook(Look::Pressed);
  // A zoom scale of 0.1 enlarges the container to 1.1.
  zoomContainer(1.0f + getZoomScale(), isPressedActionEnabled());
}

void ButtonEx::onPressStateChangedToDisabled() {
  if (!container_) return;
  showLook(Look::Disabled);
  // Both nodes are stopped before the scale is reset, since a zoom still running would overwrite
  // the 1 on its next step.
  container_->stopAllActions();
  actionNode_->stopAllActions();
  container_->setScale(1.0f);
}

void ButtonEx::visit(platform::Renderer& renderer, const platform::AffineTransform& parentToWorld) {
  const bool normal = isBright() && !isHighlighted();
  const bool pressed = isBright() && isHighlighted();
  const bool disabled = !isBright();
  PLATFORM_ASSERT(int(normal) + int(pressed) + int(disabled) == 1);
  // Only the pictures: a zoom under way is left alone.
  showLook(disabled ? Look::Disabled : pressed ? Look::Pressed : Look::Normal);
  Button::visit(renderer, parentToWorld);
}

void ButtonEx::setSaturation(float value) {
  if (value == saturation_) return;
  saturation_ = value;
  // While the button is not bright, the normal picture may be standing in as grey, so the value is
  // only stored and showLook applies it later.
  if (isBright()) normal_->setSaturation(value);
  pressed_->setSaturation(value);
}

void ButtonEx::setBrightness(float value) {
  if (value == brightness_) return;
  brightness_ = value;
  normal_->setBrightness(value);
  pressed_->setBrightness(value);
}

// Not kept in brightness_, so it holds until setBrightness gets a value different from the stored
// one, which overwrites both pictures.
void ButtonEx::pressedStateBrightness(float value) { pressed_->setBrightness(value); }

// The returned function holds a bare pointer to this button and must not outlive it. It reads the
// size on each call, so it follows later resizing.
ButtonEx::HitTester ButtonEx::getDefaultHitTester() const {
  return [this](const platform::Vec2& worldPoint) {
    platform::Vec2 local = convertToNodeSpace(worldPoint);
    const platform::Size& size = getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
  };
}

bool ButtonEx::hitTest(const platform::Vec2& worldPoint) const { return getDefaultHitTester()(worldPoint); }

template <class Handle>
auto ButtonEx::withRecordedTouch(platform::Touch* touch, platform::Event* event, Handle handle) {
  // A callback may drop the last outside reference to the button. Locals end in reverse order, so
  // clear resets the two fields while keep still holds the object.
  platform::RefPtr<ButtonEx> keep(this);
  // One touch phase must finish before the next begins; a nested one would have its record wiped
  // by the inner cleanup.
  PLATFORM_ASSERT(touch_ == nullptr);
  touch_ = touch;
  event_ = event;
  struct Clear {
    ButtonEx* button;
    ~Clear() {
      button->touch_ = nullptr;
      button->event_ = nullptr;
    }
  } clear{this};
  return handle();
}

bool ButtonEx::onTouchBegan(platform::Touch* touch, platform::Event* event) {
  return withRecordedTouch(touch, event, [&] { return Button::onTouchBegan(touch, event); });
}

void ButtonEx::onTouchMoved(platform::Touch* touch, platform::Event* event) {
  if (touch && touch->getDelta() == platform::Vec2{}) return;
  withRecordedTouch(touch, event, [&] { Button::onTouchMoved(touch, event); });
}

void ButtonEx::onTouchEnded(platform::Touch* touch, platform::Event* event) {
  withRecordedTouch(touch, event, [&] { Button::onTouchEnded(touch, event); });
}

void ButtonEx::installTouchHandler(platform::ui::Widget::TouchEventType phase, TouchHandler callback) {
  addTouchEventListener([this, phase, callback = std::move(callback)](platform::Ref*, TouchEventType type) {
    // The recorded pointers are set only while a touch override runs; a listener call outside of
    // one passes null for both.
    if (type == phase && callback) callback(touch_, event_);
  });
}

void ButtonEx::setTouchBeganCallback(TouchHandler callback) {
  installTouchHandler(TouchEventType::Began, std::move(callback));
}

void ButtonEx::setTouchMovedCallback(TouchHandler callback) {
  installTouchHandler(TouchEventType::Moved, std::move(callback));
}

void ButtonEx::setTouchEndedCallback(TouchHandler callback) {
  installTouchHandler(TouchEventType::Ended, std::move(callback));
}

}  // namespace uvo::detail
