/*
 * Wraps a label in a widget and keeps the widget's content size and the label's text area in step.
 * While the widget adapts to its content, a text, font or effect change is measured from the label
 * and becomes the widget's size; otherwise the widget's size is pushed onto the label as its
 * dimensions. Both paths meet in onSizeChanged, which also places the label. init() must run
 * before the setters, because they use label_ unchecked.
 */
#include "platform/ui/Text.h"

#include "platform/scene/Label.h"

namespace platform::ui {

Text* Text::create() { return createInitialised<Text>(); }

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
  return createInitialised<Text>(text, font, fontSize);
}

bool Text::init() {
  if (!Widget::init()) return false;
  label_ = Label::create();
  addProtectedChild(label_, -1);
  // The base starts with a fixed size, so this call is a real switch and makes the widget take the
  // label's size.
  ignoreContentAdaptWithSize(true);
  return true;
}

bool Text::init(const std::string& text, const std::string& font, float fontSize) {
  if (!init()) return false;
  label_->setFontName(font);
  label_->setFontSize(fontSize);
  // Set last so that the widget is measured once, with the font and size already in place.
  setString(text);
  return true;
}

Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

void Text::textChanged() {
  if (isIgnoreContentAdaptWithSize()) {
    // While adapting, the base replaces this argument with the label's size; passing customSize_
    // just leaves the stored request unchanged.
    setContentSize(customSize_);
  } else {
    onSizeChanged();
  }
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  textChanged();
}
const std::string& Text::getString() const { return label_->getString(); }

void Text::setFontName(const std::string& font) {
  label_->setFontName(font);
  textChanged();
}
const std::string& Text::getFontName() const { return label_->getFontName(); }

void Text::setFontSize(float size) {
  label_->setFontSize(size);
  textChanged();
}
float Text::getFontSize() const { return label_->getFontSize(); }

void Text::setTextColor(const Color4B& color) { label_->setTextColor(color); }
const Color4B& Text::getTextColor() const { return label_->getTextColor(); }

void Text::setTextAreaSize(const Size& size) {
  label_->setDimensions(size.width, size.height);
  textChanged();
}
const Size& Text::getTextAreaSize() const { return label_->getDimensions(); }

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }
TextHAlignment Text::getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
void Text::setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }
TextVAlignment Text::getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

void Text::enableShadow(const Color4B& color, const Vec2& offset, int blurRadius) {
  label_->enableShadow(color, offset, blurRadius);
  textChanged();
}

void Text::enableOutline(const Color4B& color, int size) {
  label_->enableOutline(color, size);
  textChanged();
}

void Text::disableEffect() {
  label_->disableEffect();
  textChanged();
}

void Text::setTouchScaleChangeEnabled(bool enabled) { touchScaleChange_ = enabled; }

void Text::ignoreContentAdaptWithSize(bool ignore) {
  // The label's dimensions must change before the base call, which measures the label through
  // getVirtualRendererSize.
  if (label_ && ignore != isIgnoreContentAdaptWithSize()) {
    // Keeping a size makes it the text area; adapting gives the text its own size back.
    if (ignore) {
      label_->setDimensions(0.0f, 0.0f);
    } else {
      label_->setDimensions(customSize_.width, customSize_.height);
    }
  }
  Widget::ignoreContentAdaptWithSize(ignore);
}

void Text::onSizeChanged() {
  Widget::onSizeChanged();
  if (!label_) return;
  const Size& size = getContentSize();
  if (!isIgnoreContentAdaptWithSize()) label_->setDimensions(size.width, size.height);
  // The label sits at the centre of the content rectangle: a 200 by 40 widget puts it at (100,
  // 20).
  label_->setPosition(size.width * 0.5f, size.height * 0.5f);
}

void Text::onPressStateChangedToNormal() {
  if (touchScaleChange_ && label_) label_->setScale(1.0f);
}

void Text::onPressStateChangedToPressed() {
  // Only the label grows, to 1.1 times its size, so the touch area stays as it was.
  if (touchScaleChange_ && label_) label_->setScale(1.0f + kTouchScaleOffset);
}

}  // namespace platform::ui
