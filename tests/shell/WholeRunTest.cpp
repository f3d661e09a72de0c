// One whole run of the game in one process, as a person plays it, over the shipped
// advertisements: start-up, the splash, home, the daily reward and its video, home's
// free chips, play, the stake raised half-way through a game, the interstitial and a
// second game, a game given up, a game cut off by the program's end and continued, the
// offer after the last chips are lost, settings in English and back, the reward three
// hours later, and a second start of the program over the same data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "Classes/Money.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MoneyAdsDialog.h"
#include "Classes/common/TextKeys.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/Table.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "Classes/interfaces/launch-scene/LaunchScene.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "engine/vesko/Controller.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "standins/ads/AdOverlay.h"
#include "tests/shell/ShellFixture.h"
#include "game/ScriptedUser.h"
#include "uvo/data/SettingKeys.h"

namespace vesko_test {
namespace {

namespace setting = uvo::setting;
using vesko::HomeScene;

HomeScene* home() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  if (scene == nullptr || dynamic_cast<platform::TransitionScene*>(scene)) return nullptr;
  return dynamic_cast<HomeScene*>(scene->getChildByName(HomeScene::kNodeName));
}

vesko::UserPlayer* userSeat() {
  vesko::GameScene* game = gameScene();
  return game && game->getTable() ? dynamic_cast<vesko::UserPlayer*>(game->getTable()->getPlayer(0)) : nullptr;
}

const engine::vesko::State* tableState() {
  engine::vesko::Controller* controller = vesko::table::currentController();
  return controller ? controller->getCurrentState() : nullptr;
}

class WholeRun : public ShellFixture {
 protected:
  std::string describeTable() const {
    const engine::vesko::State* state = tableState();
    vesko::GameScene* game = gameScene();
    std::string text = "state " + std::string(state ? (state->isTerminal() ? "over" : "running") : "none");
    if (state)
      text += " next " + std::to_string(state->getNextPlayerIndex()) + " last " + state->getLastAction().toString();
    if (game)
      text += " delay " + std::to_string(game->getEventDelay()) + " continue " +
              std::to_string(game->getContinueButton()->isVisible());
    text += " dialog " + std::string(topDialog() ? typeid(*topDialog()).name() : "none");
    if (engine::vesko::Controller* c = vesko::table::currentController())
      text += " paused " + std::to_string(c->isPaused()) + " waiting " + std::to_string(c->isWaiting());
    return text;
  }
  // Plays by touch until the game is over and its results have been shown. The computer
  // seats search on worker threads in real time, so the bound is real time, not frames.
  bool playToTheEnd(game::ScriptedUser& person) {
    return playUntil(person, [] {
      const engine::vesko::State* state = tableState();
      vesko::GameScene* game = gameScene();
      return state && state->isTerminal() && game && game->getEventDelay() == 0 &&
             game->getContinueButton()->isVisible();
    });
  }
  bool gameOverShown() const {
    vesko::GameScene* game = gameScene();
    return game && game->getGameOverButton()->isVisible();
  }
  bool playUntil(game::ScriptedUser& person, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      if (vesko::UserPlayer* seat = userSeat()) person.act(seat);
      step(1.0f / 30);
    }
    return done();
  }
  // Plays until the person has made a few moves of a new game (it is then in progress).
  bool playAFewMoves(game::ScriptedUser& person, int moves) {
    const int before = person.buttonPresses();
    return playUntil(person, [&] {
      const engine::vesko::State* state = tableState();
      return person.buttonPresses() >= before + moves && state && !state->isTerminal();
    });
  }
};

