/*
 * Exercises how scene text becomes live screens, then how ButtonEx behaves under touch. In the
 * loading half, sceneWith builds JSON, a loader is chosen by class name, and named members and
 * selectors are tied to the root through the rows of its SceneBinding, with gaps reported when
 * loading ends. The naming helpers and row macros behind the binding are also checked alone. The
 * button half needs no scene text and drives one button with touches and stepped time. Search
 * paths, caches and dialogs are shared between tests, so they are restored or cleared afterwards.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/Platform.h"
#include "platform/files/FileLayer.h"
#include "platform/reader/SceneReader.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform-scene/EngineFixture.h"
#include "tests/platform-services/TempFolder.h"
#include "uvo/dialog/Dialog.h"
#include "uvo/dialog/DialogManager.h"
#include "uvo/loaders/GenericLoader.h"
#include "uvo/loaders/ScreenBinding.h"
#include "uvo/loaders/ScreenReader.h"
#include "uvo/loaders/SceneOpening.h"
#include "uvo/loaders/UiWidgetCallback.h"
#include "uvo/shaders/Scale9SpriteWithHsv.h"
#include "uvo/shaders/ShaderManager.h"
#include "uvo/utils/StringUtils.h"
#include "uvo/widgets/ButtonEx.h"

namespace vesko_test {
namespace {

using namespace uvo;

using platform::Node;
using platform::Ref;
namespace ui = platform::ui;

// A screen as the game writes them: its root is itself, members and handlers
// declared once as data; missing ones reported when loading ends.
class SampleScreen : public ui::Widget, public SceneBound {
 public:
  static SampleScreen* create() { return platform::createInitialised<SampleScreen>(); }

  const SceneBinding& sceneBinding() const override {
    // Scene names come from the identifiers, so playButton_ is filled by the member playButton.
    // The numbered row joins prefix, index and suffix into level0Button and level1Button, taking
    // its range from the array. The numbered handler answers onLevel0Pressed and onLevel1Pressed
    // in the same way and passes on the number found in the selector.
    UVO_SCENE_BINDING(
        SampleScreen, UVO_MEMBERS(playButton_, moneyLabel_),
        B::numbered("level", "Button", &SampleScreen::levelButtons_), B::optional("hint", &SampleScreen::hint_),
        UVO_HANDLERS(onPlayButtonPressed),
        B::numberedHandler("onLevel", "Pressed", 2, [](SampleScreen& s, std::size_t n) { s.levels.push_back(n); }),
        B::touchHandler("onSlide", [](SampleScreen& s, Ref*, ui::Widget::TouchEventType type) {
          s.slides.push_back(static_cast<int>(type));
        }));
  }
  void onPlayButtonPressed() { ++plays; }
  void onSceneLoaded() override { ++loadedCalls; }
  const SceneBinding& bindingForTest() const { return sceneBinding(); }

  detail::ButtonEx* playButton_ = nullptr;
  ui::Text* moneyLabel_ = nullptr;
  // The array length decides how many numbered members the scene must supply; a third element
  // would make level2Button required as well.
  std::array<ui::Button*, 2> levelButtons_{};
  ui::Text* hint_ = nullptr;
  int plays = 0;
  int loadedCalls = 0;
  std::vector<std::size_t> levels;
  std::vector<int> slides;
};

// The children are pasted in as they stand, so several must already be joined by commas; an empty
// string gives a root without children. The root gets the same 480 by 320 size that the reader is
// given.
std::string sceneWith(const std::string& children, const std::string& rootClass = "SampleScreen") {
  return R"({"format": "vesko-scene", "root": {"class": ")" + rootClass +
         R"(", "properties": [{"name": "contentSize", "kind": "size", "value": {"width": 480, "height": 320}}],
             "children": [)" +
         children + "]}}";
}

// Both the member and the selector name the root as their target, which is how they reach the
// SampleScreen above. The button has a fixed 100 by 40 size, so a tap near its corner lands on it
// without a picture being loaded.
const std::string kPlayButton = R"({"class": "ButtonEx", "member": {"name": "playButton", "target": "root"},
    "properties": [{"name": "name", "kind": "string", "value": "play"},
      {"name": "ignoreContentAdaptWithSize", "kind": "check", "value": false},
      {"name": "contentSize", "kind": "size", "value": {"width": 100, "height": 40}},
      {"name": "block", "kind": "block", "value": {"selector": "onPlayButtonPressed", "target": "root"}}]})";
const std::string kMoneyLabel = R"({"class": "UIText", "member": {"name": "moneyLabel", "target": "root"}})";
const std::string kLevels = R"({"class": "UIButton", "member": {"name": "level0Button", "target": "root"}},
    {"class": "UIButton", "member": {"name": "level1Button", "target": "root"}})";

// A second, unrelated class, used to try to claim a scene class name that already belongs to
// SampleScreen.
class SampleLayoutForName : public ui::Layout {
 public:
  static SampleLayoutForName* create() { return platform::createInitialised<SampleLayoutForName>(); }
};

// Gives each test its own loader library in which the scene class name SampleScreen creates a
// SampleScreen. Tests add further classes to that library without affecting the next test.
class LoaderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    library_ = createToolkitLoaderLibrary();
    library_->registerNodeLoader("SampleScreen", SceneLoaderFor<SampleScreen>::loader());
  }
  void TearDown() override {
    // The library and the dialogs are let go before the base class takes the engine down.
    library_ = nullptr;
    dialog::DialogManager::destroyInstance();
    EngineFixture::TearDown();
  }
  // Parses the text and attaches the resulting root to the running scene. The reader ends with
  // this function, so it is the scene that keeps the returned node alive, and being in the scene
  // is also what lets taps reach it. Null is returned when nothing could be read.
  Node* read(const std::string& text) {
    platform::RefPtr<platform::SceneReader> reader(platform::SceneReader::create(library_.get()));
    Node* root = reader->readNodeGraphFromText(text, "test", nullptr, {480.0f, 320.0f});
    if (root) scene_->addChild(root);
    return root;
  }
  platform::RefPtr<platform::NodeLoaderLibrary> library_;
  TempFolder folder_;
};

// Adds nothing to its base, so what it can read from a scene depends on the loader chosen for its
// kind.
class SampleLayout : public ui::Layout {
 public:
  static SampleLayout* create() { return platform::createInitialised<SampleLayout>(); }
};
class SampleSprite : public platform::Sprite {
 public:
  static SampleSprite* create() { return platform::createInitialised<SampleSprite>(); }
};

TEST_F(LoaderTest, GameClassesReadTheirPropertiesWithTheLoaderOfTheirKind) {
  // The loader base is worked out at compile time from what a class derives from, with the closest
  // kind winning: SampleLayout is also a widget but gets the layout loader, while SampleScreen is
  // a plain widget and gets the widget loader. A wrong choice stops the build here.
  static_assert(std::is_same_v<LoaderBaseFor<detail::ButtonEx>, UiButtonLoader>);
  static_assert(std::is_same_v<LoaderBaseFor<ui::Text>, UiTextLoader>);
  static_assert(std::is_same_v<LoaderBaseFor<ui::ScrollView>, UiScrollViewLoader>);
  static_assert(std::is_same_v<LoaderBaseFor<SampleLayout>, UiLayoutLoader>);
  static_assert(std::is_same_v<LoaderBaseFor<SampleScreen>, UiWidgetLoader>);
  static_assert(std::is_same_v<LoaderBaseFor<SampleSprite>, SpriteV3Loader>);
  static_assert(std::is_same_v<LoaderBaseFor<Node>, NodeV3Loader>);
  library_->registerNodeLoader("SampleLayout", SceneLoaderFor<SampleLayout>::loader());
  // The root is a SampleScreen whose required members are not in this scene, so loading reports
  // them; the capture collects those lines.
  platform::LogCapture quiet;
  Node* root = read(sceneWith(R"({"class": "SampleLayout", "properties": [
      {"name": "backgroundColor", "kind": "colour", "value": [1, 2, 3]}]})"));
  ASSERT_NE(root, nullptr);
  auto* layout = dynamic_cast<SampleLayout*>(root->getChildren().at(0));
  ASSERT_NE(layout, nullptr);
  // The colour arrives only if the layout loader handled the property, since the class itself has
  // no code for it.
  EXPECT_EQ(layout->getBackGroundColor(), platform::Color3B(1, 2, 3));
}

TEST_F(LoaderTest, MembersAndSelectorsBindByName) {
  platform::LogCapture log;
  auto* screen = dynamic_cast<SampleScreen*>(read(sceneWith(kPlayButton + "," + kMoneyLabel + "," + kLevels)));
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen->playButton_, nullptr);
  EXPECT_NE(screen->moneyLabel_, nullptr);
  EXPECT_NE(screen->levelButtons_[1], nullptr);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 0u);
  // The point is one unit inside the button's own corner, converted to world space because touches
  // are given there. The tap covers the whole path from the selector in the text to the method on
  // the screen.
  tap(screen->playButton_->convertToWorldSpace({1.0f, 1.0f}));
  EXPECT_EQ(screen->plays, 1);
}

// A scene file with one member missing and one of the wrong kind: each logs the
// assertion line of its binding, the members stay empty, loading goes on.
TEST_F(LoaderTest, MissingOrWrongKindMemberLogsItsLineAndLoadingGoesOn) {
  // The name matches a binding row but the class does not: moneyLabel_ is a ui::Text and this is a
  // bare widget.
  const std::string wrongKind = R"({"class": "UIWidget", "member": {"name": "moneyLabel", "target": "root"}})";
  platform::LogCapture log;
  auto* screen = dynamic_cast<SampleScreen*>(
      read(sceneWith(kPlayButton + "," + wrongKind + "," +
                     R"({"class": "UIButton", "member": {"name": "level0Button", "target": "root"}})")));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->moneyLabel_, nullptr);
  EXPECT_EQ(screen->levelButtons_[1], nullptr);
  EXPECT_NE(screen->playButton_, nullptr);
  std::vector<std::string> assertions;
  for (const auto& line : log.lines()) {
    // Other lines may be logged during the load, so the count below is taken over assertion lines
    // alone.
    if (line.tag == platform::kAssertTag) assertions.push_back(line.message);
  }
  // The wrong kind at its binding; then both empty members when loading ends.
  ASSERT_EQ(assertions.size(), 3u);
  // The location names the source holding the binding, here this test, and the function part tells
  // the two moments apart: onAssignMember while a member is being bound, onNodeLoaded for the
  // check at the end.
  EXPECT_NE(assertions[0].find("tests/uvo/LoaderTest.cpp function:onAssignMember line:"), std::string::npos)
      << assertions[0];
  EXPECT_NE(assertions[1].find("function:onNodeLoaded"), std::string::npos) << assertions[1];
  EXPECT_TRUE(log.contains("member \"level1Button\" is empty"));
  EXPECT_TRUE(log.contains("member \"moneyLabel\" is empty"));
}

TEST_F(LoaderTest, UnknownSelectorLeavesNoClickListenerAndTouchSelectorsGetEveryPhase) {
  platform::LogCapture quiet;  // the members are not the point here
  // The first selector matches no handler row of SampleScreen, and the second matches the touch
  // handler row.
  auto* screen = dynamic_cast<SampleScreen*>(read(sceneWith(R"(
    {"class": "UIButton", "properties": [{"name": "name", "kind": "string", "value": "stray"},
      {"name": "block", "kind": "block", "value": {"selector": "onNothingPressed", "target": "root"}}]},
    {"class": "UIButton", "properties": [{"name": "name", "kind": "string", "value": "slider"},
      {"name": "block", "kind": "block", "value": {"selector": "onSlide", "target": "root"}}]})")));
  ASSERT_NE(screen, nullptr);
  auto* stray = screen->getChildByName<ui::Button>("stray");
  auto* slider = screen->getChildByName<ui::Button>("slider");
  // An unmatched selector must leave both listener slots empty, so pressing the button does
  // nothing instead of calling an empty function.
  EXPECT_FALSE(stray->getClickEventListener());
  EXPECT_FALSE(stray->getTouchEventListener());
  ASSERT_TRUE(slider->getTouchEventListener());
  EXPECT_FALSE(slider->getClickEventListener());
  // UiWidgetCallback is shared by all widgets, so it must hold no touch callback once the slider
  // has been loaded.
  EXPECT_FALSE(detail::UiWidgetCallback::getInstance()->getActiveTouchCallback());
  // The listener is called directly with a phase other than a finished press. Moved has the value
  // 1, which is what the handler records.
  slider->getTouchEventListener()(slider, ui::Widget::TouchEventType::Moved);
  EXPECT_EQ(screen->slides, std::vector<int>{1});
}

TEST_F(LoaderTest, NumberedRowsBindTheirOwnNumbersAndOptionalMembersMayBeLeftOut) {
  // The numbers are crossed on purpose: the button bound as level 0 carries the selector for level
  // 1, so the recorded number shows which of the two is used.
  const std::string levels = R"({"class": "UIButton", "member": {"name": "level0Button", "target": "root"},
      "properties": [{"name": "block", "kind": "block", "value": {"selector": "onLevel1Pressed", "target": "root"}}]},
    {"class": "UIButton", "member": {"name": "level1Button", "target": "root"}})";
  platform::LogCapture log;
  auto* screen = dynamic_cast<SampleScreen*>(read(sceneWith(kPlayButton + "," + kMoneyLabel + "," + levels)));
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen->levelButtons_[0], nullptr);
  EXPECT_NE(screen->levelButtons_[1], nullptr);
  EXPECT_EQ(screen->hint_, nullptr);
  // The hint is missing as well, yet no error is logged, because its row is optional.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 0u) << testing::PrintToString(log.messages());
  // The hook runs once for the whole scene and not once for each bound member.
  EXPECT_EQ(screen->loadedCalls, 1);
  screen->levelButtons_[0]->getClickEventListener()(screen->levelButtons_[0]);
  // The handler receives 1 from onLevel1Pressed, not the 0 of the button's own member name.
  EXPECT_EQ(screen->levels, std::vector<std::size_t>{1});
}

TEST_F(LoaderTest, AReportNamesTheClassTheMemberAndTheBindingsSource) {
  platform::LogCapture log;
  // With moneyLabel_ as the one required member left out, the report can be checked in full:
  // class, source and member.
  read(sceneWith(kPlayButton + "," + kLevels));
  EXPECT_TRUE(log.contains("SampleScreen (tests/uvo/LoaderTest.cpp): scene file member \"moneyLabel\" is empty"))
      << testing::PrintToString(log.messages());
}

TEST(SceneNames, AMembersSceneNameIsItsIdentifierWithoutUnderscores) {
  struct Case {
    const char* identifier;
    const char* name;
  };
  // Underscores are removed wherever they stand, and letter case is left alone, so money_label_
  // becomes moneylabel and not moneyLabel.
  const Case cases[] = {{"moneyLabel_", "moneyLabel"},  {"levelButtons_", "levelButtons"},
                        {"_leftAnchor", "leftAnchor"},  {"plain", "plain"},
                        {"money_label_", "moneylabel"}, {"__both__", "both"}};
  for (const Case& c : cases) EXPECT_EQ(sceneNameOf(c.identifier), c.name) << c.identifier;
}

// The rows the identifiers write, in the order written, and the place the binding names.
TEST_F(LoaderTest, TheBindingTakesItsClassSourceAndRowsFromTheIdentifiers) {
  const SceneBinding& binding = SampleScreen::create()->bindingForTest();
  EXPECT_STREQ(binding.className, "SampleScreen");
  EXPECT_NE(std::string(binding.where.file).find("tests/uvo/LoaderTest.cpp"), std::string::npos);
  std::vector<std::string> members;
  // Each row is flattened to its name and a 1 or 0 for required, so one comparison covers order,
  // names and flags. The numbered array stays a single row called level; its buttons are not
  // listed one by one.
  for (const MemberRow& row : binding.members) members.push_back(row.name + "|" + std::to_string(row.required));
  EXPECT_EQ(members, (std::vector<std::string>{"playButton|1", "moneyLabel|1", "level|1", "hint|0"}));
  std::vector<std::string> selectors;
  // A numbered handler is likewise kept under its prefix onLevel, without number or suffix.
  for (const HandlerRow& row : binding.handlers) selectors.push_back(row.selector);
  EXPECT_EQ(selectors, (std::vector<std::string>{"onPlayButtonPressed", "onLevel", "onSlide"}));
}

// A class with no rows yet still has its binding; long lists are written whole.
class EmptyScreen : public SceneBound {
 public:
  // sceneBinding is protected in this class, so the test reaches it through this method.
  const SceneBinding& bindingForTest() const { return sceneBinding(); }

 protected:
  const SceneBinding& sceneBinding() const override { UVO_SCENE_BINDING(EmptyScreen); }
};
// Ignores its argument, so the names passed to it below need not be declared anywhere.
#define LOADER_TEST_ONE(x) 1
TEST(SceneNames, NoRowsAndLongRowListsBothExpand) {
  // The EmptyScreen is a temporary that is gone after this statement, while the binding is still
  // read below. The binding must therefore not be stored inside the screen object.
  const SceneBinding& empty = EmptyScreen().bindingForTest();
  EXPECT_STREQ(empty.className, "EmptyScreen");
  EXPECT_TRUE(empty.members.empty());
  EXPECT_TRUE(empty.handlers.empty());
  // Four runs of ten names turn into forty ones. A row list cut short by the macro would give a
  // smaller array and fail the assertion at compile time.
  constexpr int ones[] = {UVO_FOR_EACH(LOADER_TEST_ONE, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, b0, b1, b2, b3, b4, b5,
                                       b6, b7, b8, b9, c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, d0, d1, d2, d3, d4, d5,
                                       d6, d7, d8, d9)};
  static_assert(std::size(ones) == 40);
}
#undef LOADER_TEST_ONE

TEST(NumberedNames, OnlyTheRowsOwnNumbersMatch) {
  struct Case {
    const char* name;
    int expected;
  };
  // The limit is exclusive, so with 8 the number 7 matches and 8 does not. A leading zero is
  // refused, which leaves one spelling for each number, and prefix and suffix are compared with
  // their case.
  const Case cases[] = {{"level0Button", 0},   {"level7Button", 7},  {"level8Button", -1},
                        {"level07Button", -1}, {"levelButton", -1},  {"levelxButton", -1},
                        {"level3Label", -1},   {"Level3Button", -1}, {"level12Button", -1}};
  for (const Case& c : cases) EXPECT_EQ(numberIn(c.name, "level", "Button", 8), c.expected) << c.name;
  // An empty suffix is allowed; the number then has to run to the end of the name.
  EXPECT_EQ(numberIn("player3", "player", "", 4), 3);
  // The same name was refused above with a limit of 8, so the limit was the reason and not its two
  // digits.
  EXPECT_EQ(numberIn("level12Button", "level", "Button", 13), 12);
}

TEST_F(LoaderTest, AClassNameMeansOneClassInEveryReader) {
  folder_.write("scenes/common/Sample.json", sceneWith(kPlayButton + "," + kMoneyLabel + "," + kLevels));
  platform::FileLayer& files = platform::FileLayer::getInstance();
  // The file layer is shared by the whole process, so its paths are saved here and put back at the
  // end of the test.
  const auto savedPaths = files.getSearchPaths();
  const std::string savedRoot = files.getResourceRoot();
  files.setResourceRoot(folder_.path());
  files.setSearchPaths({"scenes"});
  platform::LogCapture log;
  // This reader is a temporary and is gone after the statement, yet its registration still counts
  // against the next reader. The meaning of a class name is thus kept outside any single reader.
  ScreenReader().add<SampleScreen>("SampleScreen");
  EXPECT_EQ(log.count(platform::LogPriority::Error), 0u);
  // Another reader may not make the name mean another class: refused and reported.
  ScreenReader other;
  other.add<SampleLayoutForName>("SampleScreen");
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  EXPECT_TRUE(log.contains("\"SampleScreen\" already means another class"));
  other.add<SampleScreen>("SampleScreen");
  // The path has neither folder nor extension: the search path supplies scenes and the reader adds
  // .json. The refused registration has not harmed the name, which still gives a SampleScreen.
  EXPECT_NE(other.read<SampleScreen>("common/Sample"), nullptr);
  // The same scene asked for as another class gives null instead of a wrongly typed pointer.
  EXPECT_EQ(other.read<SampleLayoutForName>("common/Sample"), nullptr);
  files.setResourceRoot(savedRoot);
  files.setSearchPaths(savedPaths);
}

// The properties are a complete JSON array, pasted unchanged into a widget entry, so a case
// controls both which properties appear and their order.
struct ZOrderCase {
  const char* name;
  const char* properties;
  int expected;
};

TEST_F(LoaderTest, LocalZOrderAppliesOnlyWhenOverridden) {
  platform::LogCapture quiet;
  // The value 5 is the same in the three rows, so the difference comes from the flag, which is
  // read before the value it governs. A missing flag acts like a false one.
  const ZOrderCase cases[] = {
      {"no flag", R"([{"name": "localZOrder", "kind": "integer", "value": 5}])", 0},
      {"flag false", R"([{"name": "localZOrderOverridden", "kind": "check", "value": false},
                         {"name": "localZOrder", "kind": "integer", "value": 5}])",
       0},
      {"flag true", R"([{"name": "localZOrderOverridden", "kind": "check", "value": true},
                        {"name": "localZOrder", "kind": "integer", "value": 5}])",
       5},
  };
  for (const ZOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    Node* root = read(sceneWith(std::string(R"({"class": "UIWidget", "properties": )") + c.properties + "}"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildren().at(0)->getLocalZOrder(), c.expected);
  }
  // The flag of one node does not carry over to the next one the loader reads.
  Node* root = read(sceneWith(R"({"class": "UIWidget", "properties": [
      {"name": "localZOrderOverridden", "kind": "check", "value": true}]},
    {"class": "UIWidget", "properties": [{"name": "localZOrder", "kind": "integer", "value": 7}]})"));
  // The first widget sets the flag without giving an order and the second gives 7 without a flag.
  // A flag kept in the loader between nodes would produce 7 here.
  EXPECT_EQ(root->getChildren().at(1)->getLocalZOrder(), 0);
}

TEST_F(LoaderTest, TextShadowAndOutlineApplyWhenTheirLastPropertyIsRead) {
  platform::LogCapture quiet;
  // Shadow takes effect when shadowBlurRadius is read and outline when outlineSize is read, using
  // what was gathered before. The middle text ends its shadow group with the flag off and has no
  // outlineSize, so it gets neither effect.
  Node* root = read(sceneWith(R"(
    {"class": "UIText", "properties": [{"name": "name", "kind": "string", "value": "shadowed"},
      {"name": "shadowEnabled", "kind": "check", "value": true},
      {"name": "shadowColor", "kind": "colour", "value": [10, 20, 30]},
      {"name": "shadowOpacity", "kind": "byte", "value": 128},
      {"name": "shadowOffset", "kind": "point", "value": [3, -3]},
      {"name": "shadowBlurRadius", "kind": "integer", "value": 2}]},
    {"class": "UIText", "properties": [{"name": "name", "kind": "string", "value": "plain"},
      {"name": "shadowEnabled", "kind": "check", "value": false},
      {"name": "shadowBlurRadius", "kind": "integer", "value": 2},
      {"name": "outlineEnabled", "kind": "check", "value": true},
      {"name": "outlineColor", "kind": "colour", "value": [0, 0, 0]}]},
    {"class": "UIText", "properties": [{"name": "name", "kind": "string", "value": "outlined"},
      {"name": "outlineEnabled", "kind": "check", "value": true},
      {"name": "outlineSize", "kind": "integer", "value": 2}]})"));
  ASSERT_NE(root, nullptr);
  // The effects belong to the label that draws the text and not to the ui::Text around it, so the
  // checks go through its renderer.
  auto label = [&](const char* name) { return root->getChildByName<ui::Text>(name)->getVirtualRenderer(); };
  EXPECT_TRUE(label("shadowed")->isShadowEnabled());
  EXPECT_FALSE(label("plain")->isShadowEnabled());
  EXPECT_FALSE(label("plain")->isOutlineEnabled());  // no outlineSize read
  EXPECT_TRUE(label("outlined")->isOutlineEnabled());
}

TEST_F(LoaderTest, DisabledSpriteFrameFlagSkipsTheNextPicture) {
  platform::LogCapture quiet;
  TempFolder folder;
  folder.write("button.png", "not really a picture");  // the headless backend takes any file
  // The read helper keeps its reader to itself, and this test needs one with a root path so that
  // button.png is found in the temporary folder.
  platform::RefPtr<platform::SceneReader> reader(platform::SceneReader::create(library_.get()));
  reader->setRootPath(folder.path());
  Node* root = reader->readNodeGraphFromText(sceneWith(R"(
    {"class": "UIButton", "properties": [{"name": "name", "kind": "string", "value": "off"},
      {"name": "normalSpriteFrameEnabled", "kind": "check", "value": false},
      {"name": "normalSpriteFrame", "kind": "spriteFrame", "value": {"sheet": "", "frame": "button.png"}}]},
    {"class": "UIButton", "properties": [{"name": "name", "kind": "string", "value": "on"},
      {"name": "normalSpriteFrame", "kind": "spriteFrame", "value": {"sheet": "", "frame": "button.png"}},
      {"name": "titleAnchorPoint", "kind": "point", "value": [0, 1]}]})"),
                                             "test", nullptr, {480.0f, 320.0f});
  ASSERT_NE(root, nullptr);
  // Both buttons name the same existing picture, so the flag alone explains why this one has none
  // loaded.
  EXPECT_FALSE(root->getChildByName<ui::Button>("off")->isNormalLoaded());
  auto* on = root->getChildByName<ui::Button>("on");
  // With no flag in the scene the picture is loaded, so existing entries need not state it.
  EXPECT_TRUE(on->isNormalLoaded());
  EXPECT_EQ(on->getTitleRenderer()->getAnchorPoint(), (platform::Vec2{0.0f, 1.0f}));
  // The texture came from a folder that disappears with this test, so it is removed from the
  // shared cache.
  platform::TextureCache::getInstance().removeAllTextures();
}

TEST_F(LoaderTest, OpenNodeGivesTheRootOfTheRightClassOnly) {
  TempFolder folder;
  folder.write("scenes/common/Sample.json", sceneWith(kPlayButton + "," + kMoneyLabel + "," + kLevels));
  folder.write("scenes/common/Plain.json", sceneWith("", "UIWidget"));
  platform::FileLayer& files = platform::FileLayer::getInstance();
  const auto savedPaths = files.getSearchPaths();
  const std::string savedRoot = files.getResourceRoot();
  files.setResourceRoot(folder.path());
  files.setSearchPaths({"scenes"});
  EXPECT_NE(openNode<SampleScreen>("common/Sample", library_.get()), nullptr);
  // This file exists and loads, but its root is a UIWidget, so the requested type does not fit and
  // the result is null.
  EXPECT_EQ(openNode<SampleScreen>("common/Plain", library_.get()), nullptr);
  {
    // The missing file may be logged, and the inner block limits the capture to that one call.
    platform::LogCapture log;
    EXPECT_EQ(openNode<SampleScreen>("common/Missing", library_.get()), nullptr);
  }
  platform::Scene* scene = openScene("common/Plain");
  ASSERT_NE(scene, nullptr);
  // openScene returns a scene wrapped around the loaded root, which callers find again by this
  // tag.
  EXPECT_NE(scene->getChildByTag(kSceneRootTag), nullptr);
  files.setResourceRoot(savedRoot);
  files.setSearchPaths(savedPaths);
}

// Tests the button without any scene file. The shader and texture caches are emptied after each
// test because buttons with pictures fill them.
class ButtonExTest : public EngineFixture {
 protected:
  void TearDown() override {
    dialog::DialogManager::destroyInstance();
    ShaderManager::destroyInstance();
    platform::ShaderCache::getInstance().removeAll();
    platform::TextureCache::getInstance().removeAllTextures();
    EngineFixture::TearDown();
  }
  // The button is centred at 240, 160 and is 100 by 40, so it spans x from 190 to 290; the touch
  // points below rely on this. Size adaptation is turned off before the size is set, so the
  // picture does not decide it.
  detail::ButtonEx* makeButton() {
    folder_.write("normal.png", "picture");
    auto* button = detail::ButtonEx::create(folder_.file("normal.png"));
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({100.0f, 40.0f});
    button->setPosition(240.0f, 160.0f);
    scene_->addChild(button);
    return button;
  }
  TempFolder folder_;
};

TEST_F(ButtonExTest, DisabledWithoutItsOwnPictureShowsTheNormalOneGrey) {
  auto* button = makeButton();
  ASSERT_TRUE(button->isNormalLoaded());
  button->setEnabled(false);
  // A frame is run before the renderers are inspected, here and after enabling again.
  step(0.016f);
  EXPECT_TRUE(button->getNormalRenderer()->isVisible());
  EXPECT_FALSE(button->getDisabledRenderer()->isVisible());
  // Grey is made by taking the saturation of the normal picture to 0. It must return to 1 on
  // enabling, since the same renderer is used in both states.
  EXPECT_FLOAT_EQ(button->getNormalRenderer()->getSaturation(), 0.0f);
  button->setEnabled(true);
  step(0.016f);
  EXPECT_FLOAT_EQ(button->getNormalRenderer()->getSaturation(), 1.0f);
}

TEST_F(ButtonExTest, PressZoomsTheContentButNotTheHitArea) {
  auto* button = makeButton();
  button->setPressedActionEnabled(true);
  button->setZoomScale(0.1f);
  // Half the width is 50, so 52 is outside. At the full zoom of 1.1 the content reaches 55, which
  // would take in this point if the hit area grew with it.
  const platform::Vec2 edge{240.0f + 52.0f, 160.0f};  // just outside the right edge
  EXPECT_FALSE(button->hitTest(edge));
  touchBegan({240.0f, 160.0f}, 1);
  // The zoom takes 0.05 seconds, so half that time gives half of the 0.1 added: 1.05, and then 1.1
  // after the second step.
  step(0.025f);
  EXPECT_NEAR(button->getContainer()->getScaleX(), 1.05f, 1e-4f);
  step(0.025f);
  EXPECT_NEAR(button->getContainer()->getScaleX(), 1.1f, 1e-4f);
  // The zoom is applied to the inner container, leaving the button's own scale and therefore its
  // hit area unchanged.
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
  EXPECT_FALSE(button->hitTest(edge));
  EXPECT_TRUE(button->hitTest({240.0f + 50.0f, 160.0f}));  // edges count
  touchEnded({240.0f, 160.0f}, 1);
  step(0.05f);
  EXPECT_NEAR(button->getContainer()->getScaleX(), 1.0f, 1e-4f);
}

// The press opens a dialog: the button is paused beneath it, but its release zoom
// still runs to its end.
TEST_F(ButtonExTest, ZoomRunsToItsEndUnderADialogItsPressOpened) {
  auto* button = makeButton();
  button->setPressedActionEnabled(true);
  // The listener runs as part of the release, so the dialog pauses the button just when the zoom
  // back to 1 is due to start.
  button->addClickEventListener([](Ref*) {
    auto* dialog = dialog::Dialog::create();
    dialog->setContentSize({50.0f, 50.0f});
    dialog->show();
  });
  touchBegan({240.0f, 160.0f}, 1);
  step(0.05f);
  touchEnded({240.0f, 160.0f}, 1);
  EXPECT_TRUE(button->isPaused());
  // The full zoom time passes while the button is paused, followed by one ordinary frame. A zoom
  // tied to the button's own updates would still be at 1.1.
  step(0.05f);
  step(0.016f);
  EXPECT_NEAR(button->getContainer()->getScaleX(), 1.0f, 1e-4f);
}

TEST_F(ButtonExTest, TouchCallbacksSeeTheTouchBeingHandled) {
  auto* button = makeButton();
  std::vector<std::string> seen;
  // The callback takes the touch and the event as arguments; recording whether both are set shows
  // that they are available while the touch is handled.
  button->setTouchBeganCallback([&](platform::Touch* touch, platform::Event* event) {
    seen.push_back(touch && event ? "began with touch" : "began without");
  });
  touchBegan({240.0f, 160.0f}, 1);
  touchEnded({240.0f, 160.0f}, 1);
  // The release adds no entry, since no ended callback has been set so far.
  EXPECT_EQ(seen, std::vector<std::string>{"began with touch"});
  // The last callback set is the one used.
  button->setTouchEndedCallback([&](platform::Touch*, platform::Event*) { seen.push_back("ended"); });
  touchBegan({240.0f, 160.0f}, 1);
  touchEnded({240.0f, 160.0f}, 1);
  // The second press adds no further "began with touch": setting the ended callback replaced the
  // began callback instead of joining it.
  EXPECT_EQ(seen, (std::vector<std::string>{"began with touch", "ended"}));
}

}  // namespace
}  // namespace vesko_test
