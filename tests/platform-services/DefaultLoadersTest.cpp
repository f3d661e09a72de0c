/*
 * Reads scenes from JSON text through the default node loaders and checks what arrives on the
 * finished nodes. The fixture reads one scene that holds most of the standard classes, with a
 * screen object as its owner, and each of its tests then picks a child by name and compares its
 * properties. Callbacks named in the scene are resolved by the owner, and the tests call the
 * resulting listeners directly instead of sending touches. Two further tests work without the
 * fixture: one follows property names down the chain of loaders, the other asks the library for
 * each standard class.
 */
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Node;
using platform::Ref;

// Plays the owner of the scene: it turns selector names into callbacks that record their calls in
// its own fields. The callbacks capture this, so the object must outlive the nodes that hold them.
class Screen : public Ref, public platform::SelectorResolverProtocol {
 public:
  platform::MenuItemCallback onResolveMenuItemSelector(Ref* target, const std::string& selector) override {
    // Both the target and the name must match; otherwise an empty callback goes back, which the
    // caller can test for.
    if (target == this && selector == "onPlayButtonPressed") return [this](Ref*) { ++plays; };
    return {};
  }
  platform::ControlCallback onResolveControlSelector(Ref* target, const std::string& selector) override {
    // The phase is kept as a number, so a test can compare the exact order of calls.
    if (target == this && selector == "onDrag") return [this](Ref*, int phase) { phases.push_back(phase); };
    return {};
  }
  int plays = 0;
  std::vector<int> phases;
};

// The root is 400 by 200, and the percent checks in the tests are worked out from that. The button
// and the pad give absolute numbers together with a percent type, while the money text gives
// percents directly. Changing the root's size therefore changes the expected values of several
// children.
constexpr char kScreen[] = R"({"format": "vesko-scene", "root": {"class": "UILayout", "properties": [
    {"name": "contentSize", "kind": "size", "value": {"width": 400, "height": 200}},
    {"name": "backgroundColor", "kind": "colour", "value": [10, 20, 30]},
    {"name": "backgroundColorOpacity", "kind": "byte", "value": 100}],
  "children": [
    {"class": "UIButton", "properties": [
      {"name": "name", "kind": "string", "value": "play"},
      {"name": "ignoreContentAdaptWithSize", "kind": "check", "value": false},
      {"name": "contentSize", "kind": "size", "value": {"width": 100, "height": 50}},
      {"name": "sizeType", "kind": "labelledInteger", "value": 1},
      {"name": "touchEnabled", "kind": "check", "value": true},
      {"name": "titleText", "kind": "text", "value": "Play"},
      {"name": "titleFontSize", "kind": "scaledFloat", "value": {"value": 10, "type": "multiplyResolution"}},
      {"name": "titleColor", "kind": "colour", "value": [255, 0, 0]},
      {"name": "pressedActionEnabled", "kind": "check", "value": true},
      {"name": "zoomScale", "kind": "float", "value": 0.1},
      {"name": "normalSpriteFrame", "kind": "spriteFrame", "value": {"sheet": "pack-0.plist", "frame": ""}},
      {"name": "block", "kind": "block", "value": {"selector": "onPlayButtonPressed", "target": "owner"}}]},
    {"class": "UIWidget", "properties": [
      {"name": "name", "kind": "string", "value": "pad"},
      {"name": "enabled", "kind": "check", "value": false},
      {"name": "position", "kind": "position", "value": {"x": 100, "y": 50}},
      {"name": "positionType", "kind": "labelledInteger", "value": 1},
      {"name": "block", "kind": "blockControl", "value": {"selector": "onDrag", "target": "owner", "events": 5}}]},
    {"class": "UIText", "properties": [
      {"name": "name", "kind": "string", "value": "money"},
      {"name": "string", "kind": "text", "value": "1,000,000"},
      {"name": "fontSize", "kind": "scaledFloat", "value": 18},
      {"name": "textColor", "kind": "colour", "value": [1, 2, 3]},
      {"name": "textAreaSize", "kind": "size", "value": {"width": 50, "height": 100, "type": "percent"}},
      {"name": "textHorizontalAlignment", "kind": "labelledInteger", "value": 2},
      {"name": "touchScaleChangeEnabled", "kind": "check", "value": true}]},
    {"class": "Label", "properties": [
      {"name": "name", "kind": "string", "value": "title"},
      {"name": "string", "kind": "string", "value": "Vesko"},
      {"name": "fontName", "kind": "font", "value": "fonts/DejaVuSans.ttf"},
      {"name": "fontSize", "kind": "scaledFloat", "value": 24},
      {"name": "dimensions", "kind": "size", "value": {"width": 200, "height": 40}},
      {"name": "horizontalAlignment", "kind": "labelledInteger", "value": 1},
      {"name": "textColor", "kind": "colour4", "value": [9, 8, 7, 6]}]},
    {"class": "LayerColor", "properties": [
      {"name": "name", "kind": "string", "value": "shade"},
      {"name": "color", "kind": "colour", "value": [0, 0, 0]},
      {"name": "opacity", "kind": "byte", "value": 128}]},
    {"class": "Sprite", "properties": [
      {"name": "name", "kind": "string", "value": "card"},
      {"name": "flip", "kind": "flip", "value": [true, false]}]},
    {"class": "UIScrollView", "properties": [
      {"name": "name", "kind": "string", "value": "list"},
      {"name": "contentSize", "kind": "size", "value": {"width": 100, "height": 100}},
      {"name": "innerContainerSize", "kind": "size", "value": {"width": 100, "height": 400}},
      {"name": "direction", "kind": "labelledInteger", "value": 1},
      {"name": "bounceEnabled", "kind": "check", "value": true}],
     "children": [{"class": "UIText", "properties": [{"name": "name", "kind": "string", "value": "row"}]}]}
  ]}})";

