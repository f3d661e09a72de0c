/*
 * Draws short texts, mostly Vietnamese, and checks the resulting pixels, sizes and cache counters.
 * One group of tests calls the rasteriser directly and reduces each picture to bounds and colour
 * counts, so alignment, outline and shadow are judged without reference images. The other group
 * goes through the font service, comparing measured points with drawn pixels and watching its
 * counters to tell a fresh drawing from a cached one. Googletest builds a new fixture for each
 * test, so every service test starts with its own service object.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/desktop/SdlFontService.h"
#include "platform/desktop/SdlTextRasteriser.h"

namespace {

using platform::desktop::SdlTextRasteriser;
using platform::desktop::TextHAlign;
using platform::desktop::TextPixels;
using platform::desktop::TextStyle;

const std::string kFonts = std::string(VESKO_RESOURCES_DIR) + "/Resources-gen/fonts/";

// The bounds start inverted so that the first counted pixel sets all four. A picture without ink
// keeps maxX and maxY at -1 and the minimums at 1 << 30.
struct Ink {
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  int opaque = 0, dark = 0, bright = 0;
};

// Only pixels with alpha of at least 128 count, so faint smoothed edges do not move the bounds.
// Dark and bright are subsets of opaque, and a mid-tone pixel adds to neither.
Ink inkOf(const TextPixels& t) {
  Ink ink;
  const auto& img = t.image;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // Four bytes per pixel, rows packed without padding: at width 400, pixel (3, 2) starts at
      // byte (2 * 400 + 3) * 4 = 3212.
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
  EXPECT_GT(b.maxY, a.maxY);  // the dot below reaches lower than the baseline letters
  EXPECT_EQ(a.dark, 0);  // white text, no outline: nothing dark
}

TEST_F(TextRasteriser, AlignsLinesInsideTheArea) {
  struct Case {
    TextHAlign align;
    int expectMinX, expectMaxX;  // where the ink may start and end
  };
  // The ranges divide the 400-pixel area so that wrong alignment shows: text left at the edge
  // would start below 100 and fail the Center case. They also need the ink to be no wider than
  // about half the area.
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

  // Same text and area as before, so the smaller font size can only come from this flag.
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
  // Only the outline width is set here, so both counts rest on the default colours of TextStyle.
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
  // The shadow's horizontal offset of 4 must widen the picture by exactly 4 pixels.
  EXPECT_EQ(t.image.width, text_.rasterise("Sĩ", style(40)).image.width + 4);
}

TEST_F(TextRasteriser, MissingFontGivesEmptyPixels) {
  TextStyle s = style();
  s.fontFile = "no-such-font.ttf";
  EXPECT_TRUE(text_.rasterise("x", s).image.empty());
  EXPECT_EQ(text_.measure("x", "no-such-font.ttf", 12), std::make_pair(0, 0));
}

// The engine's font service over the rasteriser: points in, pixels out, cached.
class FontService : public ::testing::Test {
 protected:
  // Drops the folder part, so "fonts/DejaVuSans.ttf" becomes "DejaVuSans.ttf". For a name without
  // a slash, npos + 1 wraps to 0 and the whole name is kept. A file that cannot be opened gives an
  // empty path.
  platform::desktop::SdlFontService fonts_{[](const std::string& name) {
    const std::string base = name.substr(name.find_last_of('/') + 1);
    const std::string path = kFonts + base;
    return std::ifstream(path).good() ? path : std::string();
  }};
  platform::FontDefinition font(float size = 12) {
    platform::FontDefinition f;
    f.fontName = "fonts/DejaVuSans.ttf";
    f.fontSize = size;
    return f;
  }
};

TEST_F(FontService, RasterisesAtScaleTimesTheMeasuredSize) {
  for (float scale : {1.0f, 2.0f, 4.0f}) {
    const auto m = fonts_.measure("Bốc bài", font(14));
    platform::Image image;
    ASSERT_TRUE(fonts_.rasterize("Bốc bài", font(14), scale, image));
    // Sizes are rounded up after scaling, not before: 50.3 points at scale 4 is 201.2, so 202
    // pixels.
    EXPECT_EQ(image.width, static_cast<int>(std::ceil(m.size.width * scale))) << scale;
    EXPECT_EQ(image.height, static_cast<int>(std::ceil(m.size.height * scale))) << scale;
    EXPECT_TRUE(image.premultipliedAlpha);
  }
  const auto small = fonts_.measure("Bốc bài", font(10)), large = fonts_.measure("Bốc bài", font(20));
  EXPECT_NEAR(large.size.width / small.size.width, 2.0f, 0.15f);
  EXPECT_FLOAT_EQ(small.fontSize, 10.0f);
}

TEST_F(FontService, AnUnchangedLabelIsDrawnOnce) {
  platform::Image image;
  ASSERT_TRUE(fonts_.rasterize("Tiền: 1.000", font(), 4.0f, image));
  // Taken after the first drawing, so the ten repeats must leave the count unchanged.
  const long drawn = fonts_.rasterisedCount();
  for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(fonts_.rasterize("Tiền: 1.000", font(), 4.0f, image));
  EXPECT_EQ(fonts_.rasterisedCount(), drawn);
  auto red = font();
  red.color = platform::Color4B(255, 0, 0, 255);
  ASSERT_TRUE(fonts_.rasterize("Tiền: 1.000", red, 4.0f, image));  // a different colour is a different picture
  EXPECT_EQ(fonts_.rasterisedCount(), drawn + 1);
}

// A long session shows ever new texts (balances, counts, times): the cache keeps the
// most recent within its byte budget and still answers the last one from memory.
TEST_F(FontService, TheCacheStopsGrowingWithNewTexts) {
  platform::Image image;
  std::size_t largest = 0;
  for (int n = 0; n < 400; ++n) {
    ASSERT_TRUE(fonts_.rasterize("Người chơi thắng " + std::to_string(n) + " chip", font(40), 4.0f, image));
    // Sampled after each call, so growth past the budget in mid-run is caught even if the cache
    // shrinks again later.
    largest = std::max(largest, fonts_.cachedBytes());
  }
  EXPECT_LE(largest, std::size_t(8) << 20);
  // Fewer images than texts shows that entries really were dropped; the byte limit alone would
  // also hold if all 400 pictures were small.
  EXPECT_LT(fonts_.cachedImages(), 400u);
  const long drawn = fonts_.rasterisedCount();
  ASSERT_TRUE(fonts_.rasterize("Người chơi thắng 399 chip", font(40), 4.0f, image));
  EXPECT_EQ(fonts_.rasterisedCount(), drawn) << "the most recent text is still cached";
  fonts_.clearCache();
  EXPECT_EQ(fonts_.cachedBytes(), 0u);
}

TEST_F(FontService, AreaShrinkAndFamilyNames) {
  auto f = font(20);
  f.area = {60, 20};
  f.overflow = platform::TextOverflow::Shrink;
  const auto shrunk = fonts_.measure("Người chơi thắng", f);
  EXPECT_LT(shrunk.fontSize, 20.0f);
  // The reported size is the whole area, while textSize is what the shrunken text itself takes up.
  EXPECT_EQ(shrunk.size, platform::Size(60, 20));
  EXPECT_LE(shrunk.textSize.width, 60.0f);

  f.overflow = platform::TextOverflow::None;
  // A width with zero height is enough to make the text wrap, and the reported width is then the
  // area's 60 points.
  f.area = {60, 0};
  const auto wrapped = fonts_.measure("Người chơi thắng", f);
  EXPECT_GT(wrapped.lineWidths.size(), 1u);
  EXPECT_FLOAT_EQ(wrapped.size.width, 60.0f);

  auto family = font();
  family.fontName = "Arial";  // not shipped: the bundled sans face draws it
  platform::Image image;
  EXPECT_TRUE(fonts_.rasterize("Xin chào", family, 2.0f, image));
  EXPECT_FALSE(image.empty());
}

}  // namespace
