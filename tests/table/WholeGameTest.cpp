// Whole games at the table: three computer seats at difficulty 0 and a scripted person
// who plays by touch. Every game ends with a game-over event, every seat's balance moves
// by exactly its points at the stake, the game saved after every move reloads to the
// state the controller holds, and the same table deals and finishes a second game.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/StateListenerList.h"
#include "engine/vesko/StateEvents.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"
#include "uvo/data/DataHandler.h"
#include "uvo/data/SettingKeys.h"

namespace vesko_test {
namespace {

using namespace platform;
namespace ev = engine::core;

struct GameCase {
  std::uint64_t seed;
  bool fairOpponents;  // the computer seats see only their own hands and what was shown
};

class WholeGame : public TableFixture, public ::testing::WithParamInterface<GameCase> {
 protected:
  // Plays until the game-over event has been delivered; false if it never comes.
  bool playOut(game::ScriptedUser& person, EventRecorder& events, int gameOversBefore) {
    return runUntil(
        [&] {
          person.act(user());
          return events.gameOvers > gameOversBefore && !scene_->isHoldingBack();
        },
        400000, 1.0f / 30);
  }
};

TEST_P(WholeGame, EndsSettlesSavesEveryMoveAndDealsASecondGame) {
  nextSeed_ = GetParam().seed;
  vesko::table::setDifficulty(0);
  uvo::set<uvo::setting::FairOpponents>(GetParam().fairOpponents);
  EventRecorder events;
  // After every move the stored game must reload to the controller's state.
  int savedChecks = 0;
  ev::StateListenerList saves;
  auto checkSaved = [&] {
    engine::vesko::State saved;
    ASSERT_TRUE(vesko::table::loadSavedGame(saved));
    ASSERT_NE(state(), nullptr);
    EXPECT_TRUE(saved.save() == state()->save());
    if (!(saved == *state())) {
      for (const auto& [k, v] : state()->save())
        if (saved.save()[k] != v) ADD_FAILURE() << k << " " << v << " vs " << saved.save()[k];
    }
    EXPECT_EQ(vesko::table::isGameInProgress(), !state()->isTerminal());
    ++savedChecks;
  };
  const int last = ev::ListenerPriority::Last + 1;  // just ahead of the user seat's Last listener on captures
  saves.addListener<ev::CardPlayedListener>(
      [&](unsigned, unsigned, const engine::vesko::Card&, const engine::vesko::CardCollection&) { checkSaved(); },
      last);
  saves.addListener<ev::CardDrawnListener>(
      [&](unsigned, unsigned, const engine::vesko::Card&, const ev::DeckVector&) { checkSaved(); }, last);
  saves.addListener<ev::CardCapturedListener>(
      [&](unsigned, unsigned, const engine::vesko::Card&, const engine::vesko::CardCollection&,
          const engine::vesko::CardCollection&) { checkSaved(); },
      last);

  ASSERT_NE(openTable(), nullptr);
  std::int64_t before[4];
  for (unsigned s = 0; s < 4; ++s) before[s] = vesko::table::getBalance(s);
  const std::int64_t stake = vesko::table::getStake();
  game::ScriptedUser person([this](Vec2 p) { tap(p); });

  for (int game = 0; game < 2; ++game) {
    for (float& p : events.points) p = 0;
    const bool ended = playOut(person, events, game);
    if (!ended) {
      const auto* st = state();
      std::string ids;
      for (std::size_t i = events.ids.size() > 30 ? events.ids.size() - 30 : 0; i < events.ids.size(); ++i)
        ids += std::to_string(events.ids[i]) + " ";
      ADD_FAILURE() << "next " << st->getNextPlayerIndex() << " last action " << st->getLastAction().toString()
                    << " queue " << engine::core::ControllerManager::getInstance().getEventDispatcher()->getEventCount()
                    << " paused " << controller()->isPaused() << " waiting " << controller()->isWaiting() << " ids "
                    << ids << " play " << user()->getPlayButton()->isVisible() << user()->getPlayButton()->isEnabled()
                    << " pass " << user()->getPassButton()->isVisible() << " submit "
                    << user()->getSubmitButton()->isVisible() << user()->getSubmitButton()->isEnabled() << " hand "
                    << user()->getHoldingCollection()->isVisible();
    }
    ASSERT_TRUE(ended) << "game " << game << " did not end";
    EXPECT_EQ(events.gameOvers, game + 1);
    for (unsigned s = 0; s < 4; ++s) {
      const auto change = static_cast<std::int64_t>(std::trunc(events.points[s] * static_cast<float>(stake)));
      EXPECT_EQ(vesko::table::getBalance(s) - before[s], change) << "seat " << s << " game " << game;
      before[s] = vesko::table::getBalance(s);
    }
    ASSERT_TRUE(scene_->getContinueButton()->isVisible());
    tap(game::ScriptedUser::centreOf(scene_->getContinueButton()));
    EXPECT_FALSE(scene_->getContinueButton()->isVisible());
  }
  EXPECT_GT(savedChecks, 10);
  EXPECT_GT(person.buttonPresses(), 0);
  EXPECT_EQ(controller()->isFairOpponents(), GetParam().fairOpponents);
  EXPECT_EQ(controller()->getSeatsThatPassAtWill(), 1u) << "the person's seat";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame,
                         ::testing::Values(GameCase{1, false}, GameCase{7, false}, GameCase{42, false},
                                           GameCase{7, true}),
                         [](const auto& info) {
                           return "Seed" + std::to_string(info.param.seed) + (info.param.fairOpponents ? "Fair" : "");
                         });

}  // namespace
}  // namespace vesko_test
