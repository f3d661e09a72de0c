// The shell's screens one behaviour at a time, over a started game: the stake limits,
// the money dialogs, the information dialog's buttons, settings taking effect at once,
// the daily reward's views and dates, continuing or forgetting a saved game, double
// taps, the update notice, the fold-out menu, the store pages and the rating prompt.

#include <gtest/gtest.h>

#include "Classes/Money.h"
#include "Classes/StoreAddresses.h"
#include "Classes/common/AppRateManager.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/PanelDialog.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MoneyAdsDialog.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/interfaces/home-scene/layer/PromotionButton.h"
#include "Classes/common/AppRateDialog.h"
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.h"
#include "Classes/common/TextKeys.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"
#include "Classes/interfaces/settings-scene/BackgroundSprite.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/services/Config.h"
#include "platform/director/Director.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/scene/TransitionScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "standins/ads/AdOverlay.h"
#include "uvo/shaders/Scale9SpriteWithHsv.h"
#include "uvo/widgets/ButtonEx.h"
#include "tests/shell/ShellFixture.h"
#include "uvo/data/SettingKeys.h"
#include "uvo/dialog/DialogManager.h"

#include <fstream>
#include <set>
#include <sstream>

namespace vesko_test {
namespace {

namespace setting = uvo::setting;
using vesko::HomeScene;
// In seconds, the unit of now_, so three hours are 10800.
constexpr std::int64_t kHour = 3600;

// Searches the running scene alone, so it is null when no scene runs or when another scene has
// taken over.
HomeScene* home() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  return scene ? dynamic_cast<HomeScene*>(scene->getChildByName(HomeScene::kNodeName)) : nullptr;
}

// A file that cannot be opened gives an empty string, so a wrong name shows up later, in the test
// that uses the text.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(VESKO_SHELL_FIXTURES) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Home reached with the automatic reward prompt already answered.
class ShellScreens : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    ASSERT_TRUE(startToHome());
    runFor(0.3f);
    if (auto* reward = top<vesko::DailyRewardDialog>()) {
      // Hidden without taking the reward, so the first daily reward is still due when a test body
      // begins.
      reward->hide();
      runFor(0.3f);
    }
    // The tests rely on an empty dialog stack: their first tap must reach the home scene, and
    // several of them count levels from here.
    ASSERT_EQ(topDialog(), nullptr);
  }

  // The money offer opened and shown; `told` gets what its caller is told. Null when it
  // does not open.
  vesko::MoneyAdsDialog* showMoneyOffer(int& told) {
    vesko::MoneyAdsDialog* offer = vesko::MoneyAdsDialog::openNode();
    if (offer == nullptr) return nullptr;
    // The answer lands in the caller's int as 0 or 1, so a start value of -1 tells "never called"
    // from "no". It is held by reference and has to outlive the offer.
    offer->setVideoAdCallback([&told](bool answer) { told = answer; });
    offer->show();
    runFor(0.3f);
    return offer;
  }
};

// ---- stakes ------------------------------------------------------------------------

struct StakeCase {
  // Becomes the end of the test's name, so it may hold letters and digits but no spaces.
  const char* name;
  std::int64_t balance;
  // What an earlier visit left behind; it may be higher than the balance can cover.
  std::uint64_t storedLevel;
  bool betting;  // the play button opens betting (else the money dialog)
  int selected;  // the level the selection sits under, -1 hidden
  int enabledLevels;  // how many level buttons are enabled
};

class StakeLimits : public ShellScreens, public ::testing::WithParamInterface<StakeCase> {};

// Sets the balance and the remembered level, taps play and checks which dialog answers. In the
// betting dialog it then compares the enabled levels, the place of the selection and the level
// that is stored afterwards.
TEST_P(StakeLimits, PlayOpensTheRightDialogAndTheAffordableLevels) {
  const StakeCase& c = GetParam();
  uvo::set<setting::Balance>(c.balance, std::uint64_t{0});
  uvo::set<setting::BettingLevel>(c.storedLevel);
  ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
  if (!c.betting) {
    EXPECT_NE(top<vesko::MoneyDialog>(), nullptr);
    // Without betting there are no level buttons, so the remaining columns of the case are not
    // checked.
    return;
  }
  auto* betting = top<vesko::BettingDialog>();
  ASSERT_NE(betting, nullptr);
  int enabled = 0;
  // Each enabled button adds one, since the bool converts to 0 or 1.
  for (std::size_t i = 0; i < vesko::kBettingLevelCount; ++i) enabled += betting->getLevelButton(i)->isEnabled();
  EXPECT_EQ(enabled, c.enabledLevels);
  EXPECT_EQ(betting->getPlayButton()->isEnabled(), c.selected >= 0);
  if (c.selected >= 0) {
    // The selection mark is moved under the chosen button, so its parent tells which level is
    // selected.
    EXPECT_EQ(betting->getSelectedLevelSprite()->getParent(), betting->getLevelButton(c.selected));
    EXPECT_EQ(uvo::get<setting::BettingLevel>(), static_cast<std::uint64_t>(c.selected)) << "written back";
  }
}

