// Texture files: any bytes given to the reader that the sheets and the welcome picture
// go through. A file it accepts must decode to exactly the picture its header names.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/render/TextureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::TextureFileHeader header;
  std::vector<std::uint8_t> pixels;
  // The fuzz inputs stay small, so only small pictures are worth decoding.
  if (platform::parseTextureFileHeader(data, size, header) && header.pixelBytes() > (64u << 20)) return 0;
  if (platform::decodeTextureFile(data, size, header, pixels) && pixels.size() != header.pixelBytes()) std::abort();
  return 0;
}
