/*
 * Stands in for a graphics backend by tracking textures without storing their pixels. Files are
 * opened just far enough to learn the picture size, and each new texture gets the next handle and
 * raises the live count, which destroy lowers again. The size readers write their results on
 * success alone, so loadFile can try one format after another.
 */
#include <array>
#include <cstdio>
#include <memory>

#include "platform/render/TextureBackendProtocol.h"
#include "platform/render/TextureFile.h"

namespace platform {

bool readPngSize(const std::string& path, int& width, int& height) {
  // The file closes itself on every return path; the deleter is not run when fopen gives null.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  // Signature (8 bytes), IHDR length and type (8), then width and height, big-endian.
  std::array<unsigned char, 24> header{};
  if (std::fread(header.data(), 1, header.size(), file.get()) != header.size()) return false;
  static constexpr std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (std::size_t i = 0; i < signature.size(); ++i) {
    if (header[i] != signature[i]) return false;
  }
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
  // The bytes are widened to unsigned before shifting, since a byte of 0x80 or more shifted by 24
  // would not fit a signed int. Bytes 0, 0, 1, 64 give 320.
  auto read32 = [&](std::size_t at) {
    return (static_cast<unsigned>(header[at]) << 24) | (static_cast<unsigned>(header[at + 1]) << 16) |
           (static_cast<unsigned>(header[at + 2]) << 8) | static_cast<unsigned>(header[at + 3]);
  };
  unsigned w = read32(16);
  unsigned h = read32(20);
  // Sides from 1 to 65536 pass, which also keeps the casts to int below in range.
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool readJpegSize(const std::string& path, int& width, int& height) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  auto byte = [&] { return std::fgetc(file.get()); };
  if (byte() != 0xFF || byte() != 0xD8) return false;
  // Segments up to the first start-of-frame marker, which holds the picture size.
  for (int segments = 0; segments < 1000; ++segments) {
    // End of file comes back as a negative number, so it fails this test too. Repeated 0xFF bytes
    // are padding before the marker code.
    int marker = byte();
    if (marker != 0xFF) return false;
    while (marker == 0xFF) marker = byte();
    if (marker < 0) return false;
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    const int hi = byte();
    const int lo = byte();
    if (hi < 0 || lo < 0) return false;
    const int length = hi << 8 | lo;
    if (length < 2) return false;
    // C4, C8 and CC lie within the start-of-frame range but mark other segments, without a picture
    // size.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      std::array<int, 5> f{};
      for (int& v : f) {
        v = byte();
        if (v < 0) return false;
      }
      // The first byte is the sample precision; height then comes before width. Bytes 2 and 128
      // give 640.
      const int h = f[1] << 8 | f[2];
      const int w = f[3] << 8 | f[4];
      if (w == 0 || h == 0) return false;
      width = w;
      height = h;
      return true;
    }
    // The length counts its own two bytes, already read: a length of 16 skips 14.
    if (std::fseek(file.get(), length - 2, SEEK_CUR) != 0) return false;
  }
  return false;
}

HeadlessTextureBackend::HeadlessTextureBackend(int fallbackWide, int fallbackHigh)
    : fallbackWide_(fallbackWide), fallbackHigh_(fallbackHigh) {}

bool HeadlessTextureBackend::loadFile(const std::string& path, TextureInfo& out) {
  int w = 0;
  int h = 0;
  if (!readTextureFileSize(path, w, h) && !readPngSize(path, w, h) && !readJpegSize(path, w, h)) {
    // A file that exists in an unrecognised format still loads, with the fallback size; one that
    // cannot be opened fails.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return false;
    w = fallbackWide_;
    h = fallbackHigh_;
  }
  out = {next_++, w, h, true};
  ++live_;
  return true;
}

bool HeadlessTextureBackend::createFromImage(const Image& image, TextureInfo& out) {
  if (image.empty()) return false;
  out = {next_++, image.width, image.height, image.premultipliedAlpha};
  ++live_;
  return true;
}

bool HeadlessTextureBackend::updateFromImage(const Image& image, TextureInfo& inOut) {
  if (image.empty()) return false;
  // The handle and the live count stay as they are, because the texture is the same one with new
  // contents.
  inOut.pixelsWide = image.width;
  inOut.pixelsHigh = image.height;
  inOut.premultipliedAlpha = image.premultipliedAlpha;
  return true;
}

bool HeadlessTextureBackend::createRenderTarget(int pixelsWide, int pixelsHigh, TextureInfo& out) {
  if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
  out = {next_++, pixelsWide, pixelsHigh, true};
  ++live_;
  return true;
}

void HeadlessTextureBackend::destroy(const TextureInfo& info) {
  // Handle 0 stands for no texture and is not counted.
  if (info.handle != 0) --live_;
}

}  // namespace platform