// 9999 and 10000 sit on both sides of the smallest stake. With 150000 the levels 0 to 2 are
// affordable and level 3, at 200K, is not: a stored 6 is lowered to 2, while a stored 1 is within
// reach and stays.
INSTANTIATE_TEST_SUITE_P(Balances, StakeLimits,
                         ::testing::Values(StakeCase{"JustBelowTheSmallest", 9999, 0, false, -1, 0},
                                           StakeCase{"ExactlyTheSmallest", 10000, 0, true, 0, 1},
                                           StakeCase{"StoredLevelLowered", 150000, 6, true, 2, 3},
                                           StakeCase{"StoredLevelKept", 150000, 1, true, 1, 3},
                                           StakeCase{"Everything", 5000000, 7, true, 7, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellScreens, BettingDialogOpenedWithNothingAffordableHidesTheSelection) {
  uvo::set<setting::Balance>(9999, std::uint64_t{0});
  // Opened directly, because with 9999 chips the play button would lead to the money dialog
  // instead.
  vesko::BettingDialog* betting = vesko::BettingDialog::openNode(true);
  betting->show();
  runFor(0.3f);
  EXPECT_FALSE(betting->getSelectedLevelSprite()->isVisible());
  EXPECT_FALSE(betting->getPlayButton()->isEnabled());
  // The levels run from 0 to 7, so 8 is the first index past the end. Both entry points have to
  // refuse it.
  EXPECT_THROW(betting->select(8), std::out_of_range);
  EXPECT_THROW(betting->onLevelButtonPressed(8), std::out_of_range);
}

// ---- money dialogs ----------------------------------------------------------------------

TEST_F(ShellScreens, FreeChipsSetTheBalanceAndBettingFollows) {
  // An empty balance, one in between, and the last value below the smallest stake. All of them end
  // at exactly 1000000, so 5000 does not become 1005000.
  for (std::int64_t before : {0LL, 5000LL, 9999LL}) {
    uvo::set<setting::Balance>(before, std::uint64_t{0});
    ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
    auto* money = top<vesko::MoneyDialog>();
    ASSERT_NE(money, nullptr);
    money->onPlayButtonPressed();
    runFor(0.5f);
    EXPECT_EQ(balance(), 1000000) << before;
    ASSERT_NE(top<vesko::BettingDialog>(), nullptr) << "betting takes the money dialog's place";
    // Clears the way back to home, so the next round's tap on play is not caught by this dialog.
    topDialog()->hide();
    runFor(0.3f);
  }
}

TEST_F(ShellScreens, AWatchedVideoInTheMoneyDialogGivesMoreThanTheFreeChips) {
  // Less than the smallest stake of 10000, so play leads to the money dialog.
  uvo::set<setting::Balance>(3000, std::uint64_t{0});
  ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
  ASSERT_NE(top<vesko::MoneyDialog>(), nullptr);
  top<vesko::MoneyDialog>()->onWatchAdsButtonPressed();
  ASSERT_TRUE(watchAd()) << "the video plays above the money dialog";
  // The balance is set, not raised: the 3000 chips from before are not part of the result.
  EXPECT_EQ(balance(), vesko::MoneyDialog::kVideoChips);
  EXPECT_GT(vesko::MoneyDialog::kVideoChips, vesko::MoneyDialog::kFreeChips) << "worth watching";
  auto* notice = top<vesko::InfoDialog>();
  ASSERT_NE(notice, nullptr) << "the notice comes first";
  EXPECT_EQ(notice->getDescriptionLabel()->getArguments(),
            std::vector<std::string>{vesko::formatMoney(vesko::MoneyDialog::kVideoChips, false)});
  notice->onButtonPressed(0);
  runFor(0.5f);
  EXPECT_NE(top<vesko::BettingDialog>(), nullptr) << "then the betting dialog";
}

// A video that is not available, or closed before its end, says so over the money
// dialog, which stays open with its free chips.
TEST_F(ShellScreens, AMissedVideoInTheMoneyDialogSaysSoAndKeepsTheOffer) {
  for (bool available : {false, true}) {
    SCOPED_TRACE(available ? "closed early" : "not available");
    uvo::set<setting::Balance>(3000, std::uint64_t{0});
    // Set in each round, because the networks keep the setting of the round before.
    setVideosAvailable(available);
    ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
    auto* money = top<vesko::MoneyDialog>();
    ASSERT_NE(money, nullptr);
    money->onWatchAdsButtonPressed();
    if (available) {
      ASSERT_TRUE(closeAdEarly());
    } else {
      EXPECT_EQ(adOverlay(), nullptr);
      // closeAdEarly() runs its own frames through settleAds(); without an overlay the test has to
      // run them itself for the notice to appear.
      runFor(0.5f);
    }
    EXPECT_EQ(balance(), 3000);
    auto* notice = top<vesko::InfoDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getDescriptionLabel()->getKey(), "info_dialog_no_ads");
    notice->onButtonPressed(0);
    runFor(0.5f);
    // The same object as before, not a new dialog of the same kind.
    EXPECT_EQ(top<vesko::MoneyDialog>(), money) << "the offer is still there";
    money->hide();
    runFor(0.5f);
  }
}

TEST_F(ShellScreens, FreeChipButtonAddsAndAMissedVideoSaysSo) {
  // Taken from the running game, so the test does not depend on what a new player starts with.
  const std::int64_t before = balance();
  ASSERT_TRUE(pressAndSettle(home()->getFreeChipButton()));
  ASSERT_NE(topDialog(), nullptr) << "the spinner waits beneath the video";
  ASSERT_TRUE(watchAd());
  EXPECT_EQ(balance(), before + 100000) << "adds, unlike the money dialog";
  EXPECT_EQ(home()->getMoneyLabel()->getString(), vesko::formatMoney(before + 100000, false));
  auto* notice = top<vesko::InfoMiniDialog>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getDescriptionLabel()->getKey(), "received_money_with_amount");
  notice->hide();
  runFor(0.3f);
  ASSERT_TRUE(pressAndSettle(home()->getFreeChipButton()));
  ASSERT_TRUE(closeAdEarly());
  // Still one payment above the start: the first video paid and the one closed early added
  // nothing.
  EXPECT_EQ(balance(), before + 100000);
  ASSERT_NE(top<vesko::InfoMiniDialog>(), nullptr);
  EXPECT_EQ(top<vesko::InfoMiniDialog>()->getDescriptionLabel()->getKey(), "info_dialog_no_ads");
  top<vesko::InfoMiniDialog>()->hide();
  runFor(0.3f);
  // No video at all: the same notice, at once.
  setVideosAvailable(false);
  // The button has to work again after a paid and a missed video, so all three outcomes are tried
  // in one run.
  ASSERT_TRUE(pressAndSettle(home()->getFreeChipButton()));
  EXPECT_EQ(adOverlay(), nullptr);
  ASSERT_NE(top<vesko::InfoMiniDialog>(), nullptr);
  EXPECT_EQ(top<vesko::InfoMiniDialog>()->getDescriptionLabel()->getKey(), "info_dialog_no_ads");
  EXPECT_EQ(balance(), before + 100000);
}

// ---- the information dialog ----------------------------------------------------------------

