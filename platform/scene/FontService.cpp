/*
 * Keeps the process-wide font service and implements the fallback that measures text by arithmetic
 * alone. Measuring decodes the UTF-8 to code points, breaks them into lines from estimated
 * advances, and derives the block size from the line widths; for shrinking text it repeats the
 * layout at smaller sizes.
 */
#include "platform/scene/FontService.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::shared_ptr<FontServiceProtocol>& currentService() {
  static std::shared_ptr<FontServiceProtocol> service = std::make_shared<EstimatedFontService>();
  return service;
}

bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

// Combining marks (Vietnamese tone marks written decomposed) take no room of their own.
bool isCombining(char32_t c) { return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF); }

struct Layout {
  std::vector<float> lineWidths;
};

// A word's width gathers until a space, newline, wide character or the end places it, and spaces
// wait in pendingSpaces so that those at a line break add no width. At size 10 and maxWidth 20,
// "ab cd" has words of 11 and a space of 3; 11 + 3 + 11 exceeds 20, giving two lines of 11. A word
// wider than maxWidth is not split. Even empty text yields one line, which measure() relies on
// when it subtracts one from the line count.
Layout layOut(const std::u32string& text, float fontSize, float maxWidth) {
  Layout layout;
  float lineWidth = 0.0f;
  float wordWidth = 0.0f;
  float pendingSpaces = 0.0f;
  auto endLine = [&] {
    layout.lineWidths.push_back(lineWidth);
    lineWidth = 0.0f;
    pendingSpaces = 0.0f;
  };
  auto placeWord = [&] {
    if (wordWidth <= 0.0f) return;
    if (maxWidth > 0.0f && lineWidth > 0.0f && lineWidth + pendingSpaces + wordWidth > maxWidth) endLine();
    lineWidth += (lineWidth > 0.0f ? pendingSpaces : 0.0f) + wordWidth;
    pendingSpaces = 0.0f;
    wordWidth = 0.0f;
  };
  for (char32_t c : text) {
    if (c == U'\n') {
      placeWord();
      endLine();
      continue;
    }
    float advance = EstimatedFontService::advanceOf(c, fontSize);
    if (c == U' ' || c == U'\t') {
      placeWord();
      pendingSpaces += advance;
      continue;
    }
    if (isWide(c)) {
      // Wide characters wrap one by one.
      placeWord();
      wordWidth = advance;
      placeWord();
      continue;
    }
    wordWidth += advance;
  }
  placeWord();
  layout.lineWidths.push_back(lineWidth);
  return layout;
}

}  // namespace

FontServiceProtocol& getFontService() { return *currentService(); }

// Null brings back the estimating service. The cache's reference to the old service is dropped
// here, so don't keep a result of getFontService() across this call.
void setFontService(std::shared_ptr<FontServiceProtocol> service) {
  currentService() = service ? std::move(service) : std::make_shared<EstimatedFontService>();
}

std::u32string decodeUtf8(const std::string& utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. For C3 A9, 0xC3 gives 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      code = (code << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Skip only the lead byte, so the byte that broke the sequence is decoded on its own next.
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

float EstimatedFontService::advanceOf(char32_t c, float fontSize) {
  if (isCombining(c)) return 0.0f;
  if (c == U' ' || c == U'\t') return 0.3f * fontSize;
  if (isWide(c)) return fontSize;
  return 0.55f * fontSize;
}

TextMetrics EstimatedFontService::measure(const std::string& utf8, const FontDefinition& font) {
  std::u32string text = decodeUtf8(utf8);
  float size = std::max(font.fontSize, 1.0f);
  TextMetrics metrics;
  bool wraps = font.area.width > 0.0f;
  for (;;) {
    Layout layout = layOut(text, size, wraps ? font.area.width : 0.0f);
    float lineHeight = size * 1.2f;
    float width = 0.0f;
    for (float w : layout.lineWidths) width = std::max(width, w);
    float height = lineHeight * static_cast<float>(layout.lineWidths.size()) +
                   font.lineSpacing * static_cast<float>(layout.lineWidths.size() - 1);
    metrics.lineWidths = std::move(layout.lineWidths);
    metrics.lineHeight = lineHeight;
    metrics.fontSize = size;
    metrics.textSize = {std::ceil(width), std::ceil(height)};
    bool fits = (font.area.width <= 0.0f || width <= font.area.width) &&
                (font.area.height <= 0.0f || height <= font.area.height);
    if (font.overflow != TextOverflow::Shrink || fits || size <= 1.0f) break;
    // Steps are 5% of the size but at least half a point: 20 goes to 19, 8 to 7.5. The floor of 1
    // ends the loop even if the text still does not fit.
    size = std::max(1.0f, size - std::max(0.5f, size * 0.05f));
  }
  // A given side of the area wins over the text's own extent, even when the text is larger.
  metrics.size = {font.area.width > 0.0f ? font.area.width : metrics.textSize.width,
                  font.area.height > 0.0f ? font.area.height : metrics.textSize.height};
  return metrics;
}

bool EstimatedFontService::rasterize(const std::string&, const FontDefinition&, float, Image&) { return false; }

}  // namespace platform