// Reads the screen anew for each test, so a listener called in one test leaves no trace in the
// next.
class DefaultLoadersTest : public testing::Test {
 protected:
  void SetUp() override {
    reader_ = platform::SceneReader::create(platform::NodeLoaderLibrary::createDefault());
    // Has to come before the read, as the scale is applied while values are read. Only values
    // marked multiplyResolution are scaled here; plain numbers such as 18 and 24 stay as they are.
    reader_->setResolutionScale(2.0f);
    root_ = reader_->readNodeGraphFromText(kScreen, "screen.json", &screen_, platform::Size(480, 320));
    // A fatal failure in SetUp keeps the test body from running, so the tests may use root_
    // without checking it.
    ASSERT_TRUE(root_);
  }
  // The references are dropped before the pool is cleared, and all of it happens while screen_,
  // which the nodes' callbacks point to, is still alive.
  void TearDown() override {
    root_ = nullptr;
    reader_ = nullptr;
    platform::AutoreleasePool::getInstance().clear();
  }
  template <typename T>
  T* child(const std::string& name) {
    // Gives null both for an unknown name and for a child of another class, so each test asserts
    // the pointer before using it.
    return dynamic_cast<T*>(root_->getChildByName(name));
  }

  // Declared before root_ and so destroyed after it, because the listeners on the nodes capture
  // this object.
  Screen screen_;
  platform::RefPtr<platform::SceneReader> reader_;
  platform::RefPtr<Node> root_;
};

TEST_F(DefaultLoadersTest, LayoutKeepsItsBackground) {
  auto* layout = dynamic_cast<platform::ui::Layout*>(root_.get());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->getBackGroundColor(), platform::Color3B(10, 20, 30));
  EXPECT_EQ(layout->getBackGroundColorOpacity(), 100);
  // The scene gives only a colour and an opacity, no type; the solid type must come with them.
  EXPECT_EQ(layout->getBackGroundColorType(), platform::ui::Layout::BackGroundColorType::Solid);
}

