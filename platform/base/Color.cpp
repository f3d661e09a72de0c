/*
 * Converts float colours to byte colours, channel by channel.
 */
#include "platform/base/Color.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Clamping comes first, since a value outside 0..1 would not fit a byte. Rounding to nearest turns
// 0.5 (127.5) into 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

}  // namespace platform
