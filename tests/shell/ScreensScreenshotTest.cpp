// Every shell screen drawn by the GL backend (SDL's offscreen driver) in both languages,
// written to the build folder as <screen>-<vi|en>.png. Each picture must not be blank
// and must show the screen's title: the title label holds that language's text, and
// its place on the picture carries the light pixels of lettering.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "Classes/common/AppRateManager.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MoneyAdsDialog.h"
#include "Classes/interfaces/ScreenRegistry.h"
#include "Classes/interfaces/template-screen/TemplateDialog.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/AppRateDialog.h"
#include "Classes/common/WaitingDialog.h"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.h"
#include "Classes/common/TutorialDialog.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "Classes/services/Config.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/director/Director.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"
#include "platform/ui/ScrollView.h"
#include "tests/shell/ShellFixture.h"
#include "uvo/data/SettingKeys.h"
#include "uvo/dialog/Dialog.h"

namespace vesko_test {
namespace {

namespace fs = std::filesystem;

// Runs the shell against a real GL host. The integer parameter selects the language, 0 for
// Vietnamese and 1 for English, and with it the suffix of the picture files.
class ScreensOnScreen : public ShellFixture, public ::testing::WithParamInterface<int> {
 protected:
  void beforeStartUp() override {
    // The last argument 0 keeps a value already set in the environment, so another driver can be
    // chosen from outside. Both variables must be set before the host is created, as SDL reads
    // them when it starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::desktop::HostOptions options;
    options.window.width = 960;
    options.window.height = 640;
    options.window.hidden = true;
    options.window.vsync = false;
    options.window.highDpi = false;
    options.audio = false;
    std::string error;
    host_ = platform::desktop::DesktopHost::create(options, &error);
    ASSERT_NE(host_, nullptr) << "no GL context: " << error;
  }
  // Releases the host only once the shell has stopped, rather than leaving it to the fixture's
  // destructor.
  void afterStop() override { host_.reset(); }

  std::string language() const { return GetParam() == 0 ? "vi" : "en"; }

  // Hides the top dialog and lets frames run so that the hiding can finish before looking again.
  // The limit of 10 rounds keeps a dialog that will not close from hanging the test.
  void closeEverything() {
    for (int i = 0; i < 10 && topDialog(); ++i) {
      topDialog()->hide();
      runFor(0.2f);
    }
  }

  // Draws a frame, writes it, and checks it is not blank and the title is on it.
  void capture(const std::string& screen, const platform::Node* title, const std::string& titleKey) {
    SCOPED_TRACE(screen + " in " + language());
    // Gives opening animations time to settle, so the title is measured where it comes to rest.
    runFor(0.4f);
    platform::Image image;
    // A failed assertion returns from capture only; the test goes on to the remaining screens and
    // reports them too.
    ASSERT_TRUE(host_->renderer().readPixels(nullptr, image));
    const fs::path folder = VESKO_SCREENSHOT_DIR;
    fs::create_directories(folder);
    // Saved before the checks below, so a picture that fails them can still be looked at.
    EXPECT_TRUE(host_->saveScreenshot((folder / (screen + "-" + language() + ".png")).string()));

    // Samples every seventh pixel both ways, 138 by 92 points on a 960 by 640 picture, and drops
    // the lowest byte, alpha, so that only real colour differences count.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; y += 7)
      for (int x = 0; x < image.width; x += 7) colours.insert(image.pixelAt(x, y) >> 8);
    EXPECT_GT(colours.size(), 50u) << "a blank or flat picture";

    ASSERT_NE(title, nullptr) << "no title node";
    // A node is drawn only if its ancestors are visible as well, so the whole chain up to the root
    // is checked.
    for (const platform::Node* n = title; n; n = n->getParent()) ASSERT_TRUE(n->isVisible()) << "the title is hidden";
    // An empty key skips the text comparison, for pictures such as the logo whose node is not
    // looked up by a text key.
    if (!titleKey.empty()) {
      const auto lang = GetParam() == 0 ? uvo::Language::Vietnamese : uvo::Language::English;
      const std::string expected = vesko::LanguageSwitcher::getInstance()->getText(lang, titleKey);
      if (const auto* label = dynamic_cast<const vesko::MultilingualLabel*>(title))
        EXPECT_EQ(label->getText(), expected);
      else if (const auto* button = dynamic_cast<const vesko::MultilingualButton*>(title))
        EXPECT_EQ(button->getText(), expected);
      else
        ADD_FAILURE() << "the title is not a multilingual text";
    }
    // Lettering: bright pixels inside the title's box on the picture.
    const platform::Size size = title->getContentSize();
    const platform::Vec2 a = title->convertToWorldSpace(platform::Vec2::ZERO);
    const platform::Vec2 b = title->convertToWorldSpace(platform::Vec2(size.width, size.height));
    platform::View* view = platform::Director::getInstance()->getView();
    // The corners are sorted with min and max below, because the design and frame axes may run in
    // opposite directions.
    const platform::Vec2 fa = view->designToFrame(a), fb = view->designToFrame(b);
    int bright = 0, total = 0;
    for (int y = static_cast<int>(std::min(fa.y, fb.y)); y < static_cast<int>(std::max(fa.y, fb.y)); ++y) {
      for (int x = static_cast<int>(std::min(fa.x, fb.x)); x < static_cast<int>(std::max(fa.x, fb.x)); ++x) {
        // Pixels off the picture count for neither sum, so a title lying wholly outside leaves
        // total at 0 and fails.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        const std::uint32_t p = image.pixelAt(x, y);
        const int r = p >> 24, g = (p >> 16) & 255, bl = (p >> 8) & 255;
        // Bright means a channel average above 170: (200, 180, 140) averages 173 and counts.
        bright += (r + g + bl) / 3 > 170;
        ++total;
      }
    }
    EXPECT_GT(total, 0);
    // More than a fiftieth of the box must be bright; a box of 120 by 30 pixels needs over 72.
    EXPECT_GT(bright, total / 50) << "no lettering where the title is";
  }

