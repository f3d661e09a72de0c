/*
 * Checks two-language texts from the tables on disk to the widgets that show them. Two scanners
 * gather the keys named by the sources and the scene files and hold them against the loaded
 * dictionary, while other tests load a one-entry table to try formatting and fallbacks. The
 * dictionary and widget tests share one LanguageSwitcher instance, so the fixture clears it around
 * each test and points the resource root at the project's resources before initialize() runs. The
 * picture-name test at the end needs neither fixture nor tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Classes/SceneUtils.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/WordedPictures.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/reader/SceneReader.h"
#include "uvo/loaders/SceneOpening.h"
#include "platform/scene/Node.h"
#include "platform/base/Log.h"
#include "platform/files/FileLayer.h"
#include "tests/app/PreferencesFixture.h"

namespace {

namespace fs = std::filesystem;
using vesko::Language;
using vesko::LanguageSwitcher;

std::string readAll(const fs::path& path) {
  // A file that can't be opened yields an empty string rather than an error, so it simply adds no
  // keys to either scan.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keys the code names: literals of TextKeys.h files and literals handed to setKey / getText.
std::set<std::string> keysUsedByCode() {
  std::set<std::string> keys;
  const std::regex constant(R"re(constexpr char \w+\[\] = "([^"]+)")re");
  // The optional group skips one leading argument, so both setKey("info_dialog_ok") and
  // getText(Language::English, "info_dialog_ok") give info_dialog_ok. That argument may hold no
  // comma or parenthesis, and the key must be made of lowercase letters, digits and underscores,
  // otherwise the call isn't counted.
  const std::regex call(R"re((?:setKey|getText)\((?:[^(),]*,\s*)?"([a-z0-9_]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VESKO_SOURCE_ROOT) / "Classes")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string text = readAll(entry.path());
    // Both branches are lvalues of the same type, so the reference binds to one of the two regexes
    // above without a copy. The sregex_iterator below keeps pointing at that regex and at text,
    // and both must outlive the loop.
    const std::regex& pattern = entry.path().filename() == "TextKeys.h" ? constant : call;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
      keys.insert((*match)[1]);
    }
  }
  return keys;
}

// Walks the whole tree and matches on shape, not position: an object whose name is
// multilingual_key and whose value is a string gives one key. A value of another type, such as the
// number 7, is passed over. The set absorbs keys that several scenes share.
void collectSceneKeys(const nlohmann::json& node, std::set<std::string>& keys) {
  if (node.is_object()) {
    if (node.value("name", "") == "multilingual_key" && node.contains("value") && node["value"].is_string()) {
      keys.insert(node["value"].get<std::string>());
    }
    for (const auto& [name, child] : node.items()) collectSceneKeys(child, keys);
  } else if (node.is_array()) {
    for (const auto& child : node) collectSceneKeys(child, keys);
  }
}

// Keys every scene file under resources/ names.
std::set<std::string> keysUsedByScenes() {
  std::set<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VESKO_SOURCE_ROOT) / "resources")) {
    if (entry.path().extension() != ".json") continue;
    // With exceptions turned off, text that isn't JSON parses to a discarded value. That is
    // neither an object nor an array, so collectSceneKeys adds nothing and the scan goes on to the
    // next file.
    collectSceneKeys(nlohmann::json::parse(readAll(entry.path()), nullptr, false), keys);
  }
  return keys;
}

class LanguagesTest : public vesko_test::PreferencesFixture {
 public:
  // A one-entry table for `code` in this test's folder, which becomes the resource root.
  void writeTable(const std::string& code, const std::string& key, const std::string& text) {
    // The path is joined without a separator, so folder_.path() has to end in a slash.
    const std::string folder = folder_.path() + "configs/" + code + ".lproj/";
    fs::create_directories(folder);
    // The key and text go into the XML unescaped, so they must not contain characters such as & or
    // <. The stream is a temporary that closes at the end of this statement, which puts the whole
    // table on disk before a test loads it.
    std::ofstream(folder + "strings.plist") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>" << key
                                            << "</key><string>" << text << "</string></dict></plist>";
    platform::FileLayer::getInstance().setResourceRoot(folder_.path());
  }

 protected:
  void SetUp() override {
    PreferencesFixture::SetUp();
    // A previous test may have left the root at its own folder through writeTable, so it is set
    // again here, ahead of initialize().
    platform::FileLayer::getInstance().setResourceRoot(std::string(VESKO_SOURCE_ROOT) + "/resources");
    LanguageSwitcher::getInstance()->clear();
    LanguageSwitcher::getInstance()->initialize();
  }
  void TearDown() override {
    LanguageSwitcher::getInstance()->clear();
    PreferencesFixture::TearDown();
  }
};

TEST_F(LanguagesTest, EveryKeyUsedByCodeOrSceneFilesHasBothTexts) {
  std::set<std::string> used = keysUsedByCode();
  // Guards against an empty scan: if the patterns stopped matching the sources, the loop below
  // would have few or no code keys to check and would still pass.
  ASSERT_GE(used.size(), 8u) << "the code keys were not found";
  const std::set<std::string> scenes = keysUsedByScenes();
  used.insert(scenes.begin(), scenes.end());
  for (const std::string& key : used) {
    EXPECT_TRUE(LanguageSwitcher::getInstance()->hasText(Language::Vietnamese, key)) << key << " (vi)";
    EXPECT_TRUE(LanguageSwitcher::getInstance()->hasText(Language::English, key)) << key << " (en)";
  }
}

TEST_F(LanguagesTest, BothTablesHoldTheSameKeysAndVietnameseHasItsDiacritics) {
  std::size_t marked = 0;
  for (const auto& [key, texts] : LanguageSwitcher::getInstance()->dictionary()) {
    EXPECT_EQ(texts.size(), 2u) << key;
    // The conditional produces a temporary string, and binding it to a const reference keeps it
    // alive for the rest of the loop body. Testing count first keeps at() from throwing on a key
    // without Vietnamese text.
    const std::string& vi = texts.count(Language::Vietnamese) ? texts.at(Language::Vietnamese) : std::string();
    // In UTF-8 every byte of a non-ASCII character is 0x80 or above. The cast is needed because
    // char may be signed, in which case such a byte would compare as negative.
    if (std::any_of(vi.begin(), vi.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) ++marked;
  }
  // Nearly every Vietnamese text carries a diacritic; plain ASCII ones are names ("Vesko", "Menu").
  EXPECT_GE(marked * 10, LanguageSwitcher::getInstance()->dictionary().size() * 8);
  EXPECT_EQ(LanguageSwitcher::getInstance()->getText(Language::Vietnamese, "info_dialog_ok"), "Đồng ý");
  EXPECT_EQ(LanguageSwitcher::getInstance()->getText(Language::English, "info_dialog_ok"), "OK");
}

struct FormatCase {
  const char* name;
  std::string text;
  std::vector<std::string> arguments;
  std::string expected;
};

class TextFormat : public LanguagesTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(TextFormat, FillsPlaceholdersInOrder) {
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  // Drops the real tables that SetUp loaded, leaving "k" from the written file as the entry under
  // test.
  switcher->clear();
  writeTable("en", "k", GetParam().text);  // loaded through a real file
  ASSERT_TRUE(switcher->loadDictionary(Language::English, "en"));
  EXPECT_EQ(switcher->getText(Language::English, "k", GetParam().arguments), GetParam().expected);
}

// A single % takes the next argument, or nothing once the arguments run out: "% and % and %" with
// {"a"} becomes "a and  and ", both spaces kept. A doubled %% is a literal percent sign, so
// "100%%" gives "100%" and not "100". Surplus arguments are ignored. The names become part of the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextFormat,
    testing::Values(FormatCase{"DoubledPercent", "100%%", {}, "100%"},
                    FormatCase{"OneArgumentBetweenWords", "You got % chips", {"500"}, "You got 500 chips"},
                    FormatCase{"InOrder", "% of %", {"1", "2"}, "1 of 2"},
                    FormatCase{"MorePlaceholdersThanArguments", "% and % and %", {"a"}, "a and  and "},
                    FormatCase{"NoArgumentsAtAll", "%x%", {}, "x"}, FormatCase{"TrailingPercent", "50%", {}, "50"},
                    FormatCase{"ExtraArgumentsUnused", "plain", {"a", "b"}, "plain"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguagesTest, AMissingKeyShowsTheKeyLoggedOnce) {
  platform::LogCapture log;
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  EXPECT_EQ(switcher->getText(Language::English, "no_such_key"), "no_such_key");
  EXPECT_EQ(switcher->getText(Language::English, "no_such_key"), "no_such_key");
  // Two lookups of the same key in the same language leave one error line; the Vietnamese lookup
  // below adds its own.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  EXPECT_EQ(switcher->getText(Language::Vietnamese, "no_such_key"), "no_such_key");
  EXPECT_EQ(log.count(platform::LogPriority::Error), 2u);  // once per language
  EXPECT_EQ(switcher->getText(Language::English, LanguageSwitcher::NullKey), "null");
}

TEST_F(LanguagesTest, AKeyInOneTableOnlyHasTextOnlyInThatLanguage) {
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  switcher->clear();
  writeTable("vi", "only_vi", "Chỉ tiếng Việt");
  platform::LogCapture log;
  // The false result reports the incomplete load, yet the table that was found stays usable, as
  // the next two lookups show.
  EXPECT_FALSE(switcher->loadDictionary());  // English is missing
  EXPECT_EQ(switcher->getText(Language::Vietnamese, "only_vi"), "Chỉ tiếng Việt");
  EXPECT_EQ(switcher->getText(Language::English, "only_vi"), "only_vi");
}

// A label stand-in that records what it was told to show.
class RecordingText : public vesko::MultilingualDelegate {
 public:
  void setText(const std::string& text) override { shown = text; }
  std::string shown;
};

TEST_F(LanguagesTest, ChangingTheLanguageRelabelsEveryLivingWidget) {
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  // Counts are compared with this starting value, so the test doesn't depend on how many delegates
  // are already registered.
  const std::size_t before = switcher->delegateCount();
  RecordingText ok;
  ok.setKey("info_dialog_ok");
  RecordingText amount;
  amount.setKey("received_money_with_amount", {"500"});
  EXPECT_EQ(ok.shown, "Đồng ý");  // Vietnamese is the default language
  EXPECT_EQ(amount.shown, "Bạn đã nhận được 500 xu!");
  {
    // Registers on construction and leaves on destruction without ever having a key: before + 3
    // inside this block, before + 2 after it.
    RecordingText gone;
    EXPECT_EQ(switcher->delegateCount(), before + 3);
  }
  EXPECT_EQ(switcher->delegateCount(), before + 2);

  switcher->changeLanguage(Language::English);
  EXPECT_EQ(uvo::get<uvo::setting::CurrentLanguage>(), Language::English);
  EXPECT_EQ(ok.shown, "OK");
  EXPECT_EQ(amount.shown, "You received 500 chips!");
  // Replaces the arguments and keeps the key, and the label is redrawn at once in the current
  // language, with no further setKey.
  amount.setFormat({"1.000"});
  EXPECT_EQ(amount.shown, "You received 1.000 chips!");
  RecordingText later;  // a widget made now starts in the current language
  later.setKey("info_dialog_no");
  EXPECT_EQ(later.shown, "No");
  switcher->changeLanguage(Language::Vietnamese);
  EXPECT_EQ(later.shown, "Không");
}

TEST_F(LanguagesTest, SceneFileLabelsTakeTheirKeyAndFollowTheLanguage) {
  const std::string scene = R"({"format": "vesko-scene", "root": {"class": "Node", "children": [
      {"class": "MultilingualLabel", "custom": [{"name": "multilingual_key", "value": "received_money_with_amount"}]},
      {"class": "MultilingualLabel"},
      {"class": "MultilingualLabel", "custom": [{"name": "multilingual_key", "value": 7}]}]}})";
  platform::LogCapture log;
  platform::RefPtr<platform::Node> root(vesko::screenReader().readText(scene, "labels", {480, 320}));
  ASSERT_NE(root.get(), nullptr);
  // Must stop the test on a mismatch, because the first child is indexed right after.
  ASSERT_EQ(root->getChildren().size(), 3u);
  auto* amount = dynamic_cast<vesko::MultilingualLabel*>(root->getChildren()[0]);
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->getText(), "Bạn đã nhận được  xu!");  // ten empty arguments until the screen formats it
  // No key at the end of loading: both other labels; a number for a key: the third once more.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 3u) << testing::PrintToString(log.messages());
  EXPECT_TRUE(log.contains("Classes/common/MultilingualText"));

  amount->setFormat({"100.000"});
  LanguageSwitcher::getInstance()->changeLanguage(Language::English);
  EXPECT_EQ(amount->getText(), "You received 100.000 chips!");
  // The tree is let go and the pool emptied inside the test body, so this happens before TearDown
  // clears the switcher and destroys the Preferences.
  root.reset();
  platform::AutoreleasePool::getInstance().clear();
}

TEST(WordedPictures, EachLanguageHasItsOwnPictureName) {
  struct Case {
    const char* name;
    const char* picture;
    Language language;
    const char* frame;
  };
  // The language suffix goes in front of the extension: "pass-hand.png" becomes
  // "pass-hand-en.png", the dash already in the name having no effect. Without an extension it
  // goes at the end, as in "game-over-vi".
  const Case cases[] = {{"VietnameseBadge", "Thang.png", Language::Vietnamese, "Thang-vi.png"},
                        {"EnglishBadge", "Thang.png", Language::English, "Thang-en.png"},
                        {"DashedName", "pass-hand.png", Language::English, "pass-hand-en.png"},
                        {"NoExtension", "game-over", Language::Vietnamese, "game-over-vi"}};
  for (const Case& row : cases) EXPECT_EQ(vesko::wordedFrameName(row.picture, row.language), row.frame) << row.name;
}

}  // namespace
