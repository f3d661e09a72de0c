/*
 * Converts between a picture's 32-byte header and its fields, and unpacks a whole file held in
 * memory into raw RGBA rows. Both the full decode and the size query go through the same header
 * parser, so they accept the same headers; only the decoder touches the payload, by copying it or
 * by decompressing one LZ4 block. Integers are put together byte by byte, so the result does not
 * depend on the machine's byte order.
 */
#include "platform/render/TextureFile.h"

#include <lz4.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {
namespace {

std::uint32_t read32(const std::uint8_t* p) {
  // Each byte is widened before its shift; a plain byte promotes to signed int, where 0x80 or more
  // shifted by 24 would not fit.
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t read16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

void put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

bool fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

}  // namespace

std::vector<std::uint8_t> textureFileHeaderBytes(const TextureFileHeader& header) {
  // The zero fill also supplies the reserved bytes 24 to 31, which are not written below. Sizes go
  // in as given; range checks happen only when parsing.
  std::vector<std::uint8_t> bytes(kTextureFileHeaderBytes, 0);
  std::memcpy(bytes.data(), kTextureFileMagic, 4);
  bytes[4] = std::uint8_t(kTextureFileVersion);
  bytes[5] = std::uint8_t(kTextureFileVersion >> 8);
  bytes[6] = std::uint8_t(header.codec);
  bytes[7] = std::uint8_t(static_cast<std::uint16_t>(header.codec) >> 8);
  put32(&bytes[8], std::uint32_t(header.width));
  put32(&bytes[12], std::uint32_t(header.height));
  put32(&bytes[16], header.payloadBytes);
  put32(&bytes[20], kTextureFilePremultiplied);
  return bytes;
}

bool looksLikeTextureFile(const std::uint8_t* data, std::size_t size) {
  return size >= 4 && std::memcmp(data, kTextureFileMagic, 4) == 0;
}

bool parseTextureFileHeader(const std::uint8_t* data, std::size_t fileBytes, TextureFileHeader& out) {
  if (fileBytes < kTextureFileHeaderBytes || !looksLikeTextureFile(data, fileBytes)) return false;
  if (read16(data + 4) != kTextureFileVersion) return false;
  const std::uint16_t codec = read16(data + 6);
  if (codec > static_cast<std::uint16_t>(TextureFileCodec::Lz4)) return false;
  const std::uint32_t width = read32(data + 8);
  const std::uint32_t height = read32(data + 12);
  const std::uint32_t payload = read32(data + 16);
  // With both sides at most 16384 the pixel size stays within 2^30 bytes, which is what lets the
  // decoder pass it to LZ4 as an int.
  if (width == 0 || height == 0 || width > kTextureFileMaxSide || height > kTextureFileMaxSide) return false;
  if (read32(data + 20) != kTextureFilePremultiplied) return false;
  TextureFileHeader header;
  header.width = int(width);
  header.height = int(height);
  header.codec = TextureFileCodec(codec);
  header.payloadBytes = payload;
  const std::size_t pixels = header.pixelBytes();
  // The subtraction cannot wrap because the first check ensured a full header. A stored 2 x 2
  // picture has 16 pixel bytes, so its file must be exactly 48 bytes long.
  if (payload != fileBytes - kTextureFileHeaderBytes) return false;
  if (header.codec == TextureFileCodec::Stored && payload != pixels) return false;
  // No LZ4 block of that many bytes expands to more than 255 times its size.
  if (header.codec == TextureFileCodec::Lz4 && (payload == 0 || pixels / 255 > payload)) return false;
  out = header;
  return true;
}

bool decodeTextureFile(const std::uint8_t* data, std::size_t size, TextureFileHeader& header,
                       std::vector<std::uint8_t>& pixels, std::string* error) {
  pixels.clear();
  if (!parseTextureFileHeader(data, size, header)) return fail(error, "not a texture file of a known version");
  const std::uint8_t* payload = data + kTextureFileHeaderBytes;
  const std::size_t wanted = header.pixelBytes();
  pixels.resize(wanted);
  if (header.codec == TextureFileCodec::Stored) {
    std::memcpy(pixels.data(), payload, wanted);
    return true;
  }
  const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(payload), reinterpret_cast<char*>(pixels.data()),
                                      int(header.payloadBytes), int(wanted));
  // LZ4 returns the number of bytes written, or a negative value for a malformed block, so one
  // comparison catches both damage and a block that ends early.
  if (got != int(wanted)) {
    pixels.clear();
    return fail(error, "texture file payload is damaged");
  }
  return true;
}

bool readTextureFileSize(const std::string& path, int& width, int& height) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  std::array<std::uint8_t, kTextureFileHeaderBytes> header{};
  if (std::fread(header.data(), 1, header.size(), file.get()) != header.size()) return false;
  // The parser checks the payload against the whole file's length, so that is needed even though
  // only the header is read.
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  const long bytes = std::ftell(file.get());
  TextureFileHeader parsed;
  if (bytes < 0 || !parseTextureFileHeader(header.data(), std::size_t(bytes), parsed)) return false;
  width = parsed.width;
  height = parsed.height;
  return true;
}

}  // namespace platform
