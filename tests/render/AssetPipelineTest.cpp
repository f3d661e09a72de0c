#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/desktop/SdlImageLoader.h"
#include "platform/files/PropertyList.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"
#include "tools/assets/CardArt.h"
#include "tools/assets/TextPainter.h"
#include "tools/assets/TextureFileWriter.h"
#include "tools/assets/TexturePacker.h"

namespace {

using assets::Canvas;
using assets::NamedPicture;
using assets::Rgba;
using platform::SpriteFrame;
using platform::SpriteFrameCache;

const std::string kSheetFolder = std::string(VESKO_RESOURCES_DIR) + "/Resources-gen/auto/resources-ipadhd/";

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads a sheet's frames into the engine's sprite-frame cache, as the game does, on a
// headless texture at content scale 1 (so frame numbers stay in pixels).
bool loadSheet(const std::string& plistText) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(plistText.data());
  auto value = platform::parsePropertyList({bytes, plistText.size()});
  if (!value) return false;
  platform::Image pixel;
  pixel.width = pixel.height = 1;
  pixel.rgba = {0, 0, 0, 0};
  platform::Texture2D* texture = platform::TextureCache::getInstance().createTexture(pixel);
  // The texture is autoreleased; the frames hold it from here on.
  return SpriteFrameCache::getInstance().addSpriteFramesWithDictionary(value->asValueMap(), texture);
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
  const std::string plist = assets::sheetPlist(sheets[0], "pack-9.vtex");
  EXPECT_NE(plist.find("<key>textureFileName</key><string>pack-9.vtex</string>"), std::string::npos);
  SpriteFrameCache::getInstance().removeAll();
  ASSERT_TRUE(loadSheet(plist));
  ASSERT_EQ(SpriteFrameCache::getInstance().size(), 3u);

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
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const SpriteFrame* f = SpriteFrameCache::getInstance().getSpriteFrameByName(e.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect().size.width, e.w);
    EXPECT_EQ(f->getRect().size.height, e.h);
    EXPECT_EQ(f->isRotated(), e.rotated);
    EXPECT_EQ(f->getOffset().x, e.offsetX);
    EXPECT_EQ(f->getOffset().y, e.offsetY);
    EXPECT_EQ(f->getOriginalSize().width, e.sourceW);
    EXPECT_EQ(f->getOriginalSize().height, e.sourceH);
    // The stored pixels are the block's colour (rotated frames occupy h x w).
    const platform::Rect& r = f->getRect();
    const int cx = static_cast<int>(r.origin.x + (f->isRotated() ? r.size.height : r.size.width) / 2);
    const int cy = static_cast<int>(r.origin.y + (f->isRotated() ? r.size.width : r.size.height) / 2);
    EXPECT_EQ(sheets[0].picture.at(cx, cy).a, 255);
  }
  SpriteFrameCache::getInstance().removeAll();
}

// The sheets used to be PNG files premultiplied at load; their texture files must give
// the renderer exactly those pixels, or the screens would change.
TEST(TextureFiles, HoldThePixelsAPngGaveAfterPremultiplying) {
  Canvas picture(37, 19);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.at(x, y) = {std::uint8_t(x * 7), std::uint8_t(y * 13), std::uint8_t(x * y),
                          std::uint8_t((x * 29 + y) % 256)};
  const std::string folder = std::string(std::getenv("VESKO_DATA_DIR")) + "/";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(picture.savePng(folder + "picture.png"));
  const auto fromPng = platform::desktop::loadImageFile(folder + "picture.png");
  ASSERT_FALSE(fromPng.empty());

  assets::writeTextureFile(picture, folder + "picture.vtex");
  const auto fromFile = platform::desktop::loadImageFile(folder + "picture.vtex");
  const auto stored = assets::encodeTextureFile(picture, false);
  const auto fromStored = platform::desktop::decodeImage(stored.data(), stored.size());
  for (const auto* decoded : {&fromFile, &fromStored}) {
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 19);
    EXPECT_EQ(decoded->pixels, fromPng.pixels);
  }
  EXPECT_LE(std::filesystem::file_size(folder + "picture.vtex"), stored.size());  // noise: stored, not grown
}

