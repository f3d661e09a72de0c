/*
 * Draws a sprite frame either as one stretched quad or as up to nine quads cut along the cap
 * insets. The static creators end in setSpriteFrame, which holds the frame and decides whether the
 * content size follows it. Each draw recomputes the quads from the current content size, insets
 * and displayed colour through buildQuads, so no geometry is stored between draws.
 */
#include "platform/scene/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "platform/base/RefPtr.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/QuadBuilder.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

Scale9Sprite* Scale9Sprite::create() { return createInitialised<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
  Scale9Sprite* sprite = create();
  if (!sprite || !sprite->setTexture(file)) return nullptr;
  return sprite;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
  Texture2D* texture = TextureCache::getInstance().addImage(file);
  if (!texture) return nullptr;
  return createWithSpriteFrame(SpriteFrame::create(texture, rect), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  return createInitialisedBy<Scale9Sprite>(
      [&](Scale9Sprite& sprite) { return sprite.initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  // An unknown name comes back from the cache as null, which createWithSpriteFrame passes on as a
  // null sprite.
  return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name), capInsets);
}

Scale9Sprite::~Scale9Sprite() {
  if (frame_) frame_->release();
}

bool Scale9Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

// A null frame still succeeds here and leaves the sprite empty; createWithSpriteFrame turns null
// away earlier.
bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!init()) return false;
  setSpriteFrame(frame, capInsets);
  return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return;
  RefPtr<SpriteFrame> keep(frame);
  bool hadFrame = frame_ != nullptr;
  // Read before frame_ changes, because it tells whether the sprite still has its old picture's
  // size. Going from a 40 by 40 frame to a 60 by 20 one, a sprite of 40 by 40 becomes 60 by 20,
  // while one sized 200 by 50 stays so.
  Size oldOriginal = getOriginalSize();
  // The new reference is taken before the old one is dropped, so setting the frame already held
  // leaves its count unchanged.
  frame->retain();
  if (frame_) frame_->release();
  frame_ = frame;
  capInsets_ = capInsets;
  requestRedraw();
  // Follow the picture's size unless someone sized this sprite themselves.
  if (!hadFrame || getContentSize() == oldOriginal || getContentSize() == Size::ZERO) setContentSize(getOriginalSize());
}

bool Scale9Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
  if (!frame) return false;
  // The present insets are passed explicitly, since leaving them out would reset them to
  // Rect::ZERO.
  setSpriteFrame(frame, capInsets_);
  return true;
}

bool Scale9Sprite::setTexture(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance().addImage(file);
  if (!texture) return false;
  setSpriteFrame(SpriteFrame::create(texture), capInsets_);
  return true;
}

void Scale9Sprite::setCapInsets(const Rect& insets) { setDrawn(capInsets_, insets); }

void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size::ZERO; }

// The caller provides room for nine quads; the return value says how many were written, packed
// from the start of out.
std::size_t Scale9Sprite::buildQuads(const AffineTransform& toWorld, Quad* out) const {
  if (!frame_) return 0;
  const Size size = getContentSize();
  const Rect& frameRect = frame_->getRect();
  const Texture2D* texture = frame_->getTexture();
  const bool rotated = frame_->isRotated();
  const Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
  if (size.width <= 0.0f || size.height <= 0.0f || frameRect.size.width <= 0.0f || frameRect.size.height <= 0.0f) {
    return 0;
  }
  if (renderingType_ == RenderingType::Simple) {
    out[0] = makeQuad(toWorld, Rect(0, 0, size.width, size.height),
                      frameUv(texture, frameRect, rotated, Rect(Vec2::ZERO, frameRect.size)), rotated, color);
    return 1;
  }
  // Works on a copy, so the default thirds follow whatever frame is set and getCapInsets still
  // returns what was given. A 30 by 60 frame with empty insets is cut at 10 and 20 across, 20 and
  // 40 down.
  Rect insets = capInsets_;
  const float fw = frameRect.size.width;
  const float fh = frameRect.size.height;
  if (insets.size.width <= 0.0f || insets.size.height <= 0.0f)
    insets = Rect(fw / 3.0f, fh / 3.0f, fw / 3.0f, fh / 3.0f);
  // Source columns and rows of the frame (rows from the top).
  float left = std::clamp(insets.getMinX(), 0.0f, fw);
  // Limiting the centre to what remains keeps all three columns non-negative. With a frame 30 wide
  // and insets from 10 with width 40, the columns are 10, 20 and 0.
  float centreW = std::clamp(insets.size.width, 0.0f, fw - left);
  float right = fw - left - centreW;
  float top = std::clamp(insets.getMinY(), 0.0f, fh);
  float centreH = std::clamp(insets.size.height, 0.0f, fh - top);
  float bottom = fh - top - centreH;
  // Destination sizes: edges keep their size unless the sprite is smaller than both.
  float horizontalScale = left + right > size.width ? size.width / (left + right) : 1.0f;
  float verticalScale = top + bottom > size.height ? size.height / (top + bottom) : 1.0f;
  std::array<float, 3> srcX = {left, centreW, right};
  // The centre takes what the edges leave. Edges of 20 and 20 in a width of 30 are scaled by 0.75
  // to 15 each, and the centre gets 0.
  std::array<float, 3> dstX = {left * horizontalScale, std::max(0.0f, size.width - (left + right) * horizontalScale),
                               right * horizontalScale};
  std::array<float, 3> srcY = {top, centreH, bottom};  // top to bottom
  std::array<float, 3> dstY = {top * verticalScale, std::max(0.0f, size.height - (top + bottom) * verticalScale),
                               bottom * verticalScale};
  std::size_t count = 0;
  float srcTop = 0.0f;
  // Source rows run down from the frame's top while local y runs up, so the destination starts at
  // the full height and falls. With height 100 and a top edge of 10, the first row covers y 90 to
  // 100.
  float dstTop = size.height;
  for (int row = 0; row < 3; ++row) {
    float srcLeft = 0.0f;
    float dstLeft = 0.0f;
    for (int column = 0; column < 3; ++column) {
      // Empty cells are left out, but the offsets below still advance past them so that later
      // cells land in place.
      if (srcX[column] > 0.0f && srcY[row] > 0.0f && dstX[column] > 0.0f && dstY[row] > 0.0f) {
        Rect part(srcLeft, srcTop, srcX[column], srcY[row]);
        Rect local(dstLeft, dstTop - dstY[row], dstX[column], dstY[row]);
        out[count++] = makeQuad(toWorld, local, frameUv(texture, frameRect, rotated, part), rotated, color);
      }
      srcLeft += srcX[column];
      dstLeft += dstX[column];
    }
    srcTop += srcY[row];
    dstTop -= dstY[row];
  }
  return count;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!frame_ || getDisplayedOpacity() == 0) return;
  // Three rows by three columns is the most buildQuads can write.
  std::array<Quad, 9> quads;
  std::size_t count = buildQuads(nodeToWorld, quads.data());
  if (count == 0) return;
  submitQuads(renderer, frame_->getTexture(), blend_, quads.data(), count);
}

}  // namespace platform
