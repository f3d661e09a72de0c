/*
 * Turns picture bytes into RGBA pixels and writes such pixels back out as PNG. loadImageFile()
 * reads a whole file and passes it to decodeImage(), which chooses by content between the texture
 * file decoder and SDL_image. Surfaces from SDL_image go through pixelsFromSurface(), which
 * converts them and premultiplies their alpha. Failed loads come back as an empty RgbaPixels.
 */
#include "platform/desktop/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/render/TextureFile.h"

namespace platform::desktop {
namespace {

// The static initialiser runs once, even when several threads arrive here together.
void ensureInit() {
  static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)ready;
}

}  // namespace

// Takes ownership of the surface and frees it on success and failure alike, so the caller must not
// touch it afterwards. A null surface reports SDL's last error.
RgbaPixels pixelsFromSurface(SDL_Surface* surface, std::string* error) {
  RgbaPixels out;
  if (!surface) {
    if (error) *error = SDL_GetError();
    return out;
  }
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface)) {
    // Palettes and colour keys (transparent entries) take SDL's blitter; plain pixel
    // conversion knows neither.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
      if (error) *error = SDL_GetError();
      return out;
    }
    surface = rgba;
  }
  // Converted straight into the result: one copy, and none of the alpha work for a
  // picture without an alpha channel (JPEG), which is opaque by construction.
  const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
  out.width = surface->w;
  out.height = surface->h;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const int converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                          surface->pitch, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4);
  SDL_FreeSurface(surface);
  if (converted != 0) {
    if (error) *error = SDL_GetError();
    return RgbaPixels{};
  }
  if (hasAlpha) premultiplyAlpha(out);
  return out;
}

// Works in place and must run once per picture, as a second pass would darken it again. Adding 127
// rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
void premultiplyAlpha(RgbaPixels& image) {
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const unsigned a = image.pixels[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * a + 127) / 255);
  }
}

RgbaPixels loadImageFile(const std::string& path, std::string* error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    if (error) *error = "cannot open " + path;
    return {};
  }
  std::vector<std::uint8_t> bytes;
  if (std::fseek(file.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(file.get());
    // An empty file or a failed ftell() leaves bytes empty, which is reported below as unreadable.
    if (size > 0) {
      bytes.resize(static_cast<std::size_t>(size));
      std::rewind(file.get());
      // A short read discards everything, so a truncated buffer never reaches the decoder.
      if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) bytes.clear();
    }
  }
  if (bytes.empty()) {
    if (error) *error = "cannot read " + path;
    return {};
  }
  return decodeImage(bytes.data(), bytes.size(), error);
}

RgbaPixels decodeImage(const std::uint8_t* data, std::size_t size, std::string* error) {
  if (looksLikeTextureFile(data, size)) {
    RgbaPixels out;
    TextureFileHeader header;
    if (!decodeTextureFile(data, size, header, out.pixels, error)) return {};
    out.width = header.width;
    out.height = header.height;
    return out;
  }
  ensureInit();
  // The stream reads the caller's memory directly; the 1 passed to IMG_Load_RW makes it close the
  // stream.
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  return pixelsFromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, error);
}

bool savePng(const RgbaPixels& premultiplied, const std::string& path) {
  ensureInit();
  // Works on a copy, because PNG stores straight alpha and the caller's pixels stay premultiplied.
  std::vector<std::uint8_t> straight = premultiplied.pixels;
  for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
    const unsigned a = straight[i + 3];
    // Alpha 0 would divide by zero and has no colour to recover; alpha 255 is already straight.
    if (a == 0 || a == 255) continue;
    // 100 at alpha 128 gives 25564 / 128 = 199. The cap matters when a colour exceeds its alpha:
    // 130 would give 259.
    for (int c = 0; c < 3; ++c)
      straight[i + c] = static_cast<std::uint8_t>(std::min(255u, (straight[i + c] * 255u + a / 2) / a));
  }
  // The surface borrows straight's memory, so the vector has to outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), premultiplied.width, premultiplied.height,
                                                            32, premultiplied.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform::desktop
