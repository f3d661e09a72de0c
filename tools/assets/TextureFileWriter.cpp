/*
 * Serialises a Canvas into one byte buffer, a fixed header followed by the pixel payload, and
 * writes that buffer to disk. The pixels are premultiplied first, then compressed straight into
 * the output behind the header. The header fields are filled in last, since the codec and payload
 * size are known only once the compressed and raw sizes have been compared.
 */
#include "tools/assets/TextureFileWriter.h"

#include <lz4hc.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "platform/render/TextureFile.h"

namespace assets {
namespace {

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
  out[at] = std::uint8_t(v);
  out[at + 1] = std::uint8_t(v >> 8);
}

// Lowest byte first whatever the host's byte order: 0x00000800 is written as 00 08 00 00.
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = std::uint8_t(v >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> encodeTextureFile(const Canvas& picture, bool compress) {
  const std::size_t count = picture.pixels().size();
  std::vector<std::uint8_t> rgba(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const Rgba p = picture.pixels()[i];
    const unsigned a = p.a;
    // The added 127 rounds to nearest: c = 200 at a = 128 gives 25727 / 255 = 100. Alpha 0 clears
    // the colour, and at 255 the formula would return c anyway, so the shortcut only saves work.
    auto scale = [a](std::uint8_t c) { return a == 255 ? c : std::uint8_t((c * a + 127) / 255); };
    rgba[i * 4] = scale(p.r);
    rgba[i * 4 + 1] = scale(p.g);
    rgba[i * 4 + 2] = scale(p.b);
    rgba[i * 4 + 3] = p.a;
  }
  const std::size_t header = platform::kTextureFileHeaderBytes;
  std::vector<std::uint8_t> out(header);
  std::size_t payload = rgba.size();
  platform::TextureFileCodec codec = platform::TextureFileCodec::Stored;
  if (compress) {
    // Room for the worst case, since packed data can come out larger than its input; the surplus
    // is cut off below.
    out.resize(header + std::size_t(LZ4_compressBound(int(rgba.size()))));
    // High compression: written once at build time, read at every start.
    const int packed =
        LZ4_compress_HC(reinterpret_cast<const char*>(rgba.data()), reinterpret_cast<char*>(&out[header]),
                        int(rgba.size()), int(out.size() - header), LZ4HC_CLEVEL_DEFAULT);
    if (packed <= 0) throw std::runtime_error("texture file: LZ4 compression failed");
    if (std::size_t(packed) < rgba.size()) {
      codec = platform::TextureFileCodec::Lz4;
      payload = std::size_t(packed);
    }
  }
  if (codec == platform::TextureFileCodec::Stored) {
    // Noise does not compress; stored it is no larger than the pixels.
    out.resize(header + rgba.size());
    std::memcpy(&out[header], rgba.data(), rgba.size());
  } else {
    out.resize(header + payload);
  }
  std::memcpy(out.data(), platform::kTextureFileMagic, 4);
  put16(out, 4, platform::kTextureFileVersion);
  put16(out, 6, static_cast<std::uint16_t>(codec));
  put32(out, 8, std::uint32_t(picture.width()));
  put32(out, 12, std::uint32_t(picture.height()));
  put32(out, 16, std::uint32_t(payload));
  put32(out, 20, platform::kTextureFilePremultiplied);
  return out;
}

void writeTextureFile(const Canvas& picture, const std::string& path) {
  const std::vector<std::uint8_t> bytes = encodeTextureFile(picture);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open also leaves the stream in a failed state, so it is caught here too.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace assets
