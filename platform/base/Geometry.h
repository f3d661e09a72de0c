/*
 * Small value types for 2D layout, mostly constexpr, with the longer functions defined in the
 * source file. Rect is built from a Vec2 and a Size and works through its edge getters;
 * AffineTransform maps points and rectangles and converts to Mat4. The operators return new
 * values, and only the compound assignments change their object. Equality is exact, so fuzzyEquals
 * is there for computed points and sizes.
 */
#pragma once
// Plane geometry of the scene graph: points, sizes, rectangles and the affine transform
// nodes are placed with. Matrices for renderers are glm 4x4 matrices (Mat4).

#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace platform {

using Mat4 = glm::mat4;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}
  // Explicit, as is toGlm, so a change between the two vector types is visible at the call.
  explicit Vec2(const glm::vec2& v) : x(v.x), y(v.y) {}
  glm::vec2 toGlm() const { return {x, y}; }

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked: dividing by zero gives infinities or NaN, as usual for IEEE
  // floats.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;

  // hypot avoids the overflow or underflow that squaring very large or very small coordinates
  // could cause.
  float length() const { return std::hypot(x, y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  Vec2 normalized() const {
    float l = length();
    // The zero vector has no direction and stays zero instead of becoming NaN; (3, 4) has length 5
    // and becomes (0.6, 0.8).
    return l > 0.0f ? *this / l : Vec2{};
  }
  // True when both coordinates differ by at most epsilon.
  bool fuzzyEquals(Vec2 o, float epsilon) const {
    // Each axis is tested on its own, so the tolerance is a square: with epsilon 1, points (1, 1)
    // apart are equal although their distance is about 1.41.
    return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
  }

  static const Vec2 ZERO;
  // Anchors are fractions from 0 to 1 on each axis. The top ones have y = 1, so y grows upwards.
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_TOP_RIGHT;
};

// Lets the factor stand on the left as well; the member operator covers only v * s.
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};

struct Size {
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr bool operator==(const Size&) const = default;
  bool fuzzyEquals(Size o, float epsilon) const {
    return std::fabs(width - o.width) <= epsilon && std::fabs(height - o.height) <= epsilon;
  }
  constexpr Vec2 toVec2() const { return {width, height}; }

  static const Size ZERO;
};
inline constexpr Size Size::ZERO{0.0f, 0.0f};

struct Rect {
  // The corner with the smallest x and y, provided the size is not negative. Nothing normalises a
  // negative width or height, and the minimum and maximum getters would then be swapped.
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  // Edges included, so a touch on the border of a button still hits it.
  constexpr bool containsPoint(Vec2 p) const {
    // With a zero size this is true only for the origin itself; with a negative width or height it
    // is true for no point.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  constexpr bool intersectsRect(const Rect& o) const {
    // Tests for a gap on either axis and negates it. Touching edges are no gap: (0, 0, 10, 10) and
    // (10, 0, 5, 5) intersect, as 10 < 10 is false.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() || o.getMaxY() < getMinY());
  }
  Rect unionWithRect(const Rect& o) const;

  static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults form the identity, which is what IDENTITY relies on below.
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  // With a = d = 2 and tx = 10, the point (3, 4) goes to (16, 8), while applyToVector gives (6, 8)
  // because it leaves out the translation.
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies the linear part only (directions, sizes).
  constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // Bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const;
  // this, then `after`: result(p) == after.apply(this->apply(p)).
  AffineTransform then(const AffineTransform& after) const;
  // A transform with determinant 0 cannot be inverted and gives IDENTITY, so callers that must
  // tell the cases apart have to check beforehand.
  AffineTransform inverted() const;
  Mat4 toMat4() const;
  // Undoes toMat4 exactly, since both copy the same six entries.
  static AffineTransform fromMat4(const Mat4& m);
  // Exact comparison: a transform combined with its inverse may miss IDENTITY by rounding.
  bool operator==(const AffineTransform&) const = default;

  static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

// The factor is pi / 180, so 180 degrees give about 3.14159; the function below uses its
// reciprocal.
inline float degreesToRadians(float degrees) { return degrees * 0.01745329252f; }
inline float radiansToDegrees(float radians) { return radians * 57.29577951f; }

}  // namespace platform
