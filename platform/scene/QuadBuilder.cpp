/*
 * Turns a local rectangle and a texture area into the four coloured corners a drawing node
 * submits. The node first asks frameUv for texture coordinates, then passes them with its
 * transform and vertex colour to makeQuad. The same rotated flag must go to both: frameUv picks
 * the turned area, and makeQuad reorders the corners so that the picture stands upright.
 */
#include "platform/scene/QuadBuilder.h"

#include "platform/render/Texture2D.h"

namespace platform {

// Integer division rounds down: a channel of 200 at opacity 128 gives 25600 / 255 = 100.
Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity) {
  return {static_cast<std::uint8_t>(color.r * opacity / 255), static_cast<std::uint8_t>(color.g * opacity / 255),
          static_cast<std::uint8_t>(color.b * opacity / 255), opacity};
}

Quad makeQuad(const AffineTransform& t, const Rect& local, const UvRect& uv, bool rotated, Color4B color) {
  Quad q;
  Vec2 bl = t.apply(Vec2{local.getMinX(), local.getMinY()});
  Vec2 br = t.apply(Vec2{local.getMaxX(), local.getMinY()});
  Vec2 tl = t.apply(Vec2{local.getMinX(), local.getMaxY()});
  Vec2 tr = t.apply(Vec2{local.getMaxX(), local.getMaxY()});
  q.bl = {bl.x, bl.y, 0.0f, color, uv.left, uv.bottom};
  q.br = {br.x, br.y, 0.0f, color, uv.right, uv.bottom};
  q.tl = {tl.x, tl.y, 0.0f, color, uv.left, uv.top};
  q.tr = {tr.x, tr.y, 0.0f, color, uv.right, uv.top};
  if (rotated) {
    // Stored a quarter turn clockwise: the picture's left edge runs along the area's top.
    q.bl.u = uv.left;
    q.bl.v = uv.top;
    q.br.u = uv.left;
    q.br.v = uv.bottom;
    q.tl.u = uv.right;
    q.tl.v = uv.top;
    q.tr.u = uv.right;
    q.tr.v = uv.bottom;
  }
  return q;
}

UvRect frameUv(const Texture2D* texture, const Rect& frameRect, bool rotated, const Rect& part) {
  // Without a usable size there is nothing to divide by, so the default 0 to 1 range is returned.
  if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return {};
  float scale = texture->getContentScaleFactor();
  float w = static_cast<float>(texture->getPixelsWide());
  float h = static_cast<float>(texture->getPixelsHigh());
  if (!rotated) {
    return {(frameRect.origin.x + part.getMinX()) * scale / w, (frameRect.origin.y + part.getMinY()) * scale / h,
            (frameRect.origin.x + part.getMaxX()) * scale / w, (frameRect.origin.y + part.getMaxY()) * scale / h};
  }
  // A frame stored turned: picture point (x, y) lies at texture (x0 + height - y, y0 + x).
  float frameHeight = frameRect.size.height;
  // For a 50 by 30 frame stored turned at (10, 20), the whole part covers x 10 to 40 and y 20 to
  // 70.
  return {(frameRect.origin.x + frameHeight - part.getMaxY()) * scale / w,
          (frameRect.origin.y + part.getMinX()) * scale / h,
          (frameRect.origin.x + frameHeight - part.getMinY()) * scale / w,
          (frameRect.origin.y + part.getMaxX()) * scale / h};
}

}  // namespace platform