TEST_F(DefaultLoadersTest, ButtonGetsItsTitleLookAndClick) {
  auto* button = child<platform::ui::Button>("play");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTitleText(), "Play");
  // 10 in the scene times the resolution scale of 2.
  EXPECT_FLOAT_EQ(button->getTitleFontSize(), 20);
  EXPECT_EQ(button->getTitleColor(), platform::Color3B(255, 0, 0));
  EXPECT_TRUE(button->isPressedActionEnabled());
  EXPECT_FLOAT_EQ(button->getZoomScale(), 0.1f);
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_FALSE(button->isNormalLoaded());  // an empty frame name loads nothing
  EXPECT_EQ(button->getSizeType(), platform::ui::Widget::SizeType::Percent);
  // Size type 1 means percent, and the absolute size is turned into shares of the parent: 100 /
  // 400 and 50 / 200 are both 0.25.
  EXPECT_FLOAT_EQ(button->getSizePercent().x, 0.25f);
  EXPECT_FLOAT_EQ(button->getSizePercent().y, 0.25f);
  ASSERT_TRUE(button->getClickEventListener());
  // Calls the listener as a click would, which shows that the selector was resolved through the
  // owner and reaches its counter.
  button->getClickEventListener()(button);
  EXPECT_EQ(screen_.plays, 1);
}

TEST_F(DefaultLoadersTest, ControlBlocksFireOnlyForTheirPhases) {
  auto* pad = child<platform::ui::Widget>("pad");
  ASSERT_NE(pad, nullptr);
  EXPECT_FALSE(pad->isEnabled());
  EXPECT_EQ(pad->getPositionType(), platform::ui::Widget::PositionType::Percent);
  // x = 100 in a parent 400 wide gives 0.25.
  EXPECT_FLOAT_EQ(pad->getPositionPercent().x, 0.25f);
  ASSERT_TRUE(pad->getTouchEventListener());
  using Phase = platform::ui::Widget::TouchEventType;
  // All four phases are sent, so the filtering must happen in the listener the loader made. The
  // pad being disabled plays no part, since the listener is called directly.
  for (Phase phase : {Phase::Began, Phase::Moved, Phase::Ended, Phase::Canceled})
    pad->getTouchEventListener()(pad, phase);
  // 5 is binary 101, so bits 0 and 2 are set, and these are the numbers of the two phases
  // recorded.
  EXPECT_EQ(screen_.phases, (std::vector<int>{0, 2}));  // mask 5: began and ended
}

TEST_F(DefaultLoadersTest, TextAndLabelGetTheirText) {
  auto* text = child<platform::ui::Text>("money");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "1,000,000");
  // A plain number, so the resolution scale of 2 leaves it at 18.
  EXPECT_FLOAT_EQ(text->getFontSize(), 18);
  // A three-part colour gets full alpha; the label's four-part colour below keeps its own, 6.
  EXPECT_EQ(text->getTextColor(), platform::Color4B(1, 2, 3, 255));
  // 50 percent of the root's width 400 and 100 percent of its height 200 are both 200.
  EXPECT_EQ(text->getTextAreaSize(), platform::Size(200, 200));
  EXPECT_EQ(text->getTextHorizontalAlignment(), platform::TextHAlignment::Right);
  EXPECT_TRUE(text->isTouchScaleChangeEnabled());

  auto* label = child<platform::Label>("title");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Vesko");
  EXPECT_EQ(label->getFontName(), "fonts/DejaVuSans.ttf");
  EXPECT_FLOAT_EQ(label->getFontSize(), 24);
  EXPECT_EQ(label->getDimensions(), platform::Size(200, 40));
  EXPECT_EQ(label->getHorizontalAlignment(), platform::TextHAlignment::Center);
  EXPECT_EQ(label->getTextColor(), platform::Color4B(9, 8, 7, 6));
}

