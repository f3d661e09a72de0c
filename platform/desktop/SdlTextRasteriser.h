#pragma once
// Turns a label's text and style into premultiplied pixels with SDL2_ttf (HarfBuzz
// shaping, so Vietnamese stacked diacritics and ligatures come out right). Lines break
// at '\n' and, inside an area, at spaces; a label can shrink its font until it fits.
// Fonts are opened once per (file, pixel size, outline).

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/desktop/SdlImageLoader.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::desktop {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextRgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const TextRgba&) const = default;
};

// Sizes and offsets are in pixels of the output.
struct TextStyle {
  std::string fontFile;  // as the game names it, resolved through the file layer
  int fontSize = 16;
  TextRgba colour;
  TextHAlign hAlign = TextHAlign::Left;
  TextVAlign vAlign = TextVAlign::Top;
  int areaWidth = 0;  // 0: no area, lines as long as they are
  int areaHeight = 0;  // 0: as tall as the lines
  int wrapWidth = -1;  // where lines break; -1: at the area width, 0: only at '\n'
  int lineSpacing = 0;  // extra pixels between lines
  bool shrinkToFit = false;
  int outline = 0;
  TextRgba outlineColour{0, 0, 0, 255};
  bool shadow = false;
  int shadowX = 2, shadowY = -2;  // y up, as the scene's offsets are
  TextRgba shadowColour{0, 0, 0, 160};
  bool operator==(const TextStyle&) const = default;
};

// Where the lines of a text fall, before any pixels are drawn.
struct TextLayout {
  std::vector<std::string> lines;
  std::vector<int> lineWidths;  // without the outline
  int lineHeight = 0;  // line skip plus spacing
  int widest = 0;
  int fontSize = 0;  // after shrinking
  int padding = 0;  // the outline on each side
  int shadowPadding = 0;
  bool valid = false;  // false when the font cannot be opened
  int blockWidth() const { return widest + 2 * padding + shadowPadding; }
  int blockHeight() const { return lineHeight * static_cast<int>(lines.size()) + 2 * padding + shadowPadding; }
};

struct TextPixels {
  RgbaPixels image;  // premultiplied; the area's size when there is an area
  int usedFontSize = 0;  // after shrinking
  int lineCount = 0;
};

class SdlTextRasteriser {
 public:
  using PathResolver = std::function<std::string(const std::string&)>;
  explicit SdlTextRasteriser(PathResolver resolve = {});
  ~SdlTextRasteriser();
  SdlTextRasteriser(const SdlTextRasteriser&) = delete;
  SdlTextRasteriser& operator=(const SdlTextRasteriser&) = delete;

  // Empty pixels when the font cannot be opened (a log line says which).
  TextPixels rasterise(const std::string& utf8, const TextStyle& style);
  TextLayout layout(const std::string& utf8, const TextStyle& style);
  // Width and height the text would take without an area (pixels).
  std::pair<int, int> measure(const std::string& utf8, const std::string& fontFile, int fontSize);
  // How many times text has been rasterised; a cache in front of this should keep it still.
  long rasterisedCount() const { return rasterised_; }

 private:
  TTF_Font* font(const std::string& file, int size, int outline);

  PathResolver resolve_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  long rasterised_ = 0;
};

}  // namespace platform::desktop
