/*
 * Turns a line of text into a Canvas by rendering the letters and, when an outline is asked for,
 * rendering the same text again with a widened stroke and laying the letters over it. Each
 * rendering opens and closes its own font, so the outline set for one layer never reaches the
 * other. When the letters cannot be rendered, the result is an empty Canvas and the outline is not
 * tried.
 */
#include "tools/assets/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace assets {
namespace {

Canvas toCanvas(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Canvas out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found through pitch, because SDL may pad a row beyond w * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) out.at(x, y) = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

Canvas renderLayer(const std::string& path, const std::string& text, int size, Rgba colour, int outline) {
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) return {};
  TTF_SetFontOutline(font, outline);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, colour.a});
  TTF_CloseFont(font);
  if (!surface) return {};
  Canvas out = toCanvas(surface);
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace

Canvas TextPainter::render(const std::string& utf8, int pixelSize, Rgba colour, int outline, Rgba outlineColour) const {
  if (utf8.empty()) return {};
  Canvas fill = renderLayer(fontPath_, utf8, pixelSize, colour, 0);
  if (outline <= 0 || fill.width() == 0) return fill;
  // SDL_ttf grows an outlined rendering by the outline on every side.
  Canvas out = renderLayer(fontPath_, utf8, pixelSize, outlineColour, outline);
  out.draw(fill, outline, outline);
  return out;
}

}  // namespace assets