TEST_F(WholeRun, FromStartUpThroughATableAndBackToASecondStartUp) {
  // ---- start-up and the splash ----
  start();
  EXPECT_EQ(uvo::get<setting::LaunchCount>(), 1u);
  EXPECT_FALSE(uvo::get<setting::MusicEnabled>());
  runFor(1.0f);
  EXPECT_EQ(home(), nullptr) << "the splash lasts two seconds";
  ASSERT_TRUE(runUntil([] { return HomeScene::isShowing(); }, 600));
  EXPECT_EQ(home()->getMoneyLabel()->getString(), "1M");

  // ---- the daily reward opens by itself: take it, then it counts down ----
  runFor(0.2f);
  auto* reward = top<vesko::DailyRewardDialog>();
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(reward->getCloseButton()->isEnabled());
  ASSERT_TRUE(pressAndSettle(reward->getRewardButton()));
  EXPECT_EQ(balance(), 1050000);
  EXPECT_EQ(home()->getMoneyLabel()->getString(), "1.05M") << "the label follows the balance under the dialog";
  EXPECT_TRUE(reward->isCountingDown());
  EXPECT_EQ(reward->getTimeLeftText()->getString(), "03:00:00");
  now_ += 1;
  runFor(1.1f);
  EXPECT_EQ(reward->getTimeLeftText()->getString(), "02:59:59");

  // ---- its video, with the dialog open: it plays, pays and says so ----
  reward->onButtonFreeChipPressed();
  ASSERT_TRUE(watchAd()) << "the video freezes under the daily reward";
  EXPECT_EQ(balance(), 1150000);
  ASSERT_NE(top<vesko::InfoDialog>(), nullptr);
  EXPECT_EQ(top<vesko::InfoDialog>()->getDescriptionLabel()->getKey(), "received_money_with_amount");
  ASSERT_TRUE(pressAndSettle(top<vesko::InfoDialog>()->getLeftButton()));
  ASSERT_EQ(topDialog(), reward);
  ASSERT_TRUE(pressAndSettle(reward->getCloseButton()));
  EXPECT_EQ(topDialog(), nullptr);

  // ---- home's free chips: the video plays above the waiting spinner ----
  ASSERT_TRUE(pressAndSettle(home()->getFreeChipButton()));
  ASSERT_TRUE(watchAd());
  EXPECT_EQ(balance(), 1250000);
  ASSERT_NE(top<vesko::InfoMiniDialog>(), nullptr);
  ASSERT_TRUE(pressAndSettle(top<vesko::InfoMiniDialog>()->getLeftButton()));
  EXPECT_EQ(topDialog(), nullptr);

  // ---- play: the stake, the table, a whole game by touch ----
  ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
  auto* betting = top<vesko::BettingDialog>();
  ASSERT_NE(betting, nullptr);
  ASSERT_TRUE(pressAndSettle(betting->getLevelButton(1)));
  EXPECT_EQ(uvo::get<setting::BettingLevel>(), 1u);
  ASSERT_TRUE(pressAndSettle(betting->getPlayButton()));
  ASSERT_TRUE(runUntil([] { return gameScene() != nullptr; }, 300));
  game::ScriptedUser person([this](platform::Vec2 p) { tap(p); });
  // A deal that ends in a win, so chips change hands.
  vesko::table::dealSeedSource() = [seed = std::uint64_t{7}]() mutable { return std::optional<std::uint64_t>(seed++); };
  const std::int64_t beforeGame = balance();

  // ---- half-way, the stake is raised from the table: it applies to the next game ----
  ASSERT_TRUE(playAFewMoves(person, 1));
  EXPECT_EQ(gameScene()->getBettingLabel()->getString(), "50K");
  ASSERT_TRUE(pressAndSettle(gameScene()->getBettingButton()));
  betting = top<vesko::BettingDialog>();
  ASSERT_NE(betting, nullptr);
  ASSERT_TRUE(pressAndSettle(betting->getLevelButton(4)));  // 500K
  backKey();
  ASSERT_EQ(topDialog(), nullptr);
  EXPECT_EQ(gameScene()->getBettingLabel()->getString(), "50K") << "the dealt game's stake";
  ASSERT_TRUE(playToTheEnd(person)) << "the first game did not end: " << describeTable();
  const engine::vesko::PlayerRanking ranking = tableState()->getPlayerState(0).getRanking();
  const std::int64_t change = balance() - beforeGame;
  if (ranking == engine::vesko::PlayerRanking::Win) {
    EXPECT_GT(change, 0) << "the winner takes chips";
  }
  if (ranking == engine::vesko::PlayerRanking::Lose) {
    EXPECT_LT(change, 0) << "a loser pays";
  }
  const std::vector<std::int64_t> atTheDealtStake{0, -50000, -100000, 150000, 300000};
  EXPECT_NE(std::find(atTheDealtStake.begin(), atTheDealtStake.end(), change), atTheDealtStake.end())
      << "settled at 50K, not at the stake chosen half-way: " << change;
  for (unsigned seat = 0; seat < 4; ++seat) EXPECT_GE(vesko::table::getBalance(seat), 0) << "seat " << seat;
  EXPECT_FALSE(uvo::get<setting::GameInProgress>());
  EXPECT_EQ(gameScene()->getBettingLabel()->getString(), "500K") << "between games: the next deal's";

  // ---- continue: the interstitial plays, closes after its countdown, then a second game ----
  const engine::Record firstGame = tableState()->save();
  tap(game::ScriptedUser::centreOf(gameScene()->getContinueButton()));
  runFor(0.2f);
  ASSERT_NE(adOverlay(), nullptr) << "the interstitial shows above the waiting spinner";
  EXPECT_FALSE(adOverlay()->getCloseLabel()->isVisible()) << "not before its countdown";
  ASSERT_TRUE(watchAd()) << "the interstitial never closed";
  ASSERT_TRUE(playAFewMoves(person, 2)) << "no second game: " << describeTable();
  EXPECT_NE(tableState()->save(), firstGame);
  EXPECT_EQ(vesko::table::getStake(), 500000) << "the second game is dealt at the new stake";
  ASSERT_TRUE(uvo::get<setting::GameInProgress>());

  // ---- leaving the second game half-way counts as losing it ----
  const std::int64_t beforeLeaving = balance();
  backKey();  // asks whether to quit a game in progress
  auto* quit = top<vesko::InfoDialog>();
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->getDescriptionLabel()->getKey(), vesko::text_key::kAskQuitGameLoss);
  EXPECT_EQ(quit->getDescriptionLabel()->getArguments(), std::vector<std::string>{"500K"}) << "it says what it costs";
  ASSERT_TRUE(pressAndSettle(quit->getLeftButton()));
  ASSERT_TRUE(runUntil([] { return HomeScene::isShowing(); }, 300));
  EXPECT_EQ(balance(), beforeLeaving - 500000);
  EXPECT_FALSE(uvo::get<setting::GameInProgress>()) << "a game given up is not offered again";
  EXPECT_EQ(topDialog(), nullptr) << "the daily prompt comes once per start";

  // ---- a game cut off by the program's end is offered again at the next start ----
  uvo::set<setting::BettingLevel>(std::uint64_t{1});
  ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
  ASSERT_TRUE(pressAndSettle(top<vesko::BettingDialog>()->getPlayButton()));
  ASSERT_TRUE(runUntil([] { return gameScene() != nullptr; }, 300));
  ASSERT_TRUE(playAFewMoves(person, 2));
  engine::vesko::State left;
  ASSERT_TRUE(vesko::table::loadSavedGame(left));
  const std::int64_t beforeRestart = balance();
  stop();
  ASSERT_TRUE(startToHome());
  runFor(0.3f);
  EXPECT_EQ(topDialog(), nullptr) << "no reward is due: the daily reward waits for the gift box";
  EXPECT_EQ(balance(), beforeRestart);
  ASSERT_TRUE(pressAndSettle(home()->getPlayButton()));
  auto* question = top<vesko::InfoDialog>();
  ASSERT_NE(question, nullptr) << "a game in progress is offered first";
  EXPECT_EQ(question->getButtonCount(), 2u);
  uvo::set<setting::BettingLevel>(std::uint64_t{3});  // chosen meanwhile: not the continued game's
  ASSERT_TRUE(pressAndSettle(question->getLeftButton()));
  ASSERT_TRUE(runUntil([] { return gameScene() != nullptr && tableState() != nullptr; }, 300));
  EXPECT_TRUE(gameScene()->isContinuing());
  EXPECT_EQ(tableState()->save(), left.save()) << "the continued game is the one that was left";
  EXPECT_EQ(vesko::table::getStake(), 50000) << "its stake came with it";

  // ---- the last chips lost: the offer says so; its X means "no thanks" ----
  uvo::set<setting::Balance>(std::int64_t{30000}, std::uint64_t{0});
  // Whatever the end, 30K cannot cover the 200K chosen for the next game.
  ASSERT_TRUE(playUntil(person, [this] { return top<vesko::MoneyAdsDialog>() != nullptr; })) << describeTable();
  auto* offer = top<vesko::MoneyAdsDialog>();
  EXPECT_EQ(offer->getLowerButton()->isVisible(), balance() >= 10000) << "a lower stake when chips are left";
  EXPECT_FALSE(gameScene()->getContinueButton()->isVisible());
  ASSERT_TRUE(pressAndSettle(offer->getCloseButton()));
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_TRUE(gameOverShown()) << "the table offers its way home";
  EXPECT_FALSE(gameScene()->getContinueButton()->isVisible());
  tap(game::ScriptedUser::centreOf(gameScene()->getGameOverButton()));
  runFor(0.2f);
  ASSERT_TRUE(watchAd()) << "the interstitial on the way home";
  ASSERT_TRUE(runUntil([] { return HomeScene::isShowing(); }, 300));
  uvo::set<setting::Balance>(std::int64_t{1250000}, std::uint64_t{0});

  // ---- settings: English relabels every text of home at once; then back ----
  const std::vector<std::string> vietnamese = visibleTexts(home());
  ASSERT_TRUE(pressAndSettle(home()->getSettingButton()));
  auto* settings = top<vesko::SettingsDialog>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(pressAndSettle(settings->getLanguageButton()));
  EXPECT_EQ(uvo::get<setting::CurrentLanguage>(), uvo::Language::English);
  const std::vector<std::string> english = visibleTexts(home());
  ASSERT_EQ(english.size(), vietnamese.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    // Amounts are written the same in both languages; every word changes.
    const bool amount = std::any_of(english[i].begin(), english[i].end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!amount) {
      EXPECT_NE(english[i], vietnamese[i]) << "not relabelled: " << english[i];
    }
  }
  EXPECT_EQ(home()->getPlayButtonFrame(), "btn-playnow-en.png");
  ASSERT_TRUE(pressAndSettle(settings->getLanguageButton()));
  EXPECT_EQ(visibleTexts(home()), vietnamese);
  ASSERT_TRUE(pressAndSettle(settings->getLanguageButton()));  // English again, to survive the restart
  backKey();
  EXPECT_EQ(topDialog(), nullptr);

  // ---- the gift box: counting down, then due three hours after the claim ----
  ASSERT_TRUE(pressAndSettle(home()->getGiftBoxButton()));
  reward = top<vesko::DailyRewardDialog>();
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->isCountingDown());
  now_ += 3 * 3600;
  runFor(1.1f);
  EXPECT_FALSE(reward->isCountingDown()) << "the ticker switches to the reward when the wait is over";
  std::int64_t before = balance();
  ASSERT_TRUE(pressAndSettle(reward->getRewardButton()));
  EXPECT_EQ(balance() - before, 50000) << "the same day of the streak";
  // A day and a bit later the streak has grown by one step.
  now_ += 27 * 3600;
  runFor(1.1f);
  ASSERT_FALSE(reward->isCountingDown());
  before = balance();
  ASSERT_TRUE(pressAndSettle(reward->getRewardButton()));
  EXPECT_EQ(balance() - before, 55000);
  const std::int64_t kept = balance();
  ASSERT_TRUE(pressAndSettle(reward->getCloseButton()));

  // ---- a second start of the program over the same folder ----
  stop();
  ASSERT_TRUE(startToHome());
  EXPECT_EQ(balance(), kept);
  EXPECT_EQ(uvo::get<setting::LaunchCount>(), 3u) << "the third start: one was cut off half-way";
  EXPECT_EQ(uvo::get<setting::CurrentLanguage>(), uvo::Language::English);
  EXPECT_EQ(home()->getMoneyLabel()->getString(), vesko::formatMoney(kept, false));
}

}  // namespace
}  // namespace vesko_test
