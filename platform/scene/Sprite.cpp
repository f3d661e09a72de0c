/*
 * Shows one rectangle of a texture as a single quad. Setting a file or a frame goes through the
 * same steps: setTexture, then frameOffset_, then setTextureRect, which works out the content size
 * and offsetPosition_ from the offset already stored. The frame itself is not kept, only its
 * values and a reference to its texture. At draw time these become a quad, whose texture
 * coordinates are then swapped for flips and whose colour is matched to the texture's kind of
 * alpha.
 */
#include "platform/scene/Sprite.h"

#include <utility>

#include "platform/base/RefPtr.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/QuadBuilder.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

Sprite* Sprite::create() { return createInitialised<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance().addImage(file);
  return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance().addImage(file);
  return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) return nullptr;
  return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  return createInitialisedBy<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  return createInitialisedBy<Sprite>([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

// The empty rectangle makes draw return early until a picture is set.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setTexture(texture);
  // Cleared before setTextureRect, which adds it into offsetPosition_; an offset left from an
  // earlier frame would shift the picture.
  frameOffset_ = Vec2::ZERO;
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setSpriteFrame(frame);
  return true;
}

void Sprite::setTexture(Texture2D* texture) {
  if (!replaceRetained(texture_, texture)) return;
  updateBlendFromTexture();
  requestRedraw();
}

void Sprite::setTexture(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance().addImage(file);
  if (!texture) return;
  setTexture(texture);
  frameOffset_ = Vec2::ZERO;
  setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::updateBlendFromTexture() {
  // Once setBlendFunc has been called, changing the texture no longer changes the blend.
  if (blendSet_) return;
  // The whole "or" is the condition: a sprite with no texture counts as premultiplied, which
  // agrees with the colour draw gives it.
  blend_ = !texture_ || texture_->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                          : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
  setDrawn(blend_, blend);
  // Set even when the given blend equals the current one, so that choice also survives a texture
  // change.
  blendSet_ = true;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  if (!(rect_ == rect) || rectRotated_ != rotated) requestRedraw();
  rect_ = rect;
  rectRotated_ = rotated;
  // One positive side is enough for untrimmedSize to be used as given; otherwise the content is
  // the rectangle's size.
  Size content = untrimmedSize.width > 0.0f || untrimmedSize.height > 0.0f ? untrimmedSize : rect.size;
  setContentSize(content);
  // Centres the trimmed part in the content, then moves it by the frame's offset. For content 100
  // by 80, a rectangle 60 by 40 and an offset of (5, -3), the part starts at (5 + 20, -3 + 20) =
  // (25, 17).
  offsetPosition_ = {frameOffset_.x + (content.width - rect.size.width) * 0.5f,
                     frameOffset_.y + (content.height - rect.size.height) * 0.5f};
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // Holds the frame through the whole change, since its offset, rectangle and size are still read
  // after setTexture.
  RefPtr<SpriteFrame> keep(frame);
  setTexture(frame->getTexture());
  frameOffset_ = frame->getOffset();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

SpriteFrame* Sprite::getSpriteFrame() const {
  // Builds a new autoreleased frame on each call, with the content size as its original size.
  // Compare with isFrameDisplayed rather than by pointer.
  return SpriteFrame::create(texture_, rect_, rectRotated_, frameOffset_, getContentSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  // Offset and original size are not compared, so two frames over the same area of a texture both
  // count as displayed.
  return frame && frame->getTexture() == texture_ && frame->getRect() == rect_ && frame->isRotated() == rectRotated_;
}

void Sprite::setFlippedX(bool flipped) { setDrawn(flippedX_, flipped); }

void Sprite::setFlippedY(bool flipped) { setDrawn(flippedY_, flipped); }

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (rect_.size.width <= 0.0f || rect_.size.height <= 0.0f || getDisplayedOpacity() == 0) return;
  UvRect uv = texture_ ? frameUv(texture_, rect_, rectRotated_, Rect(Vec2::ZERO, rect_.size)) : UvRect{};
  // The quad has the trimmed rectangle's size, not the content size, so transparent margins cut
  // from the picture are left undrawn.
  Rect local(offsetPosition_, rect_.size);
  Quad quad =
      makeQuad(nodeToWorld, local, uv, rectRotated_, premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
  // A flip swaps texture coordinates between opposite corners; the corners stay put.
  auto swapUv = [](auto& a, auto& b) {
    // Both coordinates are swapped because in a turned area it is v, not u, that differs between
    // the left and right corners.
    std::swap(a.u, b.u);
    std::swap(a.v, b.v);
  };
  if (flippedX_) {
    swapUv(quad.bl, quad.br);
    swapUv(quad.tl, quad.tr);
  }
  if (flippedY_) {
    swapUv(quad.bl, quad.tl);
    swapUv(quad.br, quad.tr);
  }
  // makeQuad was given a premultiplied colour; a texture with straight alpha needs the plain one.
  // Red 200 at opacity 128 goes out as 200 here instead of 100. The test looks at the texture, not
  // at blend_, so a blend set by hand does not change it.
  if (texture_ && !texture_->hasPremultipliedAlpha()) {
    Color4B c(getDisplayedColor(), getDisplayedOpacity());
    quad.bl.color = quad.br.color = quad.tl.color = quad.tr.color = c;
  }
  submitQuads(renderer, texture_, blend_, &quad);
}

}  // namespace platform
