// The end of a game and leaving the table: the balance clamped at 0, continue offered
// exactly when the balance covers the stake, the back key, continuing a saved game (or
// a fresh deal when it cannot be read), and a new table keeping its own controller.

#include <gtest/gtest.h>

#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateEvents.h"
#include "engine/vesko/command/Commands.h"
#include "tests/table/TableFixture.h"
#include "uvo/data/DataHandler.h"

namespace vesko_test {
namespace {

using namespace platform;
namespace ev = engine::core;

// A finished game from a seeded deal, played out at random by the rules alone.
engine::vesko::State finishedGame(std::uint64_t seed) {
  ev::EventVector events;
  engine::vesko::State state = engine::vesko::command::NewGame(seed).process(nullptr, events);
  // The deal takes the seed as an argument, but the random moves draw from a generator that is
  // seeded separately. With both seeded, finishedGame(9) gives the same position on each call.
  engine::vesko::seedRandomActionGenerator(seed);
  while (!state.isTerminal()) state.applyRandomAction();
  return state;
}

class GameEnd : public TableFixture {
 protected:
  // After the base set-up the screen hooks are replaced by counters. The table stays in place when
  // it asks for another screen, and the callbacks are kept so that a test decides when and how the
  // person answers.
  void SetUp() override {
    TableFixture::SetUp();
    auto& s = vesko::table::screens();
    s.openHome = [this] { ++homes_; };
    s.askQuit = [this](std::function<void()> quit) {
      ++asks_;
      quit_ = std::move(quit);
    };
    s.openMoneyAds = [this](std::function<void(bool)> done) {
      ++moneyAds_;
      moneyAdsDone_ = std::move(done);
    };
  }
  // Sends only the end event and leaves the position as it is, so a test reaches the end of a game
  // without playing one out.
  void endGame() { dispatcher().dispatchEvent(std::make_unique<ev::GameOverEvent>()); }

  int homes_ = 0, asks_ = 0, moneyAds_ = 0;
  std::function<void()> quit_;
  std::function<void(bool)> moneyAdsDone_;
};

TEST_F(GameEnd, ANegativeBalanceIsClampedAndTheMoneyDialogDecides) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  // The -2500 is raised to 0, and as that does not cover the stake the money dialog opens.
  // Continue stays hidden while it waits; the answer false then brings up the game over button
  // without a further step.
  vesko::table::setBalance(0, -2500);
  endGame();
  EXPECT_EQ(vesko::table::getBalance(0), 0);
  EXPECT_EQ(moneyAds_, 1);
  EXPECT_FALSE(scene_->getContinueButton()->isVisible());
  EXPECT_TRUE(controller()->isPaused());
  moneyAdsDone_(false);
  EXPECT_TRUE(scene_->getGameOverButton()->isVisible());
  EXPECT_FALSE(scene_->getContinueButton()->isVisible());
}

TEST_F(GameEnd, ContinueIsOfferedExactlyWhenTheBalanceCoversTheStake) {
  struct Case {
    std::int64_t balance;
    bool continues;
  };
  vesko::table::setBettingLevel(2);  // stake 100000
  // A balance equal to the stake is enough, while one less opens the money dialog instead.
  const Case cases[] = {{100000, true}, {99999, false}, {100001, true}};
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  for (const Case& c : cases) {
    // One table serves all the cases: a new game follows the previous ending, and the dialog count
    // starts again at 0. The balance is set last, right before the end event that tests it.
    scene_->onNewGame();
    moneyAds_ = 0;
    vesko::table::setBalance(0, c.balance);
    endGame();
    EXPECT_EQ(scene_->getContinueButton()->isVisible(), c.continues) << c.balance;
    EXPECT_EQ(moneyAds_, c.continues ? 0 : 1) << c.balance;
  }
}

TEST_F(GameEnd, TheBackKeyAsksDuringAGameAndLeavesAFinishedOneAtOnce) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  // The key goes in through the view, so the way from the key to the table's question is covered
  // too; further down the handler is called directly.
  Director::getInstance()->getView()->handleKeyUp(KeyCode::Back);
  EXPECT_EQ(asks_, 1);
  EXPECT_EQ(homes_, 0);
  // Stands for the person's yes. openHome only counts here, so the table is still there for the
  // second half of the test.
  quit_();
  EXPECT_EQ(homes_, 1);

  controller()->loadGame(finishedGame(5));
  runFor(3);
  ASSERT_TRUE(state()->isTerminal());
  scene_->onBackButtonPressed();
  EXPECT_EQ(asks_, 1) << "no question in a finished game";
  EXPECT_EQ(homes_, 2);
}

TEST_F(GameEnd, ContinuingLoadsTheSavedGame) {
  const engine::vesko::State saved = finishedGame(9);
  vesko::table::saveGame(saved);
  ASSERT_NE(openTable(true), nullptr);
  runFor(2);
  ASSERT_NE(state(), nullptr);
  EXPECT_TRUE(state()->save() == saved.save());
  EXPECT_TRUE(scene_->getContinueButton()->isVisible()) << "a finished saved game ends as any game does";
}

