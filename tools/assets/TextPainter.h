#pragma once
// Renders one line of text (shaped by SDL_ttf) into a picture, with an optional outline.

#include <string>

#include "tools/assets/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assets {

class TextPainter {
 public:
  explicit TextPainter(std::string fontPath) : fontPath_(std::move(fontPath)) {}

  // Text in `colour` at `pixelSize`, surrounded by an `outline`-pixel band of `outlineColour`.
  // An empty picture when the font cannot be opened or the text is empty.
  Canvas render(const std::string& utf8, int pixelSize, Rgba colour, int outline = 0, Rgba outlineColour = {}) const;

 private:
  std::string fontPath_;
};

}  // namespace assets
