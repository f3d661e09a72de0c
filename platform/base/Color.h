/*
 * Three plain value types for colours and the conversions between them. Bytes map to floats by
 * division by 255, so 255 becomes exactly 1.0; the way back clamps and rounds. Conversions between
 * the types are explicit, or need an alpha argument, so precision or alpha is not lost unnoticed.
 */
#pragma once
// Colours: 3 and 4 bytes per colour for nodes and vertices, floats for shaders and layers.

#include <cstdint>

namespace platform {

// Declared ahead because Color3B names both types in its constructors before they are defined.
struct Color4B;
struct Color4F;

struct Color3B {
  // A default colour is white, and in the four-channel types also opaque, not zeroed.
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
  // Drops alpha without premultiplying the channels. The body follows further down, where Color4B
  // is complete and its members can be read.
  constexpr explicit Color3B(const Color4B& c);
  explicit Color3B(const Color4F& c);
  constexpr bool operator==(const Color3B&) const = default;

  // Only declared here: a class cannot hold a constexpr member of its own type while it is still
  // incomplete. The definitions are below.
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

struct Color4B {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color4B(const Color3B& c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
  explicit Color4B(const Color4F& c);
  constexpr bool operator==(const Color4B&) const = default;

  static const Color4B WHITE, BLACK, TRANSPARENT_BLACK;
};

struct Color4F {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr Color4F() = default;
  constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  // Bytes carry no alpha here, so the colour is opaque unless told otherwise. Alpha is already a
  // float and is not divided by 255.
  constexpr explicit Color4F(const Color3B& c, float alpha = 1.0f)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
  constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
  // Compares floats exactly, so colours that were computed by different routes may differ by
  // rounding.
  constexpr bool operator==(const Color4F&) const = default;

  static const Color4F WHITE, BLACK;
};

constexpr Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}

// Being inline, these definitions can sit in a header included by many source files and still be
// one object each.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
// Differs from the default constructor, which gives opaque white.
inline constexpr Color4B Color4B::TRANSPARENT_BLACK{0, 0, 0, 0};
inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace platform