TEST_F(GameEnd, AnUnreadableSavedGameDealsAFreshGameAtTheSameStake) {
  vesko::table::setBettingLevel(3);
  uvo::detail::set0(25, "", "{not a record");
  LogCapture log;
  ASSERT_NE(openTable(true), nullptr);
  EXPECT_TRUE(log.contains("cannot be read"));
  ASSERT_NE(state(), nullptr);
  EXPECT_EQ(vesko::table::getBettingLevel(), 3u);
  finishDeal();
  // Either sign of a live game will do: the person is offered a move, or some seat has already
  // made one.
  EXPECT_TRUE(runUntil([this] {
    return user()->getPlayButton()->isVisible() || state()->getLastPlayerIndex() != static_cast<unsigned>(-1);
  }));
}

TEST_F(GameEnd, TheLeavingTableKeepsItsHandsOffTheNextTablesController) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  Scene* next = vesko::GameScene::createScene(false);
  ASSERT_NE(next, nullptr);
  // Creating the next scene has already put its controller in the manager, while the old table is
  // still running. The old one leaves during the steps below; if it cleared the manager then, this
  // pointer would no longer match and the new seats would be gone.
  const auto* installed = ev::ControllerManager::getInstance().getController().get();
  Director::getInstance()->replaceScene(next);
  step(0);
  step(1.0f / 60);
  EXPECT_EQ(ev::ControllerManager::getInstance().getController().get(), installed);
  ASSERT_NE(controller(), nullptr);
  for (unsigned seat = 0; seat < 4; ++seat)
    EXPECT_NE(ev::ControllerManager::getInstance().getPlayer(seat), nullptr) << "the new table's seat " << seat;
  runFor(5);
  EXPECT_NE(state(), nullptr) << "the new table dealt";
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

class ContinuedDraw : public TableFixture {};

TEST_F(ContinuedDraw, AGameSavedAtThePersonsDrawGoesOnWhenContinued) {
  // A position from a seeded deal where the person must draw.
  ev::EventVector events;
  engine::vesko::State state = engine::vesko::command::NewGame(21).process(nullptr, events);
  engine::vesko::seedRandomActionGenerator(21);
  bool found = false;
  for (int moves = 0; moves < 2000 && !state.isTerminal(); ++moves) {
    if (state.getNextPlayerIndex() == 0) {
      // findActions hands over the legal actions one by one, and only the first is kept. If it is
      // a draw, the loop stops before applying it, so the saved game still has the draw to come.
      std::optional<engine::vesko::Action> first;
      state.findActions([&first](const engine::vesko::Action& a) {
        if (!first) first = a;
      });
      if (first && first->getType() == engine::vesko::Action::Type::Draw) {
        found = true;
        break;
      }
    }
    state.applyRandomAction();
  }
  ASSERT_TRUE(found);
  vesko::table::saveGame(state);
  ASSERT_NE(openTable(true), nullptr);
  // The test taps nothing, so the continued table has to make the draw itself. The lambda needs
  // this-> because the local variable state hides the fixture's state().
  ASSERT_TRUE(runUntil(
      [&] {
        return this->state() && this->state()->getLastPlayerIndex() == 0 &&
               this->state()->getLastAction().getType() == engine::vesko::Action::Type::Draw;
      },
      2000))
      << "the person's draw was made";
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

class UnclaimedGeneral : public TableFixture {};

// After a cycle in which nobody claimed a drawn general, the person's seat takes it
// without a button: the state's one legal action is the capture, not a draw.
TEST_F(UnclaimedGeneral, ThePersonsSeatCapturesItAlone) {
  std::optional<engine::vesko::State> found;
  // Plays up to 399 games of at most 400 moves each and stops at the first fitting position: the
  // person to move, a general drawn last, and a capture as the one legal action. Deal and moves
  // are both seeded, so the search takes the same course in each run.
  for (std::uint64_t seed = 1; seed < 400 && !found; ++seed) {
    ev::EventVector events;
    engine::vesko::State state = engine::vesko::command::NewGame(seed).process(nullptr, events);
    engine::vesko::seedRandomActionGenerator(seed);
    for (int moves = 0; moves < 400 && !state.isTerminal(); ++moves) {
      if (state.getNextPlayerIndex() == 0 && !state.getDrawnCollection().empty() &&
          engine::vesko::isGeneral(state.getDrawnCollection().back())) {
        std::vector<engine::vesko::Action> actions = state.getActions();
        if (actions.size() == 1 && actions[0].getType() == engine::vesko::Action::Type::Capture) {
          found = state;
          break;
        }
      }
      state.applyRandomAction();
    }
  }
  if (!found) GTEST_SKIP() << "no seeded deal reached an unclaimed general at the person's turn";
  vesko::table::saveGame(*found);
  ASSERT_NE(openTable(true), nullptr);
  ASSERT_TRUE(runUntil(
      [&] {
        return state() && state()->getLastPlayerIndex() == 0 &&
               state()->getLastAction().getType() == engine::vesko::Action::Type::Capture;
      },
      2000));
  EXPECT_FALSE(user()->getPlayButton()->isVisible() && user()->getPassButton()->isVisible());
}

}  // namespace
}  // namespace vesko_test
