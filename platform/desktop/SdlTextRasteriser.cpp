/*
 * Lays text out in lines and draws it into a premultiplied RGBA image. rasterise calls layout,
 * which wraps the text and, when asked, tries smaller fonts until the block fits; it then draws
 * line by line at the size layout settled on, shadow first, outline next, fill last. font keeps
 * opened fonts in fonts_, and layout, rasterise and measure share them. measure does no wrapping
 * and leaves outline, shadow and extra spacing out.
 */
#include "platform/desktop/SdlTextRasteriser.h"
#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::desktop {
namespace {

// Starts with one line, so empty text gives one empty line, and text ending in a newline gives an
// empty last line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

int textWidth(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Greedy word wrap; a single word wider than the area is split where it overflows.
std::vector<std::string> wrapLines(TTF_Font* f, const std::string& text, int width) {
  std::vector<std::string> out;
  for (const std::string& paragraph : splitLines(text)) {
    if (width <= 0 || textWidth(f, paragraph) <= width) {
      out.push_back(paragraph);
      continue;
    }
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
      std::size_t end = paragraph.find(' ', i);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(i, end - i);
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (textWidth(f, candidate) <= width || line.empty()) {
        line = candidate;
        if (textWidth(f, line) > width) {  // a word wider than the area
          int extent = 0, count = 0;
          TTF_MeasureUTF8(f, line.c_str(), width, &extent, &count);
          // count is in characters; step over that many UTF-8 sequences.
          std::size_t bytes = 0;
          // At least one character is taken even if none fits, so the cut moves forward. For "éab"
          // and a count of 2, é takes two bytes (the second has the top bits 10) and a takes the
          // third, so the cut is after 3 bytes.
          for (int c = 0; c < std::max(1, count) && bytes < line.size(); ++c) {
            ++bytes;
            while (bytes < line.size() && (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80) ++bytes;
          }
          out.push_back(line.substr(0, bytes));
          line = line.substr(bytes);
        }
      } else {
        out.push_back(line);
        line = word;
      }
      i = end + 1;
    }
    out.push_back(line);
  }
  return out;
}

// Source-over of premultiplied pixels at (x, y), clipped to the target.
void composite(RgbaPixels& target, const RgbaPixels& source, int x, int y) {
  for (int sy = 0; sy < source.height; ++sy) {
    const int ty = y + sy;
    if (ty < 0 || ty >= target.height) continue;
    for (int sx = 0; sx < source.width; ++sx) {
      const int tx = x + sx;
      if (tx < 0 || tx >= target.width) continue;
      const std::uint8_t* s = &source.pixels[(static_cast<std::size_t>(sy) * source.width + sx) * 4];
      if (s[3] == 0) continue;
      std::uint8_t* d = &target.pixels[(static_cast<std::size_t>(ty) * target.width + tx) * 4];
      const unsigned inv = 255 - s[3];
      // With source 100 at alpha 128 over 200: 200 * 127 = 25400, plus 127 for rounding, over 255
      // is 100, so the result is 200. A premultiplied source is no greater than its alpha, which
      // keeps the sum within 255.
      for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(s[c] + (d[c] * inv + 127) / 255);
    }
  }
}

}  // namespace

SdlTextRasteriser::SdlTextRasteriser(PathResolver resolve) : resolve_(std::move(resolve)) {
  if (!resolve_) resolve_ = [](const std::string& f) { return f; };
  if (!TTF_WasInit()) TTF_Init();
}

SdlTextRasteriser::~SdlTextRasteriser() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* SdlTextRasteriser::font(const std::string& file, int size, int outline) {
  // The outline is a setting of the opened font itself, so a plain and an outlined font of one
  // size are two entries and can be in use together.
  const auto key = std::make_tuple(file, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(resolve_(file).c_str(), size);
  if (!f) {
    platform::logPrint(platform::LogPriority::Warn, platform::kLogTag, "text: cannot open font %s: %s", file.c_str(),
                       TTF_GetError());
    // Remembering the failure means one warning for this file, size and outline, and no further
    // attempts to open it.
    fonts_[key] = nullptr;
    return nullptr;
  }
  TTF_SetFontOutline(f, outline);
  TTF_SetFontKerning(f, 1);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

std::pair<int, int> SdlTextRasteriser::measure(const std::string& utf8, const std::string& fontFile, int fontSize) {
  TTF_Font* f = font(fontFile, fontSize, 0);
  if (!f) return {0, 0};
  const auto lines = splitLines(utf8);
  int w = 0;
  for (const auto& line : lines) w = std::max(w, textWidth(f, line));
  return {w, TTF_FontLineSkip(f) * static_cast<int>(lines.size())};
}

TextLayout SdlTextRasteriser::layout(const std::string& utf8, const TextStyle& style) {
  TextLayout layout;
  int size = std::max(1, style.fontSize);
  layout.padding = std::max(0, style.outline);
  // The larger offset is reserved in both directions: with 2 and -5 the block grows by 5 in width
  // and in height.
  layout.shadowPadding = style.shadow ? std::max(std::abs(style.shadowX), std::abs(style.shadowY)) : 0;
  const int wrapAt = style.wrapWidth >= 0 ? style.wrapWidth : style.areaWidth;
  for (;;) {
    TTF_Font* f = font(style.fontFile, size, 0);
    if (!f) return layout;
    // The outline takes room on both sides: an area of 200 with an outline of 3 leaves 194. The
    // minimum of 1 matters because wrapLines takes 0 as no wrapping.
    layout.lines = wrapLines(f, utf8, wrapAt > 0 ? std::max(1, wrapAt - 2 * layout.padding) : 0);
    layout.lineWidths.clear();
    layout.widest = 0;
    for (const auto& line : layout.lines) {
      layout.lineWidths.push_back(textWidth(f, line));
      layout.widest = std::max(layout.widest, layout.lineWidths.back());
    }
    layout.lineHeight = TTF_FontLineSkip(f) + style.lineSpacing;
    layout.fontSize = size;
    const bool tooTall = style.areaHeight > 0 && layout.blockHeight() > style.areaHeight;
    const bool tooWide = style.areaWidth > 0 && layout.blockWidth() > style.areaWidth;
    // Shrinking stops at 4 pixels even if the text still does not fit. From 16 the sizes tried
    // next are 14, 12, 10, 9, 8, 7, 6, 5 and 4, and the text is wrapped afresh at each.
    if (!style.shrinkToFit || (!tooTall && !tooWide) || size <= 4) break;
    size = std::max(4, size * 9 / 10);
  }
  layout.valid = true;
  return layout;
}

TextPixels SdlTextRasteriser::rasterise(const std::string& utf8, const TextStyle& style) {
  ++rasterised_;
  TextPixels result;
  const TextLayout lay = layout(utf8, style);
  if (!lay.valid) return result;
  TTF_Font* f = font(style.fontFile, lay.fontSize, 0);
  const int pad = lay.padding;
  // Null as well when the outlined font cannot be opened; the text is then drawn without its
  // outline.
  TTF_Font* outlined = pad > 0 ? font(style.fontFile, lay.fontSize, pad) : nullptr;

  const int contentW = lay.blockWidth();
  const int contentH = lay.blockHeight();
  RgbaPixels& out = result.image;
  out.width = style.areaWidth > 0 ? style.areaWidth : std::max(1, contentW);
  out.height = style.areaHeight > 0 ? style.areaHeight : std::max(1, contentH);
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);

  int top = 0;
  // A block taller than the area gives a negative top (60 in an area of 40 gives -10), and
  // composite drops the rows outside.
  if (style.vAlign == TextVAlign::Center) top = (out.height - contentH) / 2;
  if (style.vAlign == TextVAlign::Bottom) top = out.height - contentH;
  // The shadow falls down-right for a positive x and a negative (downward) y.
  const int shadowDx = style.shadow ? style.shadowX : 0, shadowDy = style.shadow ? -style.shadowY : 0;
  // A shadow falling left or up needs its room on that side: a shadowX of -3 moves the text 3 to
  // the right.
  const int originX = shadowDx < 0 ? -shadowDx : 0, originY = top + (shadowDy < 0 ? -shadowDy : 0);

  auto render = [](TTF_Font* font, const std::string& line, TextRgba c) {
    return pixelsFromSurface(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{c.r, c.g, c.b, c.a}));
  };
  for (std::size_t i = 0; i < lay.lines.size(); ++i) {
    if (lay.lines[i].empty()) continue;
    const int w = lay.lineWidths[i] + 2 * pad;
    int x = originX;
    const int room = out.width - lay.shadowPadding;
    if (style.hAlign == TextHAlign::Center) x += (room - w) / 2;
    if (style.hAlign == TextHAlign::Right) x += room - w;
    const int y = originY + static_cast<int>(i) * lay.lineHeight;
    if (style.shadow) {
      const RgbaPixels shade = render(outlined ? outlined : f, lay.lines[i], style.shadowColour);
      // Outlined glyphs already carry a border of pad pixels on each side; plain ones need
      // shifting by pad to land in the same place.
      composite(out, shade, x + shadowDx + (outlined ? 0 : pad), y + shadowDy + (outlined ? 0 : pad));
    }
    if (outlined) composite(out, render(outlined, lay.lines[i], style.outlineColour), x, y);
    composite(out, render(f, lay.lines[i], style.colour), x + pad, y + pad);
  }
  result.usedFontSize = lay.fontSize;
  result.lineCount = static_cast<int>(lay.lines.size());
  return result;
}

}  // namespace platform::desktop
