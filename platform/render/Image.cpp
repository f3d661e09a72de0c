/*
 * Looks up one pixel of a picture in memory and packs it into 32 bits, with red in the highest
 * byte.
 */
#include "platform/render/Image.h"

namespace platform {

std::uint32_t Image::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  // In a picture 4 wide, (1, 2) starts at byte 36.
  std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  if (at + 3 >= rgba.size()) return 0;
  return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) | (std::uint32_t{rgba[at + 2]} << 8) |
         std::uint32_t{rgba[at + 3]};
}

}  // namespace platform
