#pragma once
// The texture file (".vtex"): pixels stored the way a texture takes them, so a load
// is a read, one LZ4 block decompression and an upload — no inflate, no premultiply.
//
// Layout, little-endian: a 32-byte header, then the payload.
//   0  "VTEX"
//   4  u16 version (1)          6  u16 codec (0 stored, 1 one LZ4 block)
//   8  u32 width               12  u32 height            (pixels, 1..16384 each)
//  16  u32 payload bytes       20  u32 flags (bit 0: premultiplied alpha; always set)
//  24  8 bytes zero
// The payload decodes to width * height * 4 bytes: RGBA rows, top row first, colour
// premultiplied by alpha. The asset tool writes these files; nothing else does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class TextureFileCodec : std::uint16_t { Stored = 0, Lz4 = 1 };

inline constexpr char kTextureFileMagic[4] = {'V', 'T', 'E', 'X'};
inline constexpr std::uint16_t kTextureFileVersion = 1;
inline constexpr std::size_t kTextureFileHeaderBytes = 32;
inline constexpr std::uint32_t kTextureFilePremultiplied = 1;
inline constexpr std::uint32_t kTextureFileMaxSide = 16384;
inline constexpr const char* kTextureFileExtension = ".vtex";

struct TextureFileHeader {
  int width = 0;
  int height = 0;
  TextureFileCodec codec = TextureFileCodec::Stored;
  std::uint32_t payloadBytes = 0;
  std::size_t pixelBytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

// The 32 header bytes for a picture (the asset tool's writer and tests use it).
std::vector<std::uint8_t> textureFileHeaderBytes(const TextureFileHeader& header);

// True when the bytes start with the texture file's magic (any version).
bool looksLikeTextureFile(const std::uint8_t* data, std::size_t size);

// Reads the header; false for another file, another version or codec, sizes out of
// range, or a payload size no picture of that size can have. `fileBytes` is the whole
// file's size: the payload must fill the rest of it exactly.
bool parseTextureFileHeader(const std::uint8_t* data, std::size_t fileBytes, TextureFileHeader& out);

// Decodes a whole file held in memory into `pixels` (width * height * 4 bytes); false
// (pixels empty, reason in `error`) when the header or the payload is wrong.
bool decodeTextureFile(const std::uint8_t* data, std::size_t size, TextureFileHeader& header,
                       std::vector<std::uint8_t>& pixels, std::string* error = nullptr);

// The picture size from a file's header alone; false when it is not a readable texture file.
bool readTextureFileSize(const std::string& path, int& width, int& height);

}  // namespace platform