TEST_F(ShellScreens, InformationDialogLaysOutItsButtonsAndTheBackKeyCloses) {
  for (int buttons = 0; buttons <= 2; ++buttons) {
    vesko::InfoDialog* info = vesko::InfoDialog::openNode();
    ASSERT_NE(info, nullptr);
    // Buttons fill from the left, so the first one added is the left button even when it is drawn
    // in the centre.
    for (int i = 0; i < buttons; ++i) info->addButton("info_dialog_ok");
    info->show();
    runFor(0.3f);
    const float centre = info->getContentSize().width / 2;
    EXPECT_EQ(info->getLeftButton()->isVisible(), buttons >= 1);
    EXPECT_EQ(info->getRightButton()->isVisible(), buttons == 2);
    if (buttons == 1) {
      EXPECT_FLOAT_EQ(info->getLeftButton()->getPosition().x, centre) << "one button is centred";
    }
    if (buttons == 2) {
      // Two buttons stand 45 to each side of the centre, 90 apart, and the left one has to leave
      // the centre it would have on its own.
      EXPECT_FLOAT_EQ(info->getLeftButton()->getPosition().x, centre - 45);
      EXPECT_FLOAT_EQ(info->getRightButton()->getPosition().x, centre + 45);
    }
    // With no buttons at all the back key is the way out that this test relies on, so it is tried
    // for each count.
    backKey();
    EXPECT_EQ(topDialog(), nullptr) << buttons << " buttons";
  }
}

TEST_F(ShellScreens, InformationButtonWithoutCallbackClosesAndAThirdIsRefused) {
  vesko::InfoDialog* info = vesko::InfoDialog::openNode();
  int calls = 0;
  info->addButton("info_dialog_ok", [&] { ++calls; });
  info->addButton("info_dialog_no");
  // The third button is refused with an exception and the two added before stay usable, as the
  // presses below show.
  EXPECT_THROW(info->addButton("info_dialog_quit"), std::out_of_range);
  info->show();
  runFor(0.3f);
  info->onButtonPressed(0);
  EXPECT_EQ(calls, 1);
  // A button with a callback runs it and leaves the dialog open; closing is then up to the
  // callback.
  EXPECT_NE(topDialog(), nullptr);
  info->onButtonPressed(1);
  runFor(0.3f);
  EXPECT_EQ(topDialog(), nullptr);
}

// ---- settings ------------------------------------------------------------------------------

TEST_F(ShellScreens, SettingsTakeEffectAtOnceUnderTheOpenDialog) {
  ASSERT_TRUE(pressAndSettle(home()->getSettingButton()));
  auto* settings = top<vesko::SettingsDialog>();
  ASSERT_NE(settings, nullptr);
  // The cloth is the home scene's first child, so whatever is placed before it there would break
  // this cast.
  auto* cloth = dynamic_cast<vesko::BackgroundSprite*>(home()->getChildren().front());
  ASSERT_NE(cloth, nullptr);
  for (int press = 1; press <= 4; ++press) {
    ASSERT_TRUE(pressAndSettle(settings->getBackgroundButton()));
    // Four cloths in a ring: presses 1, 2, 3 and 4 give 1, 2, 3 and 0. The loop ends on 0, the
    // value looked for after the restart.
    EXPECT_EQ(uvo::get<setting::BackgroundIndex>(), static_cast<std::uint64_t>(press % 4));
    EXPECT_NE(cloth->getTexture()->getPath().find("background-" + std::to_string(press % 4) + ".jpg"),
              std::string::npos)
        << "the home scene's cloth follows press " << press;
  }
  // Leaves the journal with what the presses below record, so the number of events can be compared
  // exactly.
  journal_->clear();
  // The difficulty starts at 1 and goes round three values, so three presses pass 2 and 0 and come
  // back to 1.
  for (int expected : {2, 0, 1}) {
    ASSERT_TRUE(pressAndSettle(settings->getDifficultyButton()));
    EXPECT_EQ(uvo::get<setting::Difficulty>(), static_cast<std::uint64_t>(expected));
  }
  const auto events = journal_->linesStartingWith("analytics.trackEvent|Settings dialog|Change difficulty|");
  ASSERT_EQ(events.size(), 3u);
  // The value is searched for between its separators, so a digit elsewhere in the line does not
  // match.
  EXPECT_NE(events[0].find("|2|"), std::string::npos);
  EXPECT_NE(events[1].find("|0|"), std::string::npos);

  ASSERT_TRUE(pressAndSettle(settings->getAvatarButton(2)));
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u);
  // Like the stake selection, the indicator is moved under the chosen button, and its parent shows
  // the choice.
  EXPECT_EQ(settings->getAvatarIndicator()->getParent(), settings->getAvatarButton(2));

  EXPECT_FALSE(uvo::get<setting::FairOpponents>());
  ASSERT_TRUE(pressAndSettle(settings->getFairOpponentsButton()));
  EXPECT_TRUE(uvo::get<setting::FairOpponents>());

  const std::uint64_t back = uvo::get<setting::CardBackStyle>();
  ASSERT_TRUE(pressAndSettle(settings->getCardBackButton()));
  // There are two styles, 0 and 1, so one minus the old value is the other one.
  EXPECT_EQ(uvo::get<setting::CardBackStyle>(), 1 - back);

  // The dialog's own labels relabel at once.
  const std::vector<std::string> before = visibleTexts(settings);
  ASSERT_TRUE(pressAndSettle(settings->getLanguageButton()));
  // Compares the complete list of texts shown before and after; one label that changes is enough.
  EXPECT_NE(visibleTexts(settings), before);
  EXPECT_EQ(uvo::get<setting::CurrentLanguage>(), uvo::Language::English);

  // Everything chosen survives a restart.
  stop();
  // A new run over the same data folder. The dialog and scene pointers from above belong to the
  // ended run and must not be used from here on; the plain value in back may.
  ASSERT_TRUE(startToHome());
  EXPECT_EQ(uvo::get<setting::BackgroundIndex>(), 0u);
  EXPECT_EQ(uvo::get<setting::Difficulty>(), 1u);
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u);
  EXPECT_TRUE(uvo::get<setting::FairOpponents>());
  EXPECT_EQ(uvo::get<setting::CardBackStyle>(), 1 - back);
  EXPECT_EQ(uvo::get<setting::CurrentLanguage>(), uvo::Language::English);
}

