/*
 * The longer rectangle and transform operations. Rectangles are handled through their edges or
 * corners and rebuilt as origin plus size; transforms are handled as the six numbers of a 2D
 * affine matrix, with conversion to and from glm's 4x4 form.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

namespace platform {

// An empty rectangle still counts as a point: the union of Rect::ZERO and (10, 10, 5, 5) is (0, 0,
// 15, 15).
Rect Rect::unionWithRect(const Rect& o) const {
  float minX = std::min(getMinX(), o.getMinX());
  float minY = std::min(getMinY(), o.getMinY());
  float maxX = std::max(getMaxX(), o.getMaxX());
  float maxY = std::max(getMaxY(), o.getMaxY());
  return {minX, minY, maxX - minX, maxY - minY};
}

// All four corners are needed, since a rotation or mirroring can make any of them the extreme one.
// A quarter turn (a=0, b=1, c=-1, d=0) takes (0, 0, 2, 1) to (-1, 0, 1, 2).
Rect AffineTransform::apply(const Rect& r) const {
  Vec2 p0 = apply(Vec2{r.getMinX(), r.getMinY()});
  Vec2 p1 = apply(Vec2{r.getMaxX(), r.getMinY()});
  Vec2 p2 = apply(Vec2{r.getMinX(), r.getMaxY()});
  Vec2 p3 = apply(Vec2{r.getMaxX(), r.getMaxY()});
  float minX = std::min({p0.x, p1.x, p2.x, p3.x});
  float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
  float minY = std::min({p0.y, p1.y, p2.y, p3.y});
  float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
  return {minX, minY, maxX - minX, maxY - minY};
}

// This is the matrix product o * this, so the order matters: a move by (5, 0) followed by a scale
// of 2 has tx = 10, while the opposite order has tx = 5.
AffineTransform AffineTransform::then(const AffineTransform& o) const {
  return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
          o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

AffineTransform AffineTransform::inverted() const {
  float det = a * d - b * c;
  if (det == 0.0f) return IDENTITY;  // a collapsed node: nothing sensible maps back
  float inv = 1.0f / det;
  // The translation is undone through the inverted linear part: for a scale of 2 with tx = 10, det
  // is 4, the new scale 0.5 and the new tx -5.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Mat4 AffineTransform::toMat4() const {
  // Starts from identity, so z passes through unchanged.
  Mat4 m(1.0f);  // glm is column-major: m[column][row]
  m[0][0] = a;
  m[0][1] = b;
  m[1][0] = c;
  m[1][1] = d;
  m[3][0] = tx;
  m[3][1] = ty;
  return m;
}

// Reads only the six plane entries; z, depth translation and perspective in the matrix are
// dropped.
AffineTransform AffineTransform::fromMat4(const Mat4& m) {
  return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

}  // namespace platform