  // The multilingual label of a dialog that shows `key`.
  static const platform::Node* labelWithKey(const platform::Node* root, const std::string& key) {
    // Accepts null, so when no dialog has opened the search returns null and capture reports a
    // missing title instead of crashing.
    if (root == nullptr) return nullptr;
    // Casts across to the text interface, which labels and buttons share, and returns the first
    // match in depth-first order.
    if (auto* text = dynamic_cast<const vesko::MultilingualDelegate*>(root); text && text->getKey() == key) return root;
    for (const platform::Node* child : root->getChildren())
      if (const platform::Node* found = labelWithKey(child, key)) return found;
    return nullptr;
  }

  // One round for a dialog: open, settle, capture, close. Closing at the end lets the next round
  // start from the bare home screen.
  void dialogScreen(const std::string& screen, const std::function<void()>& open, const std::string& titleKey) {
    open();
    runFor(0.3f);
    capture(screen, labelWithKey(topDialog(), titleKey), titleKey);
    closeEverything();
  }

  std::unique_ptr<platform::desktop::DesktopHost> host_;
};

// A file that cannot be opened gives an empty string and no error here, so the failure shows only
// in what the caller does with the text.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(VESKO_SHELL_FIXTURES) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Walks through a single run of the shell, so the order matters: each step relies on the screen
// and the balance the previous one left behind.
TEST_P(ScreensOnScreen, EveryScreenIsDrawnWithItsTitle) {
  vesko::GameOptions options;
  options.language = GetParam();
  start(options);
  runFor(0.5f);
  const platform::Scene* launch = platform::Director::getInstance()->getRunningScene();
  ASSERT_NE(launch, nullptr);
  ASSERT_FALSE(launch->getChildren().empty());
  capture("launch", launch->getChildren().front()->getChildren().back(), "");  // the logo
  ASSERT_TRUE(runUntil([] { return vesko::HomeScene::isShowing(); }, 600));

  // The automatic daily reward, in its reward view; taken, it counts down.
  runFor(0.3f);
  auto* reward = top<vesko::DailyRewardDialog>();
  ASSERT_NE(reward, nullptr);
  capture("daily-reward", labelWithKey(reward, "daily_reward_dialog_title"), "daily_reward_dialog_title");
  // Claiming keeps the same dialog open, which is then captured a second time while it counts
  // down.
  ASSERT_TRUE(pressAndSettle(reward->getRewardButton()));
  capture("daily-reward-countdown", labelWithKey(reward, "daily_reward_dialog_title"), "daily_reward_dialog_title");
  closeEverything();

  // This pointer is used up to the change to the table, after which the home scene is no longer
  // the running one.
  vesko::HomeScene* home = dynamic_cast<vesko::HomeScene*>(
      platform::Director::getInstance()->getRunningScene()->getChildByName(vesko::HomeScene::kNodeName));
  ASSERT_NE(home, nullptr);
  capture("home", home->getPlayButton(), "");

  dialogScreen(
      "betting", [&] { press(home->getPlayButton()); }, "betting_dialog_title");
  dialogScreen(
      "money",
      [&] {
        // A balance of 5000 is below the lowest stake, 10000, so the same play button now leads to
        // the money dialog instead of the betting one.
        uvo::set<uvo::setting::Balance>(5000, std::uint64_t{0});
        press(home->getPlayButton());
      },
      "money_dialog_title");
  // Restores enough money for the play button to open the betting dialog again at the end, where
  // level 1 costs 50000.
  uvo::set<uvo::setting::Balance>(1000000, std::uint64_t{0});
  dialogScreen(
      "money-ads", [] { vesko::MoneyAdsDialog::openNode()->show(); }, "money_ads_dialog_title");
  dialogScreen(
      "template", [] { vesko::openScreen(vesko::TemplateDialog::kSceneFile); }, "template_screen_title");
  dialogScreen(
      "statistics", [] { vesko::openScreen("common/StatisticsDialog"); }, "statistics_dialog_title");
  dialogScreen(
      "settings", [&] { press(home->getSettingButton()); }, "settings_dialog_title");
  dialogScreen(
      "information", [] { vesko::showNotice("received_money_with_amount", {"100K"}); }, "info_dialog_title");
  dialogScreen(
      "exit", [this] { backKey(); }, "exit_dialog_title");
  dialogScreen(
      "update-notice",
      [] {
        vesko::Config::getInstance().onUpdate(readFixture("update-available.json"));
        ASSERT_TRUE(vesko::showUpdateNoticeIfNeeded());
      },
      "notify_dialog_title");
  dialogScreen(
      "tutorial", [&] { press(home->getTutorialButton()); }, "tutorial_dialog_title");
  // The tutorial's page on who may take a card, with the table's button names.
  press(home->getTutorialButton());
  runFor(0.3f);
  if (auto* tutorial = top<vesko::TutorialDialog>()) {
    // The scroll takes 0.01 seconds, so it is over well within the time capture waits before
    // reading the picture.
    tutorial->getScrollView()->scrollToPercentVertical(74, 0.01f);
    capture("tutorial-seat-rule", labelWithKey(tutorial->getPages(), "tutorial_page_take_title"),
            "tutorial_page_take_title");
  } else {
    ADD_FAILURE() << "no tutorial";
  }
  closeEverything();
  dialogScreen(
      "rating", [] { vesko::AppRateDialog::openNode()->show(); }, "app_rate_dialog_title");
  dialogScreen(
      "waiting", [] { vesko::WaitingDialog::create()->show(); }, "waiting_text");

  // The menu is not closed through closeEverything, which handles dialogs; the button that opened
  // it is pressed again below.
  press(home->getMenuButton());
  runFor(0.3f);
  ASSERT_TRUE(home->getExpandedMenu()->isShowed());
  capture("menu", labelWithKey(home, "expanded_menu_settings"), "expanded_menu_settings");
  press(home->getMenuButton());
  runFor(0.3f);

  // The table at the deal, then a few turns on.
  ASSERT_TRUE(pressAndSettle(home->getPlayButton()));
  auto* betting = top<vesko::BettingDialog>();
  ASSERT_NE(betting, nullptr);
  ASSERT_TRUE(pressAndSettle(betting->getLevelButton(1)));
  ASSERT_TRUE(pressAndSettle(betting->getPlayButton()));
  // The change to the table takes a number of frames, so the scene is awaited before gameScene()
  // is dereferenced.
  ASSERT_TRUE(runUntil([] { return gameScene() != nullptr; }, 300));
  runFor(2.0f);
  capture("table-deal", gameScene()->getBettingButton(), "");
  runFor(8.0f);
  capture("table-play", gameScene()->getBettingButton(), "");
}

// Runs the whole walk once per language; the name generator labels the two runs.
INSTANTIATE_TEST_SUITE_P(Languages, ScreensOnScreen, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Vietnamese" : "English"; });

}  // namespace
}  // namespace vesko_test
