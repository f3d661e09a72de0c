// What the player reads, in both languages, on every screen of the registry: each
// screen is opened through its real loaders in Vietnamese and in English and every
// label and button title on it is walked. A multilingual one must show its key's text
// in that language; any other may show only numbers and amounts (or a player's name),
// so a word written into a scene file or the code fails. Pictures with words must be
// the current language's. Switching the language while the screen is open relabels it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Classes/common/CardPictures.h"
#include "Classes/common/DialogLook.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/common/TutorialDialog.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/interfaces/ScreenRegistry.h"
#include "Classes/interfaces/game-scene/nodes/PlayerProfiles.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/ui/ScrollView.h"
#include "tests/app/ScreenFixture.h"
#include "uvo/dialog/Dialog.h"

namespace vesko_test {
namespace {

namespace fs = std::filesystem;
using vesko::Language;
using vesko::LanguageSwitcher;
using vesko::ScreenEntry;
using vesko::screenRegistry;

fs::path scenesFolder() { return fs::path(VESKO_SOURCE_ROOT) / "resources"; }

// Parses a whole scene file. One that is missing or malformed makes parse throw, which fails the
// test that asked for it.
nlohmann::json readJson(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Swaps the two languages, so applying it twice gives the first one back.
Language other(Language language) { return language == Language::English ? Language::Vietnamese : Language::English; }

// Used in failure messages and in test names, so it has to stay within letters and digits.
const char* code(Language language) { return language == Language::English ? "en" : "vi"; }

// ---- scene files ---------------------------------------------------------------------

// Placeholders a scene file may hold in a plain text: the code replaces each with a
// number before it is seen, and each reads the same in both languages.
const std::set<std::string> kSameInBothLanguages{"0", "+0", "10K", "50.000", "03:00:00", "100000"};

// Nodes of these two classes take their text from a key, so what the scene file holds as their
// plain text is not checked.
bool isMultilingualClass(const std::string& name) {
  return name == "MultilingualLabel" || name == "MultilingualButton";
}

// Returns the first string value under that name. A property that is absent or not a string gives
// an empty text, which the caller treats as nothing written.
std::string property(const nlohmann::json& node, const std::string& name) {
  for (const auto& p : node.value("properties", nlohmann::json::array()))
    if (p.value("name", "") == name && p.contains("value") && p["value"].is_string()) return p["value"];
  return "";
}

// Walks the node tree and notes each plain text that is neither empty nor a known placeholder. A
// multilingual node is passed over itself, but its children are still walked, as they may be
// plain.
void collectLiterals(const nlohmann::json& node, const std::string& file, std::vector<std::string>& found) {
  if (!isMultilingualClass(node.value("class", ""))) {
    // A label keeps its words in "string" and a button in "titleText"; asking for both spares a
    // list of node classes.
    for (const char* name : {"string", "titleText"}) {
      const std::string text = property(node, name);
      if (!text.empty() && kSameInBothLanguages.count(text) == 0)
        found.push_back(file + ": " + node.value("class", "") + " \"" + text + "\"");
    }
  }
  for (const auto& child : node.value("children", nlohmann::json::array())) collectLiterals(child, file, found);
}

TEST(SceneFileTexts, NoSceneFileWritesAWordOfItsOwn) {
  std::vector<std::string> literals;
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(scenesFolder())) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    collectLiterals(readJson(entry.path())["root"], fs::relative(entry.path(), scenesFolder()).string(), literals);
  }
  // A walk that found no scene files would leave the list of words empty and pass. The lower bound
  // rules that out.
  EXPECT_GE(files, 20u);
  EXPECT_TRUE(literals.empty()) << "use a MultilingualLabel / MultilingualButton with a key:\n"
                                << testing::PrintToString(literals);
}

// The colour rule of DialogLook.h, one row per dialog button in the files.
struct ButtonCase {
  // The file is given relative to the scenes folder and without its ending, which the test adds.
  const char* name;
  const char* file;
  const char* selector;
  vesko::ButtonRole role;
};

// Searches depth first for the node whose "block" property carries the selector and returns the
// frame name of its normal picture. It returns an empty string when no node carries the selector.
std::string buttonPictureIn(const nlohmann::json& node, const std::string& selector) {
  for (const auto& p : node.value("properties", nlohmann::json::array())) {
    if (p.value("name", "") == "block" && p["value"].value("selector", "") == selector) {
      // Reading "properties" with [] on a const node needs the key to exist. It does here, since
      // this runs inside a loop over those very properties.
      for (const auto& q : node["properties"])
        if (q.value("name", "") == "normalSpriteFrame") return q["value"].value("frame", "");
    }
  }
  for (const auto& child : node.value("children", nlohmann::json::array())) {
    const std::string found = buttonPictureIn(child, selector);
    if (!found.empty()) return found;
  }
  return "";
}

class DialogButtonColours : public testing::TestWithParam<ButtonCase> {};

TEST_P(DialogButtonColours, FollowTheOneRule) {
  const ButtonCase& row = GetParam();
  const nlohmann::json file = readJson(scenesFolder() / (std::string(row.file) + ".json"));
  EXPECT_EQ(buttonPictureIn(file["root"], row.selector), vesko::buttonPicture(row.role)) << row.file;
}

using Role = vesko::ButtonRole;
// A selector is not unique across dialogs: onNoButtonPressed is in both ExitDialog and
// NotifyDialog, with other buttons around it. Each row therefore names the file as well.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogButtonColours,
    testing::Values(ButtonCase{"ExitQuits", "common/ExitDialog", "onYesButtonPressed", Role::Destructive},
                    ButtonCase{"ExitStays", "common/ExitDialog", "onNoButtonPressed", Role::Neutral},
                    ButtonCase{"RateNow", "common/AppRateDialog", "onRateButtonPressed", Role::Primary},
                    ButtonCase{"RateLater", "common/AppRateDialog", "onRemindButtonPressed", Role::Neutral},
                    ButtonCase{"RateDeclined", "common/AppRateDialog", "onDeclineButtonPressed", Role::Neutral},
                    ButtonCase{"InfoFirst", "common/InfoDialog", "onLeftButtonPressed", Role::Primary},
                    ButtonCase{"InfoSecond", "common/InfoDialog", "onRightButtonPressed", Role::Neutral},
                    ButtonCase{"MiniFirst", "common/InfoMiniDialog", "onLeftButtonPressed", Role::Primary},
                    ButtonCase{"MiniSecond", "common/InfoMiniDialog", "onRightButtonPressed", Role::Neutral},
                    ButtonCase{"UpdateNow", "common/NotifyDialog", "onTryButtonPressed", Role::Primary},
                    ButtonCase{"UpdateLater", "common/NotifyDialog", "onNoButtonPressed", Role::Neutral},
                    ButtonCase{"BettingPlays", "common/BettingDialog", "onPlayButtonPressed", Role::Primary},
                    ButtonCase{"DailyTakes", "common/DailyRewardDialog", "onButtonGetRewardPressed", Role::Primary},
                    ButtonCase{"DailyVideo", "common/DailyRewardDialog", "onButtonFreeChipPressed", Role::Reward},
                    ButtonCase{"MoneyTakes", "common/MoneyDialog", "onPlayButtonPressed", Role::Primary},
                    ButtonCase{"MoneyVideo", "common/MoneyDialog", "onWatchAdsButtonPressed", Role::Reward},
                    ButtonCase{"MoneyAdsVideo", "common/MoneyAdsDialog", "onWatchAdsButtonPressed", Role::Reward},
                    ButtonCase{"MenuSettings", "common/ExpandedMenu", "onButtonSettingsPressed", Role::Choice},
                    ButtonCase{"MenuRating", "common/ExpandedMenu", "onButtonRatingPressed", Role::Choice},
                    ButtonCase{"SettingsLanguage", "settings-dialog/SettingsDialog", "onToggleLanguageButtonPressed",
                               Role::Choice}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- screens as drawn ----------------------------------------------------------------

struct Shown {
  std::string where;  // class and text, for messages
  // Not owned: valid only while the screen it was collected from is held by the test.
  platform::Node* node;
  std::string text;
  const vesko::MultilingualDelegate* multilingual;  // null for a plain text
};

// Every visible label and button title under `node` (every one with `hiddenToo`), the
// scroll views' pages included.
void collectShown(platform::Node* node, std::vector<Shown>& found, bool hiddenToo = false) {
  // A hidden node ends the walk for its whole subtree, since nothing below it can be seen, even
  // children that are themselves marked visible.
  if (!node->isVisible() && !hiddenToo) return;
  // The second cast looks sideways from the node to its multilingual side and gives null for a
  // plain widget. That null is what later sorts texts into keyed and plain.
  if (auto* button = dynamic_cast<platform::ui::Button*>(node)) {
    found.push_back({"button", node, button->getTitleText(), dynamic_cast<vesko::MultilingualDelegate*>(node)});
  } else if (auto* text = dynamic_cast<platform::ui::Text*>(node)) {
    found.push_back({"text", node, text->getString(), dynamic_cast<vesko::MultilingualDelegate*>(node)});
  }
  // The list is a copy, so that a scroll view's inner container can be added to the walk without
  // touching the node's own children.
  std::vector<platform::Node*> children(node->getChildren().begin(), node->getChildren().end());
  if (auto* scroll = dynamic_cast<platform::ui::ScrollView*>(node)) children.push_back(scroll->getInnerContainer());
  for (platform::Node* child : children) collectShown(child, found, hiddenToo);
}

// The same walk for pictures: hidden subtrees are left out and a parent comes before its children.
void collectSprites(platform::Node* node, std::vector<platform::Sprite*>& found) {
  if (!node->isVisible()) return;
  if (auto* sprite = dynamic_cast<platform::Sprite*>(node)) found.push_back(sprite);
  std::vector<platform::Node*> children(node->getChildren().begin(), node->getChildren().end());
  if (auto* scroll = dynamic_cast<platform::ui::ScrollView*>(node)) children.push_back(scroll->getInnerContainer());
  for (platform::Node* child : children) collectSprites(child, found);
}

// Numbers and amounts ("1.000", "+10K", "±0", "03:00:00"), the opponents' names and the
// names of games (a promotion names another game) are the same in both languages; any
// other plain text is a word the tables do not hold.
bool readsTheSameInBothLanguages(const std::string& text) {
  // An optional sign, one digit, then digits and separators, then at most one unit letter: "+10K"
  // matches as +, 1, 0, K, while a lone "-" fails for want of a digit. The signs are alternatives
  // and not a bracket set because ± takes two bytes in UTF-8 and a bracket set would match just
  // one of them.
  static const std::regex amount(R"(^(\+|-|±)?[0-9][0-9.,:]*[KMB]?$)");
  static const std::set<std::string> kGameNames{"Vesko"};
  // An empty text is accepted, as there is nothing to read in it.
  if (text.empty() || std::regex_match(text, amount) || kGameNames.count(text) != 0) return true;
  for (std::uint64_t i = 0; i < vesko::get_built_in_player_count(); ++i)
    if (text == vesko::get_built_in_player_name(i)) return true;
  return false;
}

// Each case is a position in the screen registry plus the language to start in.
class LanguagesOnScreen : public ScreenFixture, public testing::WithParamInterface<std::tuple<std::size_t, Language>> {
 protected:
  const ScreenEntry& entry() const { return screenRegistry().at(std::get<0>(GetParam())); }
  Language language() const { return std::get<1>(GetParam()); }

  // Opens the screen on a cleared stage and lets it run in steps of 0.05 seconds: 200 steps, or 10
  // seconds, for a scene and 40 steps, or 2 seconds, for the rest. Null comes back when the loader
  // fails, and the caller must check for it.
  platform::RefPtr<platform::Node> openAndShow() {
    freshStage();
    platform::RefPtr<platform::Node> node(entry().open());
    if (node.get() == nullptr) return node;
    showScreen(entry().kind, node.get());
    // A table is looked at once its cards are dealt and the first turns are played.
    for (int i = 0; i < (entry().kind == ScreenEntry::Kind::Scene ? 200 : 40); ++i) step(0.05f);
    return node;
  }

  // Checks every text and worded picture under `root` against `shownIn`.
  void expectEverythingIn(platform::Node* root, Language shownIn) {
    // Adds the scene file and language to each failure below, since the same checks run twice per
    // test.
    SCOPED_TRACE(entry().sceneFile + " in " + code(shownIn));
    LanguageSwitcher* texts = LanguageSwitcher::getInstance();
    std::vector<Shown> shown;
    collectShown(root, shown);
    for (const Shown& item : shown) {
      if (item.multilingual == nullptr) {
        // The person's own plate is a plain text (the opponents' plates show names) that
        // must still read "You" in the language shown, also after a switch at the table.
        const bool ownPlate = item.text == texts->getText(shownIn, vesko::text_key::kTableYou);
        EXPECT_TRUE(ownPlate || readsTheSameInBothLanguages(item.text))
            << item.where << " shows \"" << item.text << "\"";
        continue;
      }
      const std::string& key = item.multilingual->getKey();
      // An ASSERT here leaves only this helper. The remaining checks of this pass are skipped, but
      // the test still goes on to switch the language and check again.
      ASSERT_NE(key, LanguageSwitcher::NullKey) << item.where << " \"" << item.text << "\" has no key";
      EXPECT_TRUE(texts->hasText(shownIn, key)) << key;
      EXPECT_EQ(item.multilingual->getLanguage(), shownIn) << key;
      // The expected text is built with the label's own arguments, so a sentence with a number
      // filled in is compared whole and not as a bare pattern.
      EXPECT_EQ(item.text, texts->getText(shownIn, key, item.multilingual->getArguments())) << key;
    }
    std::vector<platform::Sprite*> sprites;
    collectSprites(root, sprites);
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    for (platform::Sprite* sprite : sprites) {
      // The check is negative: no sprite may show the other language's frame of a known picture.
      // Sprites that show none of these pictures pass, so plain artwork needs no list of
      // exceptions.
      for (const auto* pictures : {&vesko::wordedPictures(), &vesko::cardPictures()}) {
        for (const std::string& picture : *pictures) {
          EXPECT_FALSE(
              sprite->isFrameDisplayed(frames.getSpriteFrameByName(vesko::wordedFrameName(picture, other(shownIn)))))
              << picture << " is shown in the other language";
        }
      }
    }
    // A button's pictures (the settings dialog's card previews show card pictures).
    for (const Shown& item : shown) {
      auto* button = dynamic_cast<platform::ui::Button*>(item.node);
      if (button == nullptr) continue;
      for (const platform::Scale9Sprite* look : {button->getRendererNormal(), button->getRendererClicked()}) {
        // A look without a frame has to be skipped: its null would equal the null of a picture
        // missing from the cache and fail as if the wrong language were shown.
        if (look == nullptr || look->getSpriteFrame() == nullptr) continue;
        for (const std::string& picture : vesko::cardPictures())
          EXPECT_NE(look->getSpriteFrame(),
                    frames.getSpriteFrameByName(vesko::wordedFrameName(picture, other(shownIn))))
              << "a button shows " << picture << " in the other language";
      }
    }
  }
};

TEST_P(LanguagesOnScreen, EveryTextAndPictureIsInTheChosenLanguageAndFollowsASwitch) {
  // The language is set before the screen opens, so the first pass tests loading in that language.
  // The later change happens with the screen still up and tests relabelling.
  LanguageSwitcher::getInstance()->changeLanguage(language());
  platform::RefPtr<platform::Node> node = openAndShow();
  ASSERT_NE(node.get(), nullptr);
  expectEverythingIn(node.get(), language());
  LanguageSwitcher::getInstance()->changeLanguage(other(language()));
  expectEverythingIn(node.get(), other(language()));
}

// Pairs each registry position with both languages, so a screen added to the registry is covered
// without a change here.
INSTANTIATE_TEST_SUITE_P(AllScreens, LanguagesOnScreen,
                         testing::Combine(testing::Range<std::size_t>(0, screenRegistry().size()),
                                          testing::Values(Language::Vietnamese, Language::English)),
                         [](const auto& info) {
                           std::string name = screenRegistry().at(std::get<0>(info.param)).sceneFile;
                           for (char& c : name) {
                             // Scene files contain slashes, which test names may not:
                             // "common/ExitDialog" in Vietnamese becomes common_ExitDialog_vi. The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name + "_" + code(std::get<1>(info.param));
                         });

// ---- what the shell's screens say ----------------------------------------------------

class ScreenWords : public ScreenFixture {
 protected:
  // Opens one screen by its scene file, shows it if it is a dialog and lets it settle. Each call
  // clears the stage first, so results from an earlier screen should be copied out before the next
  // is opened. An unknown file gives a null pointer.
  platform::RefPtr<platform::Node> open(const std::string& file) {
    freshStage();
    for (const ScreenEntry& row : screenRegistry()) {
      if (row.sceneFile != file) continue;
      platform::RefPtr<platform::Node> node(row.open());
      if (auto* dialog = dynamic_cast<uvo::dialog::Dialog*>(node.get())) dialog->show();
      settle();
      return node;
    }
    return {};
  }
  static std::vector<Shown> texts(platform::Node* root, bool hiddenToo = false) {
    std::vector<Shown> shown;
    collectShown(root, shown, hiddenToo);
    return shown;
  }
  // Returns a copy of the first match in walk order. Its text is a snapshot, while its node
  // pointer still leads to the live widget.
  static std::optional<Shown> withKey(const std::vector<Shown>& shown, const std::string& key) {
    for (const Shown& item : shown)
      if (item.multilingual && item.multilingual->getKey() == key) return item;
    return std::nullopt;
  }
};

// The words between “ and ” in a text.
std::set<std::string> quoted(const std::string& text) {
  // Collected as a set, so a name quoted twice counts once. The capture group leaves the quotation
  // marks out: “A” or “B” gives A and B.
  std::set<std::string> words;
  static const std::regex pattern("“([^”]+)”");
  for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) words.insert((*m)[1]);
  return words;
}

TEST_F(ScreenWords, TheTutorialNamesExactlyTheButtonsAtTheTable) {
  for (Language language : {Language::Vietnamese, Language::English}) {
    SCOPED_TRACE(code(language));
    LanguageSwitcher::getInstance()->changeLanguage(language);
    platform::RefPtr<platform::Node> seat = open("game-scene/UserPlayer");
    ASSERT_NE(seat.get(), nullptr);
    std::set<std::string> buttons;
    for (const Shown& item : texts(seat.get(), true))  // shown one turn or another
      if (item.where == "button" && item.multilingual) buttons.insert(item.text);
    // Checked before the comparison so that a seat with too few or too many buttons is reported as
    // such and not as a mistake in the tutorial.
    ASSERT_EQ(buttons.size(), 3u) << testing::PrintToString(buttons);  // play, take, pass
    platform::RefPtr<platform::Node> tutorial = open("common/TutorialDialog");
    const std::optional<Shown> turn = withKey(texts(tutorial.get()), "tutorial_page_turn_text");
    ASSERT_TRUE(turn.has_value());
    // Set equality works both ways: the tutorial may neither leave out a button of the seat nor
    // name one the seat does not have.
    EXPECT_EQ(quoted(turn->text), buttons) << turn->text;
    EXPECT_TRUE(withKey(texts(tutorial.get()), "tutorial_page_take_text").has_value()) << "the seat rule has its page";
  }
}

TEST_F(ScreenWords, APictureWithWordsFollowsTheLanguageWhileShown) {
  platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
  auto shows = [&frames](platform::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(frames.getSpriteFrameByName(frame));
  };
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  // Other followers may already be registered, so the test counts from this baseline and not from
  // zero.
  const std::size_t before = switcher->delegateCount();
  {
    platform::RefPtr<platform::Sprite> badge(platform::Sprite::create());
    ASSERT_TRUE(vesko::showWordedFrame(badge.get(), "Thang.png"));
    EXPECT_TRUE(shows(badge.get(), "Thang-vi.png"));
    switcher->changeLanguage(Language::English);
    EXPECT_TRUE(shows(badge.get(), "Thang-en.png"));
    // The sprite's follower must now hold the new picture: with the old one, the next switch would
    // bring back Thang-vi.png.
    ASSERT_TRUE(vesko::showWordedFrame(badge.get(), "Thua.png"));  // the same sprite, another picture
    switcher->changeLanguage(Language::Vietnamese);
    EXPECT_TRUE(shows(badge.get(), "Thua-vi.png"));
    EXPECT_EQ(switcher->delegateCount(), before + 1) << "one follower per sprite";
    EXPECT_FALSE(vesko::showWordedFrame(badge.get(), "no-such-picture.png"));
    EXPECT_TRUE(shows(badge.get(), "Thua-vi.png")) << "a missing picture leaves the sprite as it was";
  }
  // A created sprite is also held by the autorelease pool, so leaving the block does not destroy
  // it yet. Its follower is gone only once the pool is cleared.
  platform::AutoreleasePool::getInstance().clear();
  EXPECT_EQ(switcher->delegateCount(), before) << "the follower goes with its sprite";
  // Looks up each worded picture in both languages, so a picture drawn for just one of them fails
  // here by name.
  for (const std::string& picture : vesko::wordedPictures()) {
    for (Language language : {Language::Vietnamese, Language::English})
      EXPECT_NE(frames.getSpriteFrameByName(vesko::wordedFrameName(picture, language)), nullptr)
          << vesko::wordedFrameName(picture, language) << " is not drawn";
  }
}

// followLanguage: the owner hears of each later switch, through one follower however
// often it is asked, and nothing once the owner is gone.
TEST_F(ScreenWords, ALanguageFollowerTellsItsOwnerUntilTheOwnerIsGone) {
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  const std::size_t before = switcher->delegateCount();
  std::vector<Language> heard;
  platform::RefPtr<platform::Node> follower;
  {
    platform::RefPtr<platform::Node> owner(platform::Node::create());
    // This first callback notes Vietnamese whatever it is told. If it were still in use after the
    // second call, the switch to English would show up as a wrong entry.
    vesko::followLanguage(owner.get(), [&heard](Language) { heard.push_back(Language::Vietnamese); });
    vesko::followLanguage(owner.get(), [&heard](Language language) { heard.push_back(language); });
    EXPECT_EQ(switcher->delegateCount(), before + 1) << "one follower per owner";
    switcher->changeLanguage(Language::English);
    switcher->changeLanguage(Language::Vietnamese);
    EXPECT_EQ(heard, (std::vector<Language>{Language::English, Language::Vietnamese})) << "the second call's";
    ASSERT_EQ(owner->getChildren().size(), 1u);
    // The follower is a child of its owner. Holding it here keeps it alive and registered after
    // the owner is destroyed, which is the case under test.
    follower = owner->getChildren().front();  // held past its owner, as the autorelease pool may
  }
  platform::AutoreleasePool::getInstance().clear();
  // The switch reaches a follower without an owner. It must not run the callback, so the list
  // stays at two entries.
  switcher->changeLanguage(Language::English);
  EXPECT_EQ(heard.size(), 2u) << "an owner that is gone hears nothing";
  // Dropping the last hold destroys the follower, and with it its place among the switcher's
  // delegates.
  follower = nullptr;
  EXPECT_EQ(switcher->delegateCount(), before);
}

// Counts the sprites under `root` showing a card front of the face in the language.
std::size_t cardFrontsShown(platform::Node* root, std::uint64_t face, Language language) {
  // Compares each visible sprite with the 28 fronts of one face and language, 7 pieces in 4
  // colours. A match adds 1, as the true result counts as a number, so a sprite showing one front
  // counts once.
  std::vector<platform::Sprite*> sprites;
  collectSprites(root, sprites);
  platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
  std::size_t shown = 0;
  for (platform::Sprite* sprite : sprites) {
    for (unsigned piece = 0; piece < 7; ++piece)
      for (unsigned colour = 0; colour < 4; ++colour)
        shown += sprite->isFrameDisplayed(frames.getSpriteFrameByName(
            vesko::wordedFrameName(vesko::cardFrontPicture(piece, colour, face), language)));
  }
  return shown;
}

TEST_F(ScreenWords, TheTutorialsCardsWearTheChosenFaceInTheLanguageOnScreen) {
  struct Case {
    const char* name;
    std::uint64_t face;
    Language language;
  };
  const Case cases[] = {{"classic_vi", 0, Language::Vietnamese},
                        {"classic_en", 0, Language::English},
                        {"normal_vi", 1, Language::Vietnamese},
                        {"normal_en", 1, Language::English}};
  // Each row sets face and language before opening, so the tutorial's pages are built with them.
  // With two faces, 1 - face is the other one.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    uvo::set<uvo::setting::CardFrontStyle>(row.face);
    LanguageSwitcher::getInstance()->changeLanguage(row.language);
    platform::RefPtr<platform::Node> node = open("common/TutorialDialog");
    auto* tutorial = dynamic_cast<vesko::TutorialDialog*>(node.get());
    ASSERT_NE(tutorial, nullptr);
    platform::Node* pages = tutorial->getPages();
    // Together with the three zero counts below, this covers the four mixes of face and language:
    // cards must be found in the chosen mix and nowhere else.
    EXPECT_GE(cardFrontsShown(pages, row.face, row.language), 20u);
    EXPECT_EQ(cardFrontsShown(pages, 1 - row.face, row.language), 0u) << "the other face";
    EXPECT_EQ(cardFrontsShown(pages, row.face, other(row.language)), 0u) << "the other language";
    EXPECT_EQ(cardFrontsShown(pages, 1 - row.face, other(row.language)), 0u);
    // The same cards change with the language.
    const std::size_t before = cardFrontsShown(pages, row.face, row.language);
    LanguageSwitcher::getInstance()->changeLanguage(other(row.language));
    // The count must equal the one before the switch: a card that kept its old language or lost
    // its picture would lower it.
    EXPECT_EQ(cardFrontsShown(pages, row.face, other(row.language)), before);
    EXPECT_EQ(cardFrontsShown(pages, row.face, row.language), 0u);
  }
}

// The settings dialog previews the chosen face and back in the language on screen and
// changes them with its own language button.
TEST_F(ScreenWords, TheSettingsCardPreviewsFollowTheStylesAndTheLanguage) {
  platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
  auto shows = [&frames](platform::ui::Button* button, const std::string& picture, Language language) {
    // A missing picture must answer false here. Otherwise a button without a frame would match it,
    // null against null.
    const platform::SpriteFrame* frame = frames.getSpriteFrameByName(vesko::wordedFrameName(picture, language));
    return frame != nullptr && button->getRendererNormal()->getSpriteFrame() == frame &&
           button->getRendererClicked()->getSpriteFrame() == frame;
  };
  for (std::uint64_t style : {0u, 1u}) {
    SCOPED_TRACE(style);
    uvo::set<uvo::setting::CardFrontStyle>(style);
    uvo::set<uvo::setting::CardBackStyle>(style);
    // Each round starts from a known language, because the checks after each press depend on which
    // one the button switches to.
    LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
    platform::RefPtr<platform::Node> node = open("settings-dialog/SettingsDialog");
    auto* settings = dynamic_cast<vesko::SettingsDialog*>(node.get());
    ASSERT_NE(settings, nullptr);
    platform::ui::Button* front = settings->getCardFrontButton();
    platform::ui::Button* back = settings->getCardBackButton();
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    // The preview is expected to show piece 0 in colour 0 of the chosen face.
    const std::string face = vesko::cardFrontPicture(0, 0, style);
    EXPECT_TRUE(shows(front, face, Language::Vietnamese));
    EXPECT_TRUE(shows(back, vesko::cardBackPicture(style), Language::Vietnamese));
    settings->onToggleLanguageButtonPressed();
    EXPECT_TRUE(shows(front, face, Language::English)) << "pressed or not";
    EXPECT_TRUE(shows(back, vesko::cardBackPicture(style), Language::English));
    // Changing the face while English is on must give the new face in English. Switching the
    // language next shows that the preview follows the new face, 1 - style, and not the one it
    // opened with.
    settings->onChangeCardFrontStyleButtonPressed();
    EXPECT_TRUE(shows(front, vesko::cardFrontPicture(0, 0, 1 - style), Language::English));
    settings->onToggleLanguageButtonPressed();
    EXPECT_TRUE(shows(front, vesko::cardFrontPicture(0, 0, 1 - style), Language::Vietnamese));
  }
}

TEST_F(ScreenWords, TheHonestOpponentsSwitchSaysWhatTheOpponentsSee) {
  platform::RefPtr<platform::Node> node = open("settings-dialog/SettingsDialog");
  auto* settings = dynamic_cast<vesko::SettingsDialog*>(node.get());
  ASSERT_NE(settings, nullptr);
  ASSERT_FALSE(uvo::get<uvo::setting::FairOpponents>());  // off by default
  const char* kOff = "settings_dialog_fair_off_hint";
  const char* kOn = "settings_dialog_fair_on_hint";
  std::optional<Shown> hint = withKey(texts(settings), kOff);
  ASSERT_TRUE(hint.has_value());
  // The sentence is written out here and not fetched by key, so swapping the two hints in the text
  // tables would fail the test.
  EXPECT_EQ(hint->text, "Đối thủ thấy bài của mọi người");
  settings->onToggleFairOpponentsButtonPressed();
  hint = withKey(texts(settings), kOn);
  ASSERT_TRUE(hint.has_value()) << "the line follows the switch";
  EXPECT_EQ(hint->text, "Đối thủ chỉ thấy bài của mình");
  LanguageSwitcher::getInstance()->changeLanguage(Language::English);
  // Read from the live label through the node, since hint->text was copied before the switch to
  // English. The dialog held in node keeps that label alive.
  EXPECT_EQ(static_cast<vesko::MultilingualLabel*>(hint->node)->getText(), "Opponents see only their own cards");
  settings->onToggleFairOpponentsButtonPressed();
  // Looked up afresh by the other key, which shows that the line goes back when the switch is
  // turned off.
  EXPECT_TRUE(withKey(texts(settings), kOff).has_value());
}

}  // namespace
}  // namespace vesko_test
