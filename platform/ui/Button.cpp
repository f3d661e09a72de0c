/*
 * Keeps three stacked pictures, one per press state, and shows one of them at a time, with an
 * optional title in front. Loading a picture, changing the size or switching 9-slice mode ends in
 * layoutRenderers, which centres the parts and fits the pictures to the button. The press
 * callbacks pick the picture through showRenderer and scale the parts through zoomTo. The loaded
 * flags decide whether a state has its own picture or borrows the normal one, and whether the
 * normal picture or the title gives the natural size.
 */
#include "platform/ui/Button.h"

#include <array>

#include "platform/actions/IntervalActions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/SpriteFrame.h"

namespace platform::ui {
namespace {
constexpr int kRendererZ = Button::kRendererZOrder;
constexpr int kTitleZ = Button::kTitleZOrder;
constexpr int kZoomActionTag = 0x5a00;
}  // namespace

Button* Button::create() { return createInitialised<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  return createInitialised<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
  if (!Widget::init()) return false;
  normalRenderer_ = Scale9Sprite::create();
  pressedRenderer_ = Scale9Sprite::create();
  disabledRenderer_ = Scale9Sprite::create();
  for (Scale9Sprite* renderer : renderers()) {
    renderer->setRenderingType(Scale9Sprite::RenderingType::Simple);
    addProtectedChild(renderer, kRendererZ);
  }
  pressedRenderer_->setVisible(false);
  disabledRenderer_->setVisible(false);
  setTouchEnabled(true);
  ignoreContentAdaptWithSize(true);
  return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
  if (!init()) return false;
  loadTextures(normal, pressed, disabled, type);
  return true;
}

// An empty name or a failed load leaves the loaded flag as it was, so a state that once had a
// picture still counts as having one. The cap insets are set again after each successful load.
void Button::loadInto(Scale9Sprite* renderer, const std::string& name, TextureResType type, bool& loaded) {
  if (name.empty()) return;
  bool ok = type == TextureResType::Plist ? renderer->setSpriteFrame(name) : renderer->setTexture(name);
  if (!ok) return;
  loaded = true;
  renderer->setCapInsets(capInsets_);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
  loadInto(normalRenderer_.get(), name, type, normalLoaded_);
  normalTextureSize_ = normalRenderer_->getOriginalSize();
  if (isIgnoreContentAdaptWithSize()) setContentSize(customSize_);
  layoutRenderers();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  loadInto(pressedRenderer_.get(), name, type, pressedLoaded_);
  layoutRenderers();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  loadInto(disabledRenderer_.get(), name, type, disabledLoaded_);
  layoutRenderers();
}

void Button::setScale9Enabled(bool enabled) {
  scale9_ = enabled;
  for (Scale9Sprite* renderer : renderers()) {
    renderer->setScale9Enabled(enabled);
  }
  // A 9-slice button keeps the size it is given.
  if (enabled && isIgnoreContentAdaptWithSize()) ignoreContentAdaptWithSize(false);
  layoutRenderers();
}

void Button::setCapInsets(const Rect& insets) {
  capInsets_ = insets;
  for (Scale9Sprite* renderer : renderers()) renderer->setCapInsets(insets);
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
  // Turning the natural size on is refused in 9-slice mode; turning it off still passes, which
  // setScale9Enabled relies on after it has set scale9_.
  if (scale9_ && ignore) return;
  Widget::ignoreContentAdaptWithSize(ignore);
  layoutRenderers();
}

Size Button::getVirtualRendererSize() const {
  if (normalLoaded_) return normalTextureSize_;
  if (titleRenderer_) return titleRenderer_->getContentSize();
  return Size::ZERO;
}

// The title setters go through here and so create the label, while the title getters test
// titleRenderer_ and answer an empty string, 0 or white without making one.
Label* Button::getTitleRenderer() {
  if (!titleRenderer_) {
    titleRenderer_ = Label::create();
    titleRenderer_->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    addProtectedChild(titleRenderer_, kTitleZ);
    layoutRenderers();
  }
  return titleRenderer_;
}

void Button::setTitleText(const std::string& text) {
  getTitleRenderer()->setString(text);
  // Without a normal picture the title gives the natural size, so new text means a new size.
  if (isIgnoreContentAdaptWithSize() && !normalLoaded_) setContentSize(customSize_);
}

std::string Button::getTitleText() const { return titleRenderer_ ? titleRenderer_->getString() : std::string(); }
void Button::setTitleFontName(const std::string& font) { getTitleRenderer()->setFontName(font); }
std::string Button::getTitleFontName() const { return titleRenderer_ ? titleRenderer_->getFontName() : std::string(); }
void Button::setTitleFontSize(float size) { getTitleRenderer()->setFontSize(size); }
float Button::getTitleFontSize() const { return titleRenderer_ ? titleRenderer_->getFontSize() : 0.0f; }
void Button::setTitleColor(const Color3B& color) { getTitleRenderer()->setColor(color); }
Color3B Button::getTitleColor() const { return titleRenderer_ ? titleRenderer_->getColor() : Color3B::WHITE; }
void Button::setTitleAlignment(TextHAlignment h, TextVAlignment v) { getTitleRenderer()->setAlignment(h, v); }

// The order normal, pressed, disabled matters: replaceRenderers pairs old and new by index.
std::array<Scale9Sprite*, 3> Button::renderers() const {
  return {normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get()};
}

// Takes all three or changes nothing. The members hold the old renderers until the assignments
// after the loop, so removing one from its parent does not destroy it while the loop still has its
// plain pointer.
void Button::replaceRenderers(Scale9Sprite* normal, Scale9Sprite* pressed, Scale9Sprite* disabled) {
  if (!normal || !pressed || !disabled) return;
  std::array<Scale9Sprite*, 3> fresh = {normal, pressed, disabled};
  std::array<Scale9Sprite*, 3> old = renderers();
  for (std::size_t i = 0; i < 3; ++i) {
    // The pictures already loaded carry over.
    if (SpriteFrame* frame = old[i]->getSpriteFrame()) fresh[i]->setSpriteFrame(frame, capInsets_);
    fresh[i]->setScale9Enabled(scale9_);
    fresh[i]->setCapInsets(capInsets_);
    fresh[i]->setVisible(old[i]->isVisible());
    if (old[i]->getParent()) old[i]->removeFromParent();
  }
  normalRenderer_ = normal;
  pressedRenderer_ = pressed;
  disabledRenderer_ = disabled;
  layoutRenderers();
}

void Button::onSizeChanged() {
  Widget::onSizeChanged();
  layoutRenderers();
}

void Button::layoutRenderers() {
  // Null while Widget::init runs. init makes all three renderers before it asks for a layout, so
  // testing one is enough.
  if (!normalRenderer_) return;
  const Size& size = getContentSize();
  Vec2 centre{size.width * 0.5f, size.height * 0.5f};
  for (Scale9Sprite* renderer : renderers()) {
    renderer->setPosition(centre);
    // In 9-slice mode the size is passed on even when zero. Otherwise a button of 120 by 40
    // stretches its pictures to that, and one of 0 by 40 falls back to each picture's original
    // size.
    if (scale9_) {
      renderer->setPreferredSize(size);
    } else {
      // Simple pictures are stretched to the button.
      renderer->setPreferredSize(size.width > 0.0f && size.height > 0.0f ? size : renderer->getOriginalSize());
    }
  }
  if (titleRenderer_) titleRenderer_->setPosition(centre);
}

void Button::zoomTo(float scale, bool animated) {
  for (Node* node : std::initializer_list<Node*>{normalRenderer_.get(), pressedRenderer_.get(), disabledRenderer_.get(),
                                                 titleRenderer_}) {
    if (!node) continue;
    // A press and a quick release would otherwise leave two zooms running on the same node, each
    // pulling to its own scale.
    node->stopActionByTag(kZoomActionTag);
    if (animated) {
      Action* zoom = ScaleTo::create(kZoomSeconds, scale);
      zoom->setTag(kZoomActionTag);
      node->runAction(zoom);
    } else {
      node->setScale(scale);
    }
  }
}

void Button::onPressStateChangedToNormal() {
  if (!normalRenderer_) return;  // called by Widget::init before the renderers exist
  showRenderer(normalRenderer_.get());
  zoomTo(1.0f, pressedActionEnabled_);
}

// With the default zoom scale of 0.1 the parts grow to 1.1: over kZoomSeconds if the pressed
// action is on, at once if it is off and there is no pressed picture. With a pressed picture and
// the action off, the scale is left alone.
void Button::onPressStateChangedToPressed() {
  if (!normalRenderer_) return;  // called by Widget::init before the renderers exist
  showRenderer(pressedLoaded_ ? pressedRenderer_.get() : normalRenderer_.get());
  if (pressedActionEnabled_) {
    zoomTo(1.0f + zoomScale_, true);
  } else if (!pressedLoaded_) {
    // Without a picture of its own a press still shows: the normal one grows.
    zoomTo(1.0f + zoomScale_, false);
  }
}

void Button::onPressStateChangedToDisabled() {
  if (!normalRenderer_) return;  // called by Widget::init before the renderers exist
  showRenderer(disabledLoaded_ ? disabledRenderer_.get() : normalRenderer_.get());
  // Not animated, and stops a zoom still running, so a button disabled in mid-press does not stay
  // enlarged.
  zoomTo(1.0f, false);
}

void Button::showRenderer(const Scale9Sprite* shown) {
  for (Scale9Sprite* renderer : renderers()) renderer->setVisible(renderer == shown);
}

}  // namespace platform::ui
