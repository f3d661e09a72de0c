#include "platform/desktop/SdlImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace platform::desktop {
namespace {

void ensureInit() {
  static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)ready;
}

}  // namespace

RgbaPixels pixelsFromSurface(SDL_Surface* surface, std::string* error) {
  RgbaPixels out;
  if (!surface) {
    if (error) *error = SDL_GetError();
    return out;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return out;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * out.width * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(out.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  premultiplyAlpha(out);
  return out;
}

void premultiplyAlpha(RgbaPixels& image) {
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const unsigned a = image.pixels[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * a + 127) / 255);
  }
}

RgbaPixels loadImageFile(const std::string& path, std::string* error) {
  ensureInit();
  return pixelsFromSurface(IMG_Load(path.c_str()), error);
}

RgbaPixels decodeImage(const std::uint8_t* data, std::size_t size, std::string* error) {
  ensureInit();
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  return pixelsFromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, error);
}

bool savePng(const RgbaPixels& premultiplied, const std::string& path) {
  ensureInit();
  std::vector<std::uint8_t> straight = premultiplied.pixels;
  for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
    const unsigned a = straight[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      straight[i + c] = static_cast<std::uint8_t>(std::min(255u, (straight[i + c] * 255u + a / 2) / a));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), premultiplied.width, premultiplied.height,
                                                            32, premultiplied.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform::desktop
