/*
 * Shows a string as one textured quad. Changes that can affect layout end in changed(), which
 * measures at once and resizes the node, while the pixels wait behind contentDirty_ until
 * updateContent() runs, normally from draw(). That step rasterises at the director's content scale
 * factor and either refills the label's own texture or replaces it.
 */
#include "platform/scene/Label.h"

#include "platform/director/Director.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureBackendProtocol.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/QuadBuilder.h"

namespace platform {

Label* Label::create() { return createInitialised<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize, const Size& area,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
  Label* label = create();
  FontDefinition definition = label->font_;
  definition.fontName = font;
  definition.fontSize = fontSize;
  definition.area = area;
  definition.hAlignment = hAlignment;
  definition.vAlignment = vAlignment;
  // The text is set directly, not through setString(), so that setFontDefinition() measures text
  // and font together in one pass.
  label->text_ = text;
  label->setFontDefinition(definition);
  return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& area,
                            TextHAlignment hAlignment, TextVAlignment vAlignment) {
  return createWithSystemFont(text, fontFile, fontSize, area, hAlignment, vAlignment);
}

Label::~Label() {
  if (texture_) texture_->release();
}

bool Label::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  changed();
  return true;
}

// Only measures and marks the pixels stale, so several setters called before the next draw cost
// one rasterisation between them.
void Label::changed() {
  metrics_ = getFontService().measure(text_, font_);
  setContentSize(metrics_.size);
  contentDirty_ = true;
  requestRedraw();
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  changed();
}

void Label::setFontDefinition(const FontDefinition& font) {
  font_ = font;
  changed();
}

void Label::setFontName(const std::string& font) { changeFont(font_.fontName, font); }

void Label::setFontSize(float size) { changeFont(font_.fontSize, size); }

void Label::setTextColor(const Color4B& color) {
  if (color == font_.color) return;
  font_.color = color;
  contentDirty_ = true;  // same size, new pixels
  requestRedraw();
}

void Label::setDimensions(float width, float height) { changeFont(font_.area, Size{width, height}); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  // Comparing both axes together means a change of both lays the text out once.
  if (h == font_.hAlignment && v == font_.vAlignment) return;
  font_.hAlignment = h;
  font_.vAlignment = v;
  changed();
}

void Label::setHorizontalAlignment(TextHAlignment h) { setAlignment(h, font_.vAlignment); }
void Label::setVerticalAlignment(TextVAlignment v) { setAlignment(font_.hAlignment, v); }

void Label::setOverflow(TextOverflow overflow) { changeFont(font_.overflow, overflow); }

void Label::setLineSpacing(float points) { changeFont(font_.lineSpacing, points); }

void Label::enableShadow(const Color4B& color, const Vec2& offset, int blurRadius) {
  font_.shadowEnabled = true;
  font_.shadowColor = color;
  font_.shadowOffset = offset;
  font_.shadowBlurRadius = blurRadius;
  changed();
}

void Label::enableOutline(const Color4B& color, int size) {
  // A size of zero or less switches the outline off, though colour and size are still stored.
  font_.outlineEnabled = size > 0;
  font_.outlineColor = color;
  font_.outlineSize = size;
  changed();
}

void Label::disableEffect() {
  if (!font_.shadowEnabled && !font_.outlineEnabled) return;
  font_.shadowEnabled = false;
  font_.outlineEnabled = false;
  changed();
}

void Label::updateContent() {
  if (!contentDirty_) return;
  // Cleared before rasterising, so a service that draws nothing, such as the estimating one, is
  // asked once per change and not on every frame.
  contentDirty_ = false;
  if (text_.empty()) {
    // Empty text has no pixels; dropping the texture makes draw() stop at its null check.
    if (texture_) texture_->release();
    texture_ = nullptr;
    return;
  }
  Image image;
  float scale = Director::getInstance()->getContentScaleFactor();
  if (!getFontService().rasterize(text_, font_, scale, image) || image.empty()) return;
  ++rasterizations_;
  // A count of 1 means the label's own reference is the only one, so overwriting the pixels cannot
  // alter what another holder shows. If the backend declines the update, control falls through to
  // a new texture.
  if (texture_ && texture_->getReferenceCount() == 1) {
    // Reuse the texture when nobody else shows it.
    TextureInfo info{texture_->getHandle(), texture_->getPixelsWide(), texture_->getPixelsHigh(),
                     texture_->hasPremultipliedAlpha()};
    if (texture_->getBackend() && texture_->getBackend()->updateFromImage(image, info)) {
      texture_->replaceInfo(info);
      return;
    }
  }
  Texture2D* texture = TextureCache::getInstance().createTexture(image);
  replaceRetained(texture_, texture);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // Must come before the texture check, since it may create the texture or drop it.
  updateContent();
  const Size& size = getContentSize();
  if (!texture_ || getDisplayedOpacity() == 0 || size.width <= 0.0f || size.height <= 0.0f) return;
  // The quad carries the node's colour and opacity, whereas font_.color goes to the rasteriser
  // with the font. Fading the node therefore needs no new text pixels.
  Quad quad = makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), UvRect{}, false,
                       premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
  submitQuads(renderer, texture_, blend_, &quad);
}

}  // namespace platform