// ---- daily reward --------------------------------------------------------------------------

TEST_F(ShellScreens, RewardViewAndCountdownSwitchOnTheSecond) {
  // Opened directly, not through the gift box. SetUp only hid the prompt, so the first reward has
  // not been taken yet.
  auto* reward = vesko::DailyRewardDialog::openNode();
  reward->show();
  runFor(0.3f);
  EXPECT_FALSE(reward->isCountingDown()) << "the first reward is due at once";
  EXPECT_FALSE(reward->getCloseButton()->isEnabled());
  auto* close = dynamic_cast<uvo::detail::ButtonEx*>(reward->getCloseButton());
  ASSERT_NE(close, nullptr) << "the toolkit's button";
  EXPECT_EQ(close->getNormalRenderer()->getSaturation(), 0.0f) << "a close button that does nothing looks grey";
  EXPECT_EQ(reward->getMoneyRewardText()->getString(), "50K");
  EXPECT_EQ(reward->getFreeMoneyText()->getString(), "100K") << "every amount written alike";
  const std::int64_t before = balance();
  ASSERT_TRUE(pressAndSettle(reward->getRewardButton()));
  // Taking the reward pays the 50K shown, starts the streak at the current time and switches the
  // dialog to its countdown.
  EXPECT_EQ(balance(), before + 50000);
  EXPECT_FALSE(uvo::get<setting::FirstDailyRewardPending>());
  EXPECT_EQ(uvo::get<setting::DailyStreakStartTime>(), now_);
  // One second short of the three hours, so the countdown has to show exactly one second.
  now_ += 3 * kHour - 1;
  // The frames do not move now_; they give the open dialog a little over a second of its own time
  // to read the clock again.
  runFor(1.05f);
  EXPECT_EQ(reward->getTimeLeftText()->getString(), "00:00:01");
  // Completes the three hours. The reward is due at that second, not one later, and the open
  // dialog switches back without being reopened.
  now_ += 1;
  runFor(1.05f);
  EXPECT_FALSE(reward->isCountingDown());
  EXPECT_TRUE(reward->getRewardButton()->isEnabled());
}

TEST_F(ShellScreens, TheBackKeyClosesTheDailyRewardInBothViews) {
  // The order matters: the first round leaves the reward untaken, and the second then stores a
  // claim made just now to get the countdown.
  for (bool due : {true, false}) {
    SCOPED_TRACE(due ? "reward view" : "countdown view");
    if (!due) {
      uvo::set<setting::FirstDailyRewardPending>(false);
      uvo::set<setting::LastDailyRewardTime>(now_);
    }
    ASSERT_TRUE(pressAndSettle(home()->getGiftBoxButton()));
    auto* reward = top<vesko::DailyRewardDialog>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->isCountingDown(), !due);
    const std::int64_t before = balance();
    backKey();
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(balance(), before) << "a due reward stays due";
  }
}

// The video is asked for while the daily reward is open: it must play above it, count
// down, pay and say so, and leave the daily reward open.
TEST_F(ShellScreens, TheDailyRewardsVideoPlaysAboveItAndPays) {
  ASSERT_TRUE(pressAndSettle(home()->getGiftBoxButton()));
  auto* reward = top<vesko::DailyRewardDialog>();
  ASSERT_NE(reward, nullptr);
  const std::int64_t before = balance();
  // Calls the button's handler directly; the advertisement loads at once, so its overlay is there
  // on the next line.
  reward->onButtonFreeChipPressed();
  ASSERT_NE(adOverlay(), nullptr);
  runFor(1.0f);
  // The countdown starts at five seconds, so after one second of frames it has to be below that.
  EXPECT_LT(adOverlay()->getCountdown().secondsLeft(), 5) << "the countdown runs above the dialog";
  EXPECT_GT(adOverlay()->getProgressBar()->getContentSize().width, 0) << "and its bar moves";
  ASSERT_TRUE(backOnAd()) << "the back key goes to the advertisement, not the dialog";
  ASSERT_NE(top<vesko::InfoDialog>(), nullptr);
  EXPECT_EQ(top<vesko::InfoDialog>()->getDescriptionLabel()->getKey(), "info_dialog_no_ads") << "closed early";
  top<vesko::InfoDialog>()->onButtonPressed(0);
  runFor(0.5f);
  // Once the notice is gone the same daily reward dialog is on top again, ready for a second try.
  EXPECT_EQ(topDialog(), reward);
  reward->onButtonFreeChipPressed();
  ASSERT_TRUE(watchAd());
  // One payment in total, which also shows that the video left with the back key paid nothing.
  EXPECT_EQ(balance(), before + 100000);
  auto* notice = top<vesko::InfoDialog>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getDescriptionLabel()->getKey(), "received_money_with_amount");
  notice->onButtonPressed(0);
  runFor(0.5f);
  EXPECT_EQ(topDialog(), reward) << "the daily reward stays open beneath";
}

TEST_F(ShellScreens, TheAdvertisementSpeaksTheChosenLanguage) {
  for (uvo::Language language : {uvo::Language::Vietnamese, uvo::Language::English}) {
    // Switched before the advertisement opens, since the overlay's texts are compared as they
    // stand right after opening.
    vesko::LanguageSwitcher::getInstance()->changeLanguage(language);
    ASSERT_TRUE(pressAndSettle(home()->getFreeChipButton()));
    ASSERT_NE(adOverlay(), nullptr);
    const std::string close =
        vesko::LanguageSwitcher::getInstance()->getText(language, vesko::text_key::kAdOverlayClose);
    EXPECT_EQ(adOverlay()->getCloseLabel()->getString(), close);
    // Read shortly after the video opened, while the label still shows the full five seconds.
    EXPECT_EQ(adOverlay()->getStatusLabel()->getString(),
              vesko::LanguageSwitcher::getInstance()->getText(language, vesko::text_key::kAdOverlayRewardIn, {"5"}));
    ASSERT_TRUE(closeAdEarly());
    // Closing the video early leaves a notice on top, which would catch the next round's tap.
    topDialog()->hide();
    runFor(0.3f);
  }
}

