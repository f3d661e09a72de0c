#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/desktop/SdlImageLoader.h"
#include "platform/desktop/SpriteSheetParser.h"
#include "platform/files/PropertyList.h"
#include "tools/assets/TexturePacker.h"

namespace {

using assets::Canvas;
using assets::NamedPicture;
using assets::Rgba;
using platform::desktop::parseSpriteSheet;
using platform::desktop::SheetDescription;

const std::string kSheetFolder = std::string(VESKO_RESOURCES_DIR) + "/Resources-gen/auto/resources-ipadhd/";

SheetDescription readSheet(const std::string& plistText) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(plistText.data());
  auto value = platform::parsePropertyList({bytes, plistText.size()});
  EXPECT_TRUE(value.has_value());
  return value ? parseSpriteSheet(value->asValueMap()) : SheetDescription{};
}

// A picture with a clear border around a solid block, so trimming has work to do.
Canvas block(int w, int h, int left, int top, int bw, int bh, Rgba colour) {
  Canvas c(w, h);
  for (int y = top; y < top + bh; ++y)
    for (int x = left; x < left + bw; ++x) c.at(x, y) = colour;
  return c;
}

TEST(TexturePacker, TrimRotationAndOffsetsSurviveThePlistRoundTrip) {
  std::vector<NamedPicture> pictures;
  pictures.push_back({"wide.png", block(40, 20, 4, 2, 30, 12, {255, 0, 0, 255})});
  pictures.push_back({"tall.png", block(16, 48, 0, 0, 16, 48, {0, 255, 0, 255})});
  pictures.push_back({"off-centre.png", block(32, 32, 20, 2, 10, 6, {0, 0, 255, 255})});
  assets::PackOptions options;
  options.allowRotation = true;
  const auto sheets = assets::packPictures(pictures, options);
  ASSERT_EQ(sheets.size(), 1u);
  const SheetDescription sheet = readSheet(assets::sheetPlist(sheets[0], "pack-9.png"));
  EXPECT_EQ(sheet.format, 2);
  EXPECT_EQ(sheet.textureFileName, "pack-9.png");
  ASSERT_EQ(sheet.frames.size(), 3u);

  struct Expected {
    const char* name;
    float w, h;
    bool rotated;
    float offsetX, offsetY, sourceW, sourceH;
  };
  // Offsets run from the source centre to the trimmed centre, y up.
  const Expected expected[] = {
      {"off-centre.png", 10, 6, true, 9, 11, 32, 32},
      {"tall.png", 16, 48, false, 0, 0, 16, 48},
      {"wide.png", 30, 12, true, -1, 2, 40, 20},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& f = sheet.frames[i];
    const auto& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(f.name, e.name);
    EXPECT_EQ(f.rect.size.width, e.w);
    EXPECT_EQ(f.rect.size.height, e.h);
    EXPECT_EQ(f.rotated, e.rotated);
    EXPECT_EQ(f.offset.x, e.offsetX);
    EXPECT_EQ(f.offset.y, e.offsetY);
    EXPECT_EQ(f.sourceSize.width, e.sourceW);
    EXPECT_EQ(f.sourceSize.height, e.sourceH);
    // The stored pixels are the block's colour (rotated frames occupy h x w).
    const int cx = static_cast<int>(f.rect.origin.x + (f.rotated ? f.rect.size.height : f.rect.size.width) / 2);
    const int cy = static_cast<int>(f.rect.origin.y + (f.rotated ? f.rect.size.width : f.rect.size.height) / 2);
    EXPECT_EQ(sheets[0].picture.at(cx, cy).a, 255);
  }
}

