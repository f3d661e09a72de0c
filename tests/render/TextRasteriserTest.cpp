#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/desktop/SdlTextRasteriser.h"

namespace {

using platform::desktop::SdlTextRasteriser;
using platform::desktop::TextHAlign;
using platform::desktop::TextPixels;
using platform::desktop::TextStyle;

const std::string kFonts = std::string(VESKO_RESOURCES_DIR) + "/Resources-gen/fonts/";

struct Ink {
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  int opaque = 0, dark = 0, bright = 0;
};

Ink inkOf(const TextPixels& t) {
  Ink ink;
  const auto& img = t.image;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 4];
      if (p[3] < 128) continue;
      ++ink.opaque;
      if (p[0] < 40 && p[1] < 40 && p[2] < 40) ++ink.dark;
      if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++ink.bright;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

class TextRasteriser : public ::testing::Test {
 protected:
  SdlTextRasteriser text_{[](const std::string& name) { return kFonts + name; }};
  TextStyle style(int size = 32) {
    TextStyle s;
    s.fontFile = "DejaVuSans.ttf";
    s.fontSize = size;
    return s;
  }
};

TEST_F(TextRasteriser, DrawsVietnameseWithItsStackedMarks) {
  const TextPixels plain = text_.rasterise("Viet", style());
  const TextPixels marked = text_.rasterise("Việt", style());
  ASSERT_FALSE(plain.image.empty());
  ASSERT_FALSE(marked.image.empty());
  const Ink a = inkOf(plain), b = inkOf(marked);
  EXPECT_GT(b.opaque, a.opaque);  // the dot below and the circumflex add ink
  EXPECT_GT(b.maxY, a.maxY);      // the dot below reaches lower than the baseline letters
  EXPECT_EQ(a.dark, 0);           // white text, no outline: nothing dark
}

TEST_F(TextRasteriser, AlignsLinesInsideTheArea) {
  struct Case {
    TextHAlign align;
    int expectMinX, expectMaxX;  // where the ink may start and end
  };
  const Case cases[] = {
      {TextHAlign::Left, 0, 200},
      {TextHAlign::Center, 100, 300},
      {TextHAlign::Right, 200, 400},
  };
  for (const Case& c : cases) {
    TextStyle s = style(24);
    s.areaWidth = 400;
    s.areaHeight = 60;
    s.hAlign = c.align;
    const TextPixels t = text_.rasterise("Ván mới", s);
    EXPECT_EQ(t.image.width, 400);
    EXPECT_EQ(t.image.height, 60);
    const Ink ink = inkOf(t);
    EXPECT_GE(ink.minX, c.expectMinX) << static_cast<int>(c.align);
    EXPECT_LE(ink.maxX, c.expectMaxX) << static_cast<int>(c.align);
  }
}

TEST_F(TextRasteriser, WrapsInsideTheAreaAndShrinksOnlyWhenAsked) {
  TextStyle s = style(30);
  s.areaWidth = 160;
  s.areaHeight = 40;
  const std::string text = "Chúc mừng bạn đã thắng ván này";
  const TextPixels wrapped = text_.rasterise(text, s);
  EXPECT_GT(wrapped.lineCount, 1);
  EXPECT_EQ(wrapped.usedFontSize, 30);

  s.shrinkToFit = true;
  const TextPixels shrunk = text_.rasterise(text, s);
  EXPECT_LT(shrunk.usedFontSize, 30);
  EXPECT_EQ(shrunk.image.width, 160);
  const auto [w, h] = text_.measure("Tướng", "DejaVuSans.ttf", shrunk.usedFontSize);
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
}

TEST_F(TextRasteriser, OutlineAndShadowAddTheirOwnColours) {
  TextStyle s = style(40);
  s.outline = 3;
  const Ink outlined = inkOf(text_.rasterise("Sĩ", s));
  EXPECT_GT(outlined.dark, 50);
  EXPECT_GT(outlined.bright, 50);

  TextStyle shadowed = style(40);
  shadowed.shadow = true;
  shadowed.shadowColour = {0, 0, 0, 255};
  shadowed.shadowX = 4;
  shadowed.shadowY = -4;
  const TextPixels t = text_.rasterise("Sĩ", shadowed);
  const Ink ink = inkOf(t);
  EXPECT_GT(ink.dark, 20);
  EXPECT_EQ(t.image.width, text_.rasterise("Sĩ", style(40)).image.width + 4);
}

TEST_F(TextRasteriser, MissingFontGivesEmptyPixels) {
  TextStyle s = style();
  s.fontFile = "no-such-font.ttf";
  EXPECT_TRUE(text_.rasterise("x", s).image.empty());
  EXPECT_EQ(text_.measure("x", "no-such-font.ttf", 12), std::make_pair(0, 0));
}

}  // namespace