TEST_F(DefaultLoadersTest, LayerAndSpriteTakeNodeProperties) {
  auto* shade = child<platform::LayerColor>("shade");
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(shade->getColor(), platform::Color3B(0, 0, 0));
  EXPECT_EQ(shade->getOpacity(), 128);
  auto* card = child<platform::Sprite>("card");
  ASSERT_NE(card, nullptr);
  // The pair in the scene is horizontal first, then vertical.
  EXPECT_TRUE(card->isFlippedX());
  EXPECT_FALSE(card->isFlippedY());
}

TEST_F(DefaultLoadersTest, ScrollViewTakesItsRowsIntoTheInnerContainer) {
  auto* list = child<platform::ui::ScrollView>("list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getInnerContainerSize(), platform::Size(100, 400));
  EXPECT_EQ(list->getDirection(), platform::ui::ScrollView::Direction::Vertical);
  EXPECT_TRUE(list->isBounceEnabled());
  // The scene lists the row as a child of the scroll view itself, yet it has to end up in the
  // container that scrolls.
  EXPECT_NE(list->getInnerContainer()->getChildByName("row"), nullptr);
}

// A name a loader does not list goes down its chain: a base loader that lists it sets
// it, and one no loader lists is skipped with one warning naming it.
TEST(DefaultLoaders, NamesGoDownTheChainToTheLoaderThatKnowsThem) {
  constexpr char kButton[] = R"({"format": "vesko-scene", "root": {"class": "UIButton", "properties": [
      {"name": "visible", "kind": "check", "value": false},
      {"name": "enabled", "kind": "check", "value": false},
      {"name": "scale9Enabled", "kind": "check", "value": true},
      {"name": "sparkle", "kind": "check", "value": true},
      {"name": "name", "kind": "text", "value": "play"},
      {"name": "tag", "kind": "integer", "value": 7}]}})";
  // Must exist before the read, since the warnings are logged while the properties are being set.
  platform::LogCapture log;
  platform::RefPtr<platform::SceneReader> reader =
      platform::SceneReader::create(platform::NodeLoaderLibrary::createDefault());
  // No owner is needed here, as the scene names no callbacks.
  platform::RefPtr<Node> root =
      reader->readNodeGraphFromText(kButton, "button.json", nullptr, platform::Size(480, 320));
  auto* button = dynamic_cast<platform::ui::Button*>(root.get());
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isVisible());  // the node's loader
  EXPECT_FALSE(button->isEnabled());  // the widget's
  EXPECT_TRUE(button->isScale9Enabled());  // the button's own
  EXPECT_EQ(button->getTag(), 7);
  EXPECT_EQ(button->getName(), "");  // a name is a string, not a text
  // One warning each for "sparkle" and for "name" with the wrong kind. The exact count also shows
  // that the four other properties were taken without complaint.
  EXPECT_EQ(log.count(platform::LogPriority::Warn), 2u);
  EXPECT_TRUE(log.contains("check property \"sparkle\"; skipped"));
  EXPECT_TRUE(log.contains("text property \"name\"; skipped"));
  // There is no fixture here, so the references are dropped by hand before the pool is cleared.
  root = nullptr;
  reader = nullptr;
  platform::AutoreleasePool::getInstance().clear();
}

TEST(DefaultLoaders, EveryStandardClassHasALoader) {
  platform::RefPtr<platform::NodeLoaderLibrary> library = platform::NodeLoaderLibrary::createDefault();
  for (const char* name : {"Node", "SceneFile", "Sprite", "LayerColor", "Label", "UIWidget", "UIButton", "UIText",
                           "UILayout", "UIScrollView"}) {
    // The name is added to the message because the loop would otherwise not show which class
    // failed.
    EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
  }
  platform::AutoreleasePool::getInstance().clear();
}

}  // namespace
