#pragma once
// Writes pictures as texture files (platform/render/TextureFile.h): premultiplied
// RGBA in one LZ4 block, the form the game uploads without further work.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/Canvas.h"

namespace assets {

// The whole file for a picture: its straight alpha is premultiplied exactly as the
// game's picture loader does it, (c * a + 127) / 255. Stored uncompressed when
// `compress` is false or LZ4 would not make it smaller.
std::vector<std::uint8_t> encodeTextureFile(const Canvas& picture, bool compress = true);

// Throws std::runtime_error when the file cannot be written.
void writeTextureFile(const Canvas& picture, const std::string& path);

}  // namespace assets