TEST(TexturePacker, SpillsIntoMoreSheetsAndRejectsOversizedPictures) {
  std::vector<NamedPicture> pictures;
  for (int i = 0; i < 5; ++i)
    pictures.push_back({"p" + std::to_string(i) + ".png", block(60, 60, 0, 0, 60, 60, {1, 2, 3, 255})});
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

// Each language's card sheet holds exactly its cards: both faces of every piece and
// colour, both backs and the highlight, so a table in either language draws all its
// cards from one texture, and the other language's pictures are never mixed in.
TEST(GeneratedSheets, HoldEachLanguagesCardFramesInASheetOfTheirOwn) {
  const std::vector<std::string>& languages = assets::cardLanguages();
  ASSERT_EQ(languages, (std::vector<std::string>{"vi", "en"}));
  SpriteFrameCache& cache = SpriteFrameCache::getInstance();
  for (std::size_t sheet = 0; sheet < languages.size(); ++sheet) {
    const std::string& language = languages[sheet];
    SCOPED_TRACE(language);
    const std::string ending = "-" + language + ".png";
    std::set<std::string> wanted = {"card-back-0" + ending, "card-back-1" + ending, "card-hilight" + ending};
    for (const char* code : {"C", "M", "P", "X", "T", "Si", "S"})
      for (int colour = 0; colour < 4; ++colour)
        for (const char* style : {"classic-card-", "normal-card-"})
          wanted.insert(std::string(style) + code + "-" + std::to_string(colour) + ending);
    ASSERT_EQ(wanted.size(), 59u);

    const std::string base = kSheetFolder + "pack-" + std::to_string(sheet);
    const auto image = platform::desktop::loadImageFile(base + ".vtex");
    ASSERT_FALSE(image.empty());
    cache.removeAll();
    ASSERT_TRUE(loadSheet(fileText(base + ".plist")));
    std::size_t inSheet = 0;
    for (const std::string& name : wanted) {
      const SpriteFrame* f = cache.getSpriteFrameByName(name);
      if (f == nullptr) {
        ADD_FAILURE() << name << " is not in pack-" << sheet;
        continue;
      }
      ++inSheet;
      const platform::Rect& r = f->getRect();
      const float w = f->isRotated() ? r.size.height : r.size.width;
      const float h = f->isRotated() ? r.size.width : r.size.height;
      EXPECT_LE(r.origin.x + w, image.width) << name;
      EXPECT_LE(r.origin.y + h, image.height) << name;
      EXPECT_EQ(f->getOriginalSize(), platform::Size(160, 400)) << name;  // 40 x 100 points at content scale 4
    }
    const std::string plist = fileText(base + ".plist");
    std::size_t frames = 0;
    for (std::size_t at = plist.find(".png</key>"); at != std::string::npos; at = plist.find(".png</key>", at + 1))
      ++frames;
    EXPECT_EQ(inSheet, wanted.size());
    EXPECT_EQ(frames, wanted.size()) << "the card sheet holds nothing but the language's cards";
  }
  cache.removeAll();
}

// The names are drawn with SDL_ttf, as the asset tool draws them.
class CardNames : public testing::Test {
 protected:
  static void SetUpTestSuite() { TTF_Init(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

// The names the fronts print are the game's own words for the pieces ("You drew: Horse").
TEST_F(CardNames, AreTheStringTablesPieceNamesInEachLanguage) {
  for (const std::string& language : assets::cardLanguages()) {
    const std::string table =
        fileText(std::string(VESKO_RESOURCES_DIR) + "/Resources-gen/configs/" + language + ".lproj/strings.plist");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(table.data());
    const auto texts = platform::parsePropertyList({bytes, table.size()});
    ASSERT_TRUE(texts.has_value()) << language;
    const platform::ValueMap& map = texts->asValueMap();
    for (int piece = 0; piece < 7; ++piece) {
      const std::string key = "table_piece_" + std::to_string(piece);
      ASSERT_TRUE(map.count(key)) << key;
      EXPECT_EQ(assets::pieceName(piece, language), map.at(key).asString()) << language << " " << key;
    }
  }
  EXPECT_THROW(assets::pieceName(0, "fr"), std::invalid_argument);
}

// Every name fits inside the card's frame and stays legible: a long English name is
// narrowed and made smaller, never cut; a name that fits is drawn as it is.
TEST_F(CardNames, FitInsideTheFrameAndKeepMostOfTheirHeight) {
  const assets::Rgba ink{250, 250, 250, 255};
  const assets::TextPainter painter(VESKO_FONT_LATIN_BOLD);
  for (const std::string& language : assets::cardLanguages()) {
    for (int piece = 0; piece < 7; ++piece) {
      // The classic face's size and room, and the normal face's.
      for (const auto& [size, room] : {std::pair{34, assets::kClassicNameRoom}, {36, assets::kNormalNameRoom}}) {
        const std::string name = assets::pieceName(piece, language);
        SCOPED_TRACE(name + " at " + std::to_string(size));
        const Canvas plain = painter.render(name, size, ink, 3, {28, 24, 22, 255});
        const Canvas fitted = assets::drawCardName(VESKO_FONT_LATIN_BOLD, name, size, room, ink);
        ASSERT_GT(fitted.width(), 0);
        EXPECT_LE(fitted.width(), room);
        EXPECT_GE(fitted.opaqueBounds().h, plain.opaqueBounds().h * 7 / 10) << "too small to read on a card";
        if (plain.width() <= room) {
          EXPECT_EQ(fitted.width(), plain.width());
          EXPECT_EQ(fitted.height(), plain.height());
        }
      }
    }
  }
}

}  // namespace
