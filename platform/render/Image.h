#pragma once
// A picture in memory: tightly packed RGBA8 rows, top row first.

#include <cstdint>
#include <vector>

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  bool premultipliedAlpha = true;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y), y counted from the top; {0,0,0,0} outside the picture.
  std::uint32_t pixelAt(int x, int y) const;
};

}  // namespace platform