TEST(TexturePacker, SpillsIntoMoreSheetsAndRejectsOversizedPictures) {
  std::vector<NamedPicture> pictures;
  for (int i = 0; i < 5; ++i) pictures.push_back({"p" + std::to_string(i) + ".png", block(60, 60, 0, 0, 60, 60, {1, 2, 3, 255})});
  assets::PackOptions options;
  options.maxSize = 128;
  const auto sheets = assets::packPictures(pictures, options);
  EXPECT_EQ(sheets.size(), 2u);  // two shelves of two 60-pixel pictures (with padding) per 128 sheet
  std::size_t frames = 0;
  for (const auto& s : sheets) frames += s.frames.size();
  EXPECT_EQ(frames, 5u);

  std::vector<NamedPicture> huge;
  huge.push_back({"huge.png", block(200, 10, 0, 0, 200, 10, {1, 2, 3, 255})});
  EXPECT_THROW(assets::packPictures(huge, options), std::runtime_error);
}

TEST(GeneratedSheets, HoldEveryCardFrameInsideTheTexture) {
  std::set<std::string> wanted = {"card-back-0.png", "card-back-1.png", "card-hilight.png"};
  for (const char* code : {"C", "M", "P", "X", "T", "Si", "S"})
    for (int colour = 0; colour < 4; ++colour)
      for (const char* style : {"classic-card-", "normal-card-"})
        wanted.insert(std::string(style) + code + "-" + std::to_string(colour) + ".png");
  ASSERT_EQ(wanted.size(), 59u);

  for (int n = 0; std::filesystem::exists(kSheetFolder + "pack-" + std::to_string(n) + ".plist"); ++n) {
    std::ifstream in(kSheetFolder + "pack-" + std::to_string(n) + ".plist");
    std::stringstream text;
    text << in.rdbuf();
    const SheetDescription sheet = readSheet(text.str());
    const auto image = platform::desktop::loadImageFile(kSheetFolder + "pack-" + std::to_string(n) + ".png");
    ASSERT_FALSE(image.empty());
    for (const auto& f : sheet.frames) {
      const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
      const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
      EXPECT_LE(f.rect.origin.x + w, image.width) << f.name;
      EXPECT_LE(f.rect.origin.y + h, image.height) << f.name;
      wanted.erase(f.name);
    }
  }
  EXPECT_TRUE(wanted.empty()) << "missing, e.g. " << (wanted.empty() ? "" : *wanted.begin());
}

TEST(GeneratedSheets, CardsAreDrawnAtFourTimesTheDesignSize) {
  std::ifstream in(kSheetFolder + "pack-0.plist");
  std::stringstream text;
  text << in.rdbuf();
  const SheetDescription sheet = readSheet(text.str());
  int cards = 0;
  for (const auto& f : sheet.frames) {
    if (f.name.find("card") == std::string::npos) continue;
    ++cards;
    EXPECT_EQ(f.sourceSize.width, 160) << f.name;
    EXPECT_EQ(f.sourceSize.height, 400) << f.name;
  }
  EXPECT_GE(cards, 59);  // all card frames share one sheet, so a table batches into one draw
}

TEST(SheetParser, ReadsFormatThreeKeysAndSkipsBrokenFrames) {
  const std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>a.png</key><dict>
   <key>textureRect</key><string>{{1,2},{3,4}}</string>
   <key>spriteOffset</key><string>{0.5,-1}</string>
   <key>spriteSourceSize</key><string>{5,6}</string>
   <key>textureRotated</key><true/>
  </dict>
  <key>broken.png</key><dict><key>textureRect</key><string>nonsense</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(plist.data());
  auto value = platform::parsePropertyList({bytes, plist.size()});
  ASSERT_TRUE(value.has_value());
  int errors = 0;
  const auto sheet = parseSpriteSheet(value->asValueMap(), &errors);
  EXPECT_EQ(errors, 1);
  ASSERT_EQ(sheet.frames.size(), 1u);
  const auto& f = sheet.frames[0];
  EXPECT_EQ(f.rect, platform::Rect(1, 2, 3, 4));
  EXPECT_TRUE(f.rotated);
  EXPECT_EQ(f.offset, platform::Vec2(0.5f, -1.0f));
  EXPECT_EQ(f.sourceSize, platform::Size(5, 6));
}

}  // namespace
