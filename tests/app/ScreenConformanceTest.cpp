// One suite over every screen: every scene file under resources/ has a row
// in the screen registry, and each row's screen loads with every member bound,
// resolves every selector, reports its name, handles the back key as its row
// says, makes every button play the click before it reports one event, shows
// every button it disables as disabled, and (a dialog) dims what lies beneath
// and stands in the middle of the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Classes/interfaces/ScreenRegistry.h"
#include "Classes/interfaces/template-screen/TemplateDialog.h"
#include "tests/app/ScreenFixture.h"
#include "platform/director/View.h"
#include "platform/scene/LayerColor.h"
#include "uvo/data/SettingKeys.h"
#include "uvo/dialog/Dialog.h"
#include "uvo/shaders/Scale9SpriteWithHsv.h"
#include "uvo/widgets/ButtonEx.h"

namespace vesko_test {
namespace {

namespace fs = std::filesystem;
using vesko::ScreenEntry;
using vesko::screenRegistry;

// Scene files live in resources/<screen folder>/; resources/configs holds the string tables.
fs::path scenesFolder() { return fs::path(VESKO_SOURCE_ROOT) / "resources"; }

std::set<std::string> sceneFilesOnDisk() {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(scenesFolder())) {
    if (entry.path().extension() != ".json") continue;
    if (fs::relative(entry.path(), scenesFolder()).begin()->string() == "configs") continue;
    names.insert(fs::relative(entry.path(), scenesFolder()).replace_extension().generic_string());
  }
  return names;
}

nlohmann::json readScene(const std::string& name) {
  std::ifstream in(scenesFolder() / (name + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

nlohmann::json readScene(const std::string& name);

// Menu-item selectors the file names ("block" properties), with those of the files it
// holds ("sceneFile" properties); control selectors are never resolved.
std::size_t countSelectors(const nlohmann::json& node) {
  std::size_t count = 0;
  if (node.is_object()) {
    if (node.value("kind", "") == "sceneFile" && node.contains("value") && node["value"].is_string()) {
      count += countSelectors(readScene(node["value"].get<std::string>()));
    }
    if (node.value("kind", "") == "block" && node.contains("value") && !node["value"].value("selector", "").empty()) {
      ++count;
    }
    for (const auto& [name, child] : node.items()) count += countSelectors(child);
  } else if (node.is_array()) {
    for (const auto& child : node) count += countSelectors(child);
  }
  return count;
}

// The widgets of a loaded tree that got a callback from their file, in tree order.
// A dialog listens to taps outside itself on its own; that is not the file's.
void collectListening(platform::Node* node, std::vector<platform::ui::Widget*>& found) {
  if (auto* widget = dynamic_cast<platform::ui::Widget*>(node); widget && !dynamic_cast<uvo::dialog::Dialog*>(node)) {
    if (widget->getClickEventListener() || widget->getTouchEventListener()) found.push_back(widget);
  }
  std::vector<platform::Node*> children(node->getChildren().begin(), node->getChildren().end());
  if (auto* scroll = dynamic_cast<platform::ui::ScrollView*>(node)) children.push_back(scroll->getInnerContainer());
  for (platform::Node* child : children) collectListening(child, found);
}

void collectButtons(platform::Node* node, std::vector<platform::ui::Button*>& found) {
  if (auto* button = dynamic_cast<platform::ui::Button*>(node)) found.push_back(button);
  std::vector<platform::Node*> children(node->getChildren().begin(), node->getChildren().end());
  if (auto* scroll = dynamic_cast<platform::ui::ScrollView*>(node)) children.push_back(scroll->getInnerContainer());
  for (platform::Node* child : children) collectButtons(child, found);
}

// A disabled button must not look like one that can be pressed: the toolkit's button
// turns grey (or shows its disabled picture); the engine's needs a disabled picture.
bool looksDisabled(platform::ui::Button* button) {
  button->setEnabled(false);
  if (auto* toolkit = dynamic_cast<uvo::detail::ButtonEx*>(button)) {
    const bool grey = toolkit->getNormalRenderer()->isVisible() && toolkit->getNormalRenderer()->getSaturation() == 0;
    // A disabled picture that is the normal one is no disabled look.
    const bool ownPicture =
        toolkit->getDisabledRenderer()->isVisible() &&
        toolkit->getDisabledRenderer()->getSpriteFrame() != toolkit->getNormalRenderer()->getSpriteFrame();
    return grey || ownPicture;
  }
  return button->isDisabledLoaded();
}

TEST(ScreenRegistry, EverySceneFileHasOneRowAndEveryRowAFile) {
  std::multiset<std::string> rows;
  for (const ScreenEntry& entry : screenRegistry()) rows.insert(entry.sceneFile);
  const std::set<std::string> files = sceneFilesOnDisk();
  EXPECT_FALSE(files.empty());
  for (const std::string& file : files)
    EXPECT_EQ(rows.count(file), 1u) << file << ": add its row to ScreenRegistry.cpp";
  for (const std::string& row : rows) EXPECT_EQ(files.count(row), 1u) << row << ": no such file under resources/";
}

// The buttons open screens through the registry: an id it lacks gives nothing and an
// assertion; a dialog's id shows that dialog above the running scene.
class ScreenFactory : public ScreenFixture {};

TEST_F(ScreenFactory, OpensADialogByItsIdAndNothingForAnUnknownOne) {
  {
    platform::LogCapture log;
    EXPECT_EQ(vesko::openScreen("common/NoSuchDialog"), nullptr);
    EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  }
  platform::RefPtr<platform::Node> dialog(vesko::openScreen("template-screen/TemplateDialog"));
  ASSERT_NE(dialog.get(), nullptr);
  settle();
  EXPECT_TRUE(dialog->isRunning());
  EXPECT_GE(journal_->find("analytics.trackScreen|Template dialog"), 0) << testing::PrintToString(journal_->lines());
  EXPECT_NE(vesko::createScreenAs<vesko::TemplateDialog>("template-screen/TemplateDialog"), nullptr);
  EXPECT_EQ(vesko::createScreenAs<vesko::TemplateDialog>("common/ExitDialog"), nullptr);
}

// In a window of another shape the design is fitted whole and the cloth reaches into the
// bands beside it; a dialog's shade must cover the bands as well, also when the window is
// reshaped while the dialog is shown.
TEST_F(ScreenFactory, ADialogsShadeCoversTheBandsOfAWindowOfAnotherShape) {
  platform::View* view = platform::Director::getInstance()->getView();
  ASSERT_NE(view, nullptr);
  view->setFitsDesignOnResize(true);
  view->setFrameSize(platform::Size(800, 800));
  ASSERT_GT(view->getDrawnRect().size.height, platform::Director::getInstance()->getWinSize().height + 1) << "no bands";
  platform::RefPtr<platform::Node> dialog(vesko::openScreen("template-screen/TemplateDialog"));
  ASSERT_NE(dialog.get(), nullptr);
  settle();
  const auto shadeCoversTheDrawnArea = [&] {
    const platform::Rect drawn = view->getDrawnRect();
    for (platform::Node* child : static_cast<uvo::dialog::Dialog*>(dialog.get())->getContainer()->getChildren()) {
      auto* layer = dynamic_cast<platform::LayerColor*>(child);
      if (layer == nullptr) continue;
      const platform::Vec2 low = layer->convertToWorldSpace(platform::Vec2(0, 0));
      const platform::Vec2 high =
          layer->convertToWorldSpace(platform::Vec2(layer->getContentSize().width, layer->getContentSize().height));
      if (low.x <= drawn.getMinX() + 0.5f && low.y <= drawn.getMinY() + 0.5f && high.x >= drawn.getMaxX() - 0.5f &&
          high.y >= drawn.getMaxY() - 0.5f)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(shadeCoversTheDrawnArea()) << "the shade leaves the bands of a square window undimmed";
  view->setFrameSize(platform::Size(1600, 500));
  settle();
  EXPECT_TRUE(shadeCoversTheDrawnArea()) << "the shade leaves the bands of a window made wide while shown undimmed";
}

class ScreenConformance : public ScreenFixture, public testing::WithParamInterface<std::size_t> {
 protected:
  const ScreenEntry& entry() const { return screenRegistry().at(GetParam()); }

  // The row's screen, as the program makes it. The home scene would otherwise open the
  // daily reward's own prompt on entering (which ignores the back key); that dialog has
  // a row of its own.
  platform::Node* open() const {
    uvo::set<uvo::setting::DailyRewardPromptPending>(false);
    return entry().open();
  }

  // Opens the screen on a fresh stage and shows it as its kind wants. The test
  // keeps a reference, so a screen that closes can still be looked at.
  platform::RefPtr<platform::Node> openAndShow() {
    freshStage();
    platform::RefPtr<platform::Node> node(open());
    if (node.get() == nullptr) return node;
    showScreen(entry().kind, node.get());
    settle();
    return node;
  }
};

TEST_P(ScreenConformance, LoadsWithEveryMemberBound) {
  platform::LogCapture log;
  platform::RefPtr<platform::Node> node(open());
  ASSERT_NE(node.get(), nullptr) << entry().sceneFile;
  if (entry().kind == ScreenEntry::Kind::Dialog) {
    EXPECT_NE(dynamic_cast<uvo::dialog::Dialog*>(node.get()), nullptr);
  }
  if (entry().kind == ScreenEntry::Kind::Scene) {
    EXPECT_NE(dynamic_cast<platform::Scene*>(node.get()), nullptr);
  }
  EXPECT_EQ(log.count(platform::LogPriority::Error), 0u) << testing::PrintToString(log.messages());
}

TEST_P(ScreenConformance, ResolvesEverySelector) {
  platform::RefPtr<platform::Node> node(open());
  ASSERT_NE(node.get(), nullptr);
  std::vector<platform::ui::Widget*> listening;
  collectListening(node.get(), listening);
  EXPECT_EQ(listening.size(), countSelectors(readScene(entry().sceneFile)));
}

TEST_P(ScreenConformance, ReportsItsNameAndHandlesTheBackKey) {
  platform::RefPtr<platform::Node> node = openAndShow();
  ASSERT_NE(node.get(), nullptr);
  if (!entry().screenName.empty()) {
    EXPECT_GE(journal_->find("analytics.trackScreen|" + entry().screenName), 0)
        << testing::PrintToString(journal_->lines());
  }
  journal_->clear();
  pressBack();
  settle();
  switch (entry().backKey) {
    case ScreenEntry::BackKey::Closes: EXPECT_FALSE(node->isRunning()) << "the back key should close it"; break;
    case ScreenEntry::BackKey::Handled:
      EXPECT_FALSE(journal_->lines().empty()) << "the back key should do something";
      break;
    case ScreenEntry::BackKey::Ignored:
      EXPECT_TRUE(node->isRunning());
      EXPECT_TRUE(journal_->lines().empty());
      break;
  }
}

TEST_P(ScreenConformance, EveryButtonPlaysTheClickBeforeOneEvent) {
  platform::RefPtr<platform::Node> first = openAndShow();
  ASSERT_NE(first.get(), nullptr);
  std::vector<platform::ui::Widget*> buttons;
  collectListening(first.get(), buttons);
  const std::size_t count = buttons.size();
  for (std::size_t index = 0; index < count; ++index) {
    platform::RefPtr<platform::Node> node = openAndShow();  // every press on a screen of its own
    std::vector<platform::ui::Widget*> fresh;
    collectListening(node.get(), fresh);
    ASSERT_EQ(fresh.size(), count);
    platform::ui::Widget* button = fresh[index];
    if (!button->getClickEventListener()) continue;  // a touch handler: its own test says what it does
    journal_->clear();
    button->getClickEventListener()(button);
    const auto& lines = journal_->lines();
    SCOPED_TRACE(entry().sceneFile + " button " + std::to_string(index) + ": " + testing::PrintToString(lines));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), vesko::playedEffectLine(vesko::SoundEffect::ButtonClick));
    EXPECT_EQ(journal_->linesStartingWith("analytics.trackEvent|").size(), 1u);
  }
}

TEST_P(ScreenConformance, EveryDisabledButtonLooksDisabled) {
  platform::RefPtr<platform::Node> node(open());
  ASSERT_NE(node.get(), nullptr);
  std::vector<platform::ui::Button*> buttons;
  collectButtons(node.get(), buttons);
  for (platform::ui::Button* button : buttons)
    EXPECT_TRUE(looksDisabled(button)) << entry().sceneFile << ": button \"" << button->getName()
                                       << "\" looks enabled when disabled (use \"ButtonEx\")";
}

// The common look of a dialog: behind it in its container a black layer of opacity
// 100 covers the whole window, so everything beneath is darkened.
TEST_P(ScreenConformance, ADialogDimsWhatLiesBeneath) {
  if (entry().kind != ScreenEntry::Kind::Dialog) GTEST_SKIP() << "not a dialog";
  platform::RefPtr<platform::Node> node = openAndShow();
  ASSERT_NE(node.get(), nullptr);
  platform::Node* container = static_cast<uvo::dialog::Dialog*>(node.get())->getContainer();
  ASSERT_NE(container, nullptr);
  const platform::Size window = platform::Director::getInstance()->getWinSize();
  bool dimmed = false;
  for (platform::Node* child : container->getChildren()) {
    auto* layer = dynamic_cast<platform::LayerColor*>(child);
    if (layer == nullptr || layer->getLocalZOrder() >= node->getLocalZOrder()) continue;
    const platform::Vec2 low = layer->convertToWorldSpace(platform::Vec2(0, 0));
    const platform::Vec2 high =
        layer->convertToWorldSpace(platform::Vec2(layer->getContentSize().width, layer->getContentSize().height));
    const bool covers =
        low.x <= 0.5f && low.y <= 0.5f && high.x >= window.width - 0.5f && high.y >= window.height - 0.5f;
    if (covers && layer->getColor() == platform::Color3B::BLACK && layer->getOpacity() == 100) dimmed = true;
  }
  EXPECT_TRUE(dimmed) << entry().sceneFile << ": no black layer of opacity 100 behind it (addCommonLook)";
}

TEST_P(ScreenConformance, ADialogStandsInTheMiddleOfTheWindow) {
  if (entry().kind != ScreenEntry::Kind::Dialog) GTEST_SKIP() << "not a dialog";
  platform::RefPtr<platform::Node> node = openAndShow();
  ASSERT_NE(node.get(), nullptr);
  const platform::Size window = platform::Director::getInstance()->getWinSize();
  const platform::Vec2 centre =
      node->convertToWorldSpace(platform::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
  EXPECT_NEAR(centre.x, window.width / 2, 1.0f) << entry().sceneFile;
  EXPECT_NEAR(centre.y, window.height / 2, 1.0f) << entry().sceneFile;
}

INSTANTIATE_TEST_SUITE_P(AllScreens, ScreenConformance, testing::Range<std::size_t>(0, screenRegistry().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           std::string name = screenRegistry().at(info.param).sceneFile;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace vesko_test
