#pragma once
// Decoding picture files into premultiplied RGBA pixels, ready for a texture (the
// renderer blends with (ONE, ONE_MINUS_SRC_ALPHA) throughout): texture files
// (platform/render/TextureFile.h, the packed sheets) by their own reader, PNG and JPEG
// by SDL2_image.

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform::desktop {

struct RgbaPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes per pixel
  bool empty() const { return width == 0 || height == 0; }
};

// Premultiplies straight-alpha RGBA in place.
void premultiplyAlpha(RgbaPixels& image);

// Takes ownership of an SDL surface (null: a failed load or render) and returns its
// pixels as premultiplied RGBA; empty with the SDL reason in `error` on failure.
RgbaPixels pixelsFromSurface(SDL_Surface* surface, std::string* error = nullptr);

// Decodes a file, of whichever kind its first bytes say; empty pixels with a reason in
// `error` when it cannot be read.
RgbaPixels loadImageFile(const std::string& path, std::string* error = nullptr);
// Decodes an image held in memory (already read through the file layer).
RgbaPixels decodeImage(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

// Writes pixels (taken as premultiplied and turned back to straight alpha) as a PNG.
bool savePng(const RgbaPixels& premultiplied, const std::string& path);

}  // namespace platform::desktop