TEST_F(ShellScreens, AClockSetBackWaitsThreeHoursFromWhenItIsSeen) {
  auto* reward = vesko::DailyRewardDialog::openNode();
  reward->show();
  runFor(0.3f);
  ASSERT_TRUE(pressAndSettle(reward->getRewardButton()));
  // The claim now lies forty days in the future. Counting from it would show 963 hours, 960 plus
  // 3; the dialog has to start a new wait of three hours from the moment it notices.
  now_ -= 40 * 24 * kHour;  // the device's clock goes back forty days
  runFor(1.05f);
  EXPECT_EQ(reward->getTimeLeftText()->getString(), "03:00:00");
  now_ += 3 * kHour;
  runFor(1.05f);
  EXPECT_FALSE(reward->isCountingDown());
}

// Built on the plain fixture, because ShellScreens would already have answered the prompt in its
// SetUp.
TEST_F(ShellFixture, TheAutomaticPromptOpensOnlyForARewardThatCanBeTaken) {
  struct Case {
    const char* name;
    bool firstPending;
    // In seconds before now_; a claim lying 3 * kHour back is just due, one second less is not.
    std::int64_t sinceLastClaim;
    bool opens;
  };
  const Case cases[] = {{"FirstReward", true, 0, true},
                        {"DueAfterThreeHours", false, 3 * kHour, true},
                        {"OnlyACountdown", false, 3 * kHour - 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // start() returns before home shows, which leaves room to store the reward's state before the
    // home scene decides about the prompt.
    start();
    uvo::set<setting::FirstDailyRewardPending>(c.firstPending);
    uvo::set<setting::LastDailyRewardTime>(now_ - c.sinceLastClaim);
    ASSERT_TRUE(runUntil([] { return HomeScene::isShowing(); }, 600));
    runFor(0.3f);
    EXPECT_EQ(top<vesko::DailyRewardDialog>() != nullptr, c.opens);
    // Used up even when nothing opened. The next start sets it again, or the second case could not
    // open after the first.
    EXPECT_FALSE(uvo::get<setting::DailyRewardPromptPending>()) << "asked once per start either way";
    stop();
  }
}

TEST_F(ShellScreens, TheAutomaticPromptComesOncePerStartAndTheGiftBoxAnyTime) {
  // SetUp saw the prompt of this start; a return from a table does not bring it back.
  HomeScene::openScene();
  runFor(0.6f);  // the fade through black
  // home() is null while another scene or a transition runs, so this waits until home itself is
  // the running scene.
  ASSERT_TRUE(runUntil([] { return home() != nullptr && HomeScene::isShowing(); }, 300));
  runFor(0.3f);
  EXPECT_EQ(topDialog(), nullptr);
  ASSERT_TRUE(pressAndSettle(home()->getGiftBoxButton()));
  EXPECT_NE(top<vesko::DailyRewardDialog>(), nullptr);
}

// ---- the cards' language ------------------------------------------------------------------

// The card sprites under `node`.
void collectCards(platform::Node* node, std::vector<vesko::CardSprite*>& cards) {
  if (auto* card = dynamic_cast<vesko::CardSprite*>(node)) cards.push_back(card);
  for (platform::Node* child : node->getChildren()) collectCards(child, cards);
}

// The card pictures print the piece's name: a switch made in the settings dialog opened
// at the table changes every card already dealt, and all of them still draw from one
// texture (the language's card sheet).
TEST_F(ShellScreens, ALanguageSwitchAtTheTableChangesTheCardsAlreadyDealt) {
  ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
  ASSERT_NE(top<vesko::BettingDialog>(), nullptr);
  ASSERT_TRUE(pressAndSettle(top<vesko::BettingDialog>()->getPlayButton()));
  // gameScene() stays null during the fade, so the test goes on only when the table itself is
  // running.
  ASSERT_TRUE(runUntil([] { return gameScene() != nullptr; }, 300));
  runFor(5.0f);  // the deal
  std::vector<vesko::CardSprite*> cards;
  // Collected once, before any switch. The same sprites are checked three times, so the test also
  // requires that a switch changes them in place.
  collectCards(gameScene(), cards);
  platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
  // Checks each card against its frame in both languages. A picture that was the same in both
  // would fail the second expectation, so a pass means that the switch can really be seen.
  auto expectAllIn = [&](vesko::Language language, vesko::Language other) {
    std::set<const platform::Texture2D*> textures;
    std::size_t faceUp = 0;
    for (vesko::CardSprite* card : cards) {
      EXPECT_TRUE(
          card->isFrameDisplayed(frames.getSpriteFrameByName(vesko::wordedFrameName(card->getFrameName(), language))))
          << card->getFrameName();
      EXPECT_FALSE(
          card->isFrameDisplayed(frames.getSpriteFrameByName(vesko::wordedFrameName(card->getFrameName(), other))));
      // The set keeps each texture once, so its size is the number of different textures the cards
      // draw from.
      textures.insert(card->getTexture());
      // Face-up cards are recognised by their frame name, and each one found adds one to the
      // count.
      faceUp += card->getFrameName().find("-card-") != std::string::npos;
    }
    EXPECT_GE(faceUp, 9u) << "the person's hand at least";
    EXPECT_EQ(textures.size(), 1u) << "every card from the language's sheet";
  };
  // Guards the checks that follow: with no cards collected, the loop over them would have nothing
  // to fail on.
  ASSERT_GE(cards.size(), 80u);
  expectAllIn(vesko::Language::Vietnamese, vesko::Language::English);

  gameScene()->onSettingButtonPressed();
  runFor(0.3f);
  auto* settings = top<vesko::SettingsDialog>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(pressAndSettle(settings->getLanguageButton()));
  expectAllIn(vesko::Language::English, vesko::Language::Vietnamese);
  // Switched back as well, so the cards are shown to follow the language both ways and not just
  // once.
  ASSERT_TRUE(pressAndSettle(settings->getLanguageButton()));
  expectAllIn(vesko::Language::Vietnamese, vesko::Language::English);
}

// ---- play: saved games and double taps -------------------------------------------------------

TEST_F(ShellScreens, AnUnreadableSavedGameIsForgottenAndBettingFollows) {
  uvo::set<setting::GameInProgress>(true);
  // Written as raw text under the setting's id, past the typed setter, so that the loader meets
  // something it cannot parse while the flag still says that a game is in progress.
  uvo::detail::set0(setting::SavedGame::id, "", "not a saved game");
  ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
  EXPECT_NE(top<vesko::BettingDialog>(), nullptr);
  // The flag has to be cleared too, or the next tap on play would try the same text again.
  EXPECT_FALSE(uvo::get<setting::GameInProgress>());
}

TEST_F(ShellScreens, ADoubleTapOpensOneDialog) {
  for (const auto& button : {home()->getPlayButton(), home()->getSettingButton(), home()->getTutorialButton()}) {
    press(button);
    // No frames run between the two taps of the test, so the second one arrives before the first
    // dialog has settled.
    press(button);
    runFor(0.3f);
    // Level 1 is the bottom of the stack, so a second dialog opened by the second tap would show
    // up as level 2.
    EXPECT_EQ(uvo::dialog::DialogManager::getInstance()->getTopDialogLevel(), 1u);
    topDialog()->hide();
    runFor(0.3f);
    EXPECT_EQ(topDialog(), nullptr);
  }
}

// ---- update notice, menu, store pages, promotion ------------------------------------------------

struct UpdateCase {
  const char* name;
  // The name of a stored update record, read through fixture().
  const char* fixture;
  bool shown;
  bool mandatory;
};

class UpdateNotice : public ShellFixture, public ::testing::WithParamInterface<UpdateCase> {};

// Feeds a stored update record to the configuration between start-up and the home scene, then
// checks whether the notice opens and what its two buttons do. An optional update can be refused;
// refusing a mandatory one leaves the game.
TEST_P(UpdateNotice, OpensWhenTheRecordOffersANewerVersion) {
  const UpdateCase& c = GetParam();
  // Stops short of home, because the record has to be in place before the home scene looks for a
  // newer version.
  start();
  vesko::Config::getInstance().onUpdate(fixture(c.fixture));
  ASSERT_TRUE(runUntil([] { return HomeScene::isShowing(); }, 600));
  runFor(0.3f);
  // The notice opens first; the daily reward queues above it.
  auto* notice = dynamic_cast<vesko::NotifyDialog*>(uvo::dialog::DialogManager::getInstance()->getDialog(1));
  // When there is no update the daily reward may sit at this level instead; the cast then gives
  // null, which counts as not shown.
  EXPECT_EQ(notice != nullptr, c.shown);
  if (!notice) return;
  EXPECT_EQ(notice->isMustUpdate(), c.mandatory);
  notice->onNoButtonPressed();
  runFor(0.3f);
  // find() gives a position, negative when there is no such entry, so the comparison is true
  // exactly when the exit was asked for.
  EXPECT_EQ(journal_->find("platform.exitApplication") >= 0, c.mandatory);
  if (c.mandatory) {
    // The refusal above has already recorded an exit; without clearing, the next check would find
    // that one.
    journal_->clear();
    notice->onTryButtonPressed();
    EXPECT_GE(journal_->find("platform.exitApplication"), 0);
    EXPECT_EQ(openedUrls_.back(), "https://example.invalid/vesko/update");
  }
}

INSTANTIATE_TEST_SUITE_P(Records, UpdateNotice,
                         ::testing::Values(UpdateCase{"Newer", "update-available.json", true, false},
                                           UpdateCase{"Mandatory", "update-mandatory.json", true, true},
                                           UpdateCase{"SameVersion", "update-same-version.json", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionCodes, ComparePartByPart) {
  EXPECT_TRUE(vesko::isNewerVersion("2", "1"));
  EXPECT_TRUE(vesko::isNewerVersion("1.4", "1"));
  // Parts are compared as numbers: 10 is more than 9, although as text "1.10" sorts before "1.9".
  EXPECT_TRUE(vesko::isNewerVersion("1.10", "1.9"));
  // A missing part counts as zero, so these two are the same version and neither is newer.
  EXPECT_FALSE(vesko::isNewerVersion("1.0", "1"));
  EXPECT_FALSE(vesko::isNewerVersion("0.9", "1"));
  // An empty code, or one with letters in it, is not taken as newer, even when it begins with a
  // higher number.
  EXPECT_FALSE(vesko::isNewerVersion("", "1"));
  EXPECT_FALSE(vesko::isNewerVersion("2beta", "1"));
}

// Opens the menu, folds it with a touch outside, opens it again and tries its entries. The pause
// checks in between make sure that neither home nor the menu stays paused, which would stop its
// actions.
TEST_F(ShellScreens, TheMenuFoldsOutAndATouchOutsideFoldsItUp) {
  vesko::ExpandedMenu* menu = home()->getExpandedMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(home()->isPaused()) << "at the start";
  EXPECT_FALSE(menu->isShowed());
  ASSERT_TRUE(pressAndSettle(home()->getMenuButton()));
  EXPECT_TRUE(menu->isShowed());
  EXPECT_FALSE(home()->isPaused()) << "menu shown";
  tap(platform::Vec2(30, 160));  // far from the menu, on no button
  // A very short step, so the second tap falls into the folding that the first one started. If it
  // counted, it could open the menu again.
  step(0.02f);
  tap(platform::Vec2(30, 160));  // while it folds: ignored
  runFor(0.3f);
  EXPECT_FALSE(menu->isShowed());
  ASSERT_TRUE(pressAndSettle(home()->getMenuButton()));
  EXPECT_FALSE(menu->isPaused()) << "home paused " << home()->isPaused();
  menu->onButtonRatingPressed();
  runFor(0.3f);
  ASSERT_FALSE(openedUrls_.empty());
  EXPECT_EQ(openedUrls_.back(), vesko::storeAppUrl());
  menu->onButtonMoreGamesPressed();
  runFor(0.3f);
  EXPECT_EQ(openedUrls_.back(), vesko::storePublisherUrl());
  menu->onButtonSettingsPressed();
  runFor(0.3f);
  EXPECT_NE(top<vesko::SettingsDialog>(), nullptr);
}

// The player's path: the menu's statistics button opens the dialog with what the
// finished games counted, in the current language; the back key closes it.
TEST_F(ShellScreens, TheMenusStatisticsButtonShowsTheCountedGames) {
  // Written straight into the settings, so no games have to be played to get known numbers.
  uvo::set<setting::GamesPlayed>(12);
  uvo::set<setting::GamesWon>(5);
  uvo::set<setting::ChipsWon>(2500000);
  ASSERT_TRUE(pressAndSettle(home()->getMenuButton()));
  // Looked up by the child's name, so renaming that node breaks this test.
  auto* button = home()->getExpandedMenu()->getChildByName<platform::ui::Button>("common/StatisticsDialog");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(pressAndSettle(button));
  auto* dialog = top<vesko::PanelDialog>();
  ASSERT_NE(dialog, nullptr);
  // The counts are written in full and the chips in short form: 2500000 becomes 2.5M.
  EXPECT_EQ(dialog->getTextLabel()->getText(), "Ván đã chơi: 12\nVán thắng: 5\nXu đã thắng: 2.5M");
  // Changed while the dialog is open, so the text has to be rebuilt in place with the same
  // numbers.
  vesko::LanguageSwitcher::getInstance()->changeLanguage(vesko::Language::English);
  EXPECT_EQ(dialog->getTextLabel()->getText(), "Games played: 12\nGames won: 5\nChips won: 2.5M");
  backKey();
  runFor(0.5f);
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_FALSE(home()->getExpandedMenu()->isShowed()) << "the menu folded up behind the dialog";
}

TEST_F(ShellScreens, PromotionButtonShowsItsTitleAndOnlyClicks) {
  vesko::AppEvent promotion;
  promotion.id = 3;
  promotion.title = "Cờ tướng";
  vesko::PromotionButton* button = vesko::PromotionButton::createNode("Cờ tướng", "btn-rating.png", promotion);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTitleText()->getString(), "Cờ tướng");
  EXPECT_EQ(button->getPromotion().id, 3);
  // Creating the button may record events too; after clearing, the one line expected below comes
  // from the press.
  journal_->clear();
  button->onActionButtonPressed();
  EXPECT_EQ(journal_->linesStartingWith("analytics.trackEvent|").size(), 1u);
  // The press is recorded, but no page is opened.
  EXPECT_TRUE(openedUrls_.empty());
}

// ---- start-up and the rating prompt ------------------------------------------------------------

TEST_F(ShellFixture, StartUpCountsLaunchesKeepsTheMusicChoiceAndAnswersTheDurations) {
  // The first launch finds the music off and turns it on; the second has to find it on. The launch
  // count is read within each run, 1 and then 2, so it is raised during start-up and kept in the
  // data folder.
  for (int launch = 1; launch <= 2; ++launch) {
    start();
    EXPECT_EQ(uvo::get<setting::MusicEnabled>(), launch == 2) << "the choice of the launch before is kept";
    uvo::set<setting::MusicEnabled>(true);
    EXPECT_EQ(uvo::get<setting::LaunchCount>(), static_cast<std::uint64_t>(launch));
    stop();
  }
  start();
  EXPECT_TRUE(uvo::get<setting::MusicEnabled>());
  const std::pair<std::uint64_t, float> durations[] = {{17, 0.2f}, {18, 0.25f}, {19, 0.25f}, {20, 0.3f},
                                                       {21, 0.5f}, {22, 0.2f},  {23, 0.1f},  {24, 0.3f}};
  for (auto [id, value] : durations) {
    std::string text;
    // Read by number and as raw text, past the typed settings, so this checks that start-up
    // answers these ids at all and that the text is a number.
    ASSERT_TRUE(uvo::detail::get0(id, "", text)) << id;
    EXPECT_FLOAT_EQ(std::stof(text), value) << id;
  }
}

TEST_F(ShellFixture, CommandLineLanguageAndDebugLastOneRun) {
  vesko::GameOptions options;
  options.language = 1;
  options.debug = true;
  start(options);
  EXPECT_EQ(vesko::LanguageSwitcher::getInstance()->getCurrentLanguage(), uvo::Language::English);
  EXPECT_TRUE(uvo::get<setting::DebugMode>());
  stop();
  // Started with default options over the same data folder. Had the first run stored its language
  // or its debug flag, they would come back here.
  start();
  EXPECT_EQ(vesko::LanguageSwitcher::getInstance()->getCurrentLanguage(), uvo::Language::Vietnamese);
  EXPECT_FALSE(uvo::get<setting::DebugMode>());
}

struct RateLaunch {
  // Goes into versionCode_, so it is what the platform reports for that launch.
  const char* version;
  std::int64_t hoursLater;  // of the clock since the first launch of the test
  bool asked;
  // Converted directly to uvo::AppRate, so the numbers have to match that enumeration.
  int answer;  // 0: leave it; else the answer given when asked
};

TEST_F(ShellFixture, RatingPromptAcrossLaunchesAndVersions) {
  // The rows build on each other, since the data folder is kept between them. The answer at 25 h
  // asks for a reminder: 60 h is 35 hours later and too soon, 74 h is 49 hours later and asks
  // again. Version 2 begins at 501 h and is asked about at 530 h, 29 hours on.
  const RateLaunch launches[] = {
      {"1", 0, false, 0},   {"1", 1, false, 0},   {"1", 2, false, 0},  // too early in the day
      {"1", 25, true, 2},  // asked; remind later
      {"1", 60, false, 0},  {"1", 74, true, 1},  // 48 h after the answer; rated
      {"1", 500, false, 0},  // never again
      {"2", 501, false, 0}, {"2", 502, false, 0}, {"2", 530, true, 3},  // a new version starts again
      {"2", 900, false, 0},
  };
  // Each row counts from this moment, not from the row before, so 74 means 74 hours after the
  // first launch.
  const std::int64_t start0 = now_;
  for (const RateLaunch& l : launches) {
    SCOPED_TRACE(std::string("version ") + l.version + " at " + std::to_string(l.hoursLater) + " h");
    now_ = start0 + l.hoursLater * kHour;
    versionCode_ = l.version;
    start();
    EXPECT_EQ(vesko::AppRateManager::getInstance().canShow(), l.asked);
    if (l.answer) vesko::AppRateManager::getInstance().setRate(static_cast<uvo::AppRate>(l.answer));
    stop();
  }
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

TEST_F(ShellScreens, EveryShellDialogDimsWhatLiesBeneath) {
  // Held as functions, so each dialog is created when its turn comes and not while another one is
  // on screen.
  const std::vector<std::function<uvo::dialog::Dialog*()>> openers{
      [] { return vesko::ExitDialog::openNode(); }, [] { return vesko::InfoDialog::openNode(); },
      [] { return vesko::BettingDialog::openNode(false); }, [] { return vesko::AppRateDialog::openNode(); }};
  for (const auto& open : openers) {
    uvo::dialog::Dialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    runFor(0.3f);
    const platform::Node* container = dialog->getContainer();
    ASSERT_NE(container, nullptr);
    // Exactly one dimming layer is expected, directly in the container and behind the content at
    // order -1. None would leave the scene bright, and two would darken it twice.
    int dims = 0;
    for (const platform::Node* child : container->getChildren())
      if (dynamic_cast<const platform::LayerColor*>(child) && child->getLocalZOrder() == -1) ++dims;
    EXPECT_EQ(dims, 1) << typeid(*dialog).name();
    const platform::Size window = platform::Director::getInstance()->getWinSize();
    // The dialog's position is the middle of the window, whatever its own size.
    EXPECT_EQ(dialog->getPosition(), platform::Vec2(window.width / 2, window.height / 2));
    dialog->hide();
    runFor(0.3f);
  }
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

// With chips left, only too few for the chosen stake: the offer says so and offers the
// highest stake they cover beside the video. Closing it (X, back key) is "no thanks".
TEST_F(ShellScreens, TheOfferWithChipsLeftLowersTheStakeAndClosingItSaysNoThanks) {
  enum class Answer { Lower, CloseButton, BackKey };
  for (Answer answer : {Answer::Lower, Answer::CloseButton, Answer::BackKey}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // Stored again in each round, because the round that lowers the stake leaves level 1 behind.
    uvo::set<setting::BettingLevel>(std::uint64_t{5});  // 1M
    uvo::set<setting::Balance>(50000, std::uint64_t{0});
    // Neither answer, so a callback that never comes is told apart from a "no".
    int told = -1;
    vesko::MoneyAdsDialog* offer = showMoneyOffer(told);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getTitleLabel()->getKey(), vesko::text_key::kMoneyAdsLowTitle) << "not \"out of chips\"";
    ASSERT_TRUE(offer->getLowerButton()->isVisible());
    // 50000 chips cover level 1 exactly, and a stake equal to the balance counts as covered, so
    // 50K is the highest one left to offer.
    EXPECT_EQ(offer->getLowerButton()->getArguments(), std::vector<std::string>{"50K"});
    EXPECT_TRUE(offer->getWatchButton()->isVisible()) << "beside the video";
    switch (answer) {
      case Answer::Lower: ASSERT_TRUE(pressAndSettle(offer->getLowerButton())); break;
      case Answer::CloseButton: ASSERT_TRUE(pressAndSettle(offer->getCloseButton())); break;
      case Answer::BackKey: backKey(); break;
    }
    runFor(0.3f);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(told, answer == Answer::Lower ? 1 : 0) << "the caller is told once";
    // Lowering moves the stored level from 5 to 1; both ways of closing leave it at 5. The balance
    // stays the same in all three rounds.
    EXPECT_EQ(uvo::get<setting::BettingLevel>(), answer == Answer::Lower ? 1u : 5u);
    EXPECT_EQ(balance(), 50000);
  }
  // Out of chips altogether: no lower stake to offer.
  uvo::set<setting::Balance>(9999, std::uint64_t{0});
  vesko::MoneyAdsDialog* offer = vesko::MoneyAdsDialog::openNode();
  offer->show();
  runFor(0.3f);
  EXPECT_FALSE(offer->getLowerButton()->isVisible());
  EXPECT_EQ(offer->getTitleLabel()->getKey(), "money_ads_dialog_title");
}

TEST_F(ShellScreens, TheRewardedOfferAfterAGameGivesTheStakeOrSaysNoVideo) {
  uvo::set<setting::BettingLevel>(std::uint64_t{3});  // 200K
  for (bool watched : {true, false}) {
    // Set in each round, since a watched video replaces it.
    uvo::set<setting::Balance>(500, std::uint64_t{0});
    int told = -1;
    vesko::MoneyAdsDialog* offer = showMoneyOffer(told);
    ASSERT_NE(offer, nullptr);
    offer->onWatchAdsButtonPressed();
    ASSERT_NE(adOverlay(), nullptr) << "the video plays above the offer";
    ASSERT_TRUE(watched ? watchAd() : closeAdEarly());
    EXPECT_EQ(told, watched ? 1 : 0);
    // The balance is set to the chosen stake, so 500 becomes 200000 and not 200500. A video closed
    // early leaves the 500 alone.
    EXPECT_EQ(balance(), watched ? 200000 : 500);
    auto* notice = top<vesko::InfoDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getDescriptionLabel()->getKey(), watched ? "received_money_with_amount" : "info_dialog_no_ads");
    // Hiding the notice also has to take the offer with it; the test never closes the offer
    // itself.
    notice->hide();
    runFor(0.5f);
    EXPECT_EQ(topDialog(), nullptr) << "the offer closes with the notice";
  }
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

TEST_F(ShellScreens, BackgroundStopsTheFramesAndForegroundStartsThemAgain) {
  platform::Director* director = platform::Director::getInstance();
  ASSERT_TRUE(director->isAnimating());
  // Calls the application's own lifecycle functions, as the platform would, and checks that the
  // director's frames stop and resume with them.
  application()->applicationDidEnterBackground();
  EXPECT_FALSE(director->isAnimating());
  application()->applicationWillEnterForeground();
  EXPECT_TRUE(director->isAnimating());
}

}  // namespace
}  // namespace vesko_test
