// The end of a game on disk: the finished game and the chips it settles land in one
// write, so a failure at any step of that write (or a kill, which leaves the same file)
// keeps the position before the end, whose resumed last move pays once; and no later
// save of the same finished game, in this run or after a restart, pays again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Classes/interfaces/game-scene/Settlement.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "tests/app/PreferencesFixture.h"
#include "uvo/data/SettingKeys.h"

namespace {

using engine::vesko::State;
using platform::AtomicWriteStep;
namespace table = vesko::table;

// The position before the last move of a seeded game that somebody wins, and the end.
struct Ending {
  State before;
  engine::vesko::Action last;
  State end;
};

Ending findWonGame() {
  for (std::uint64_t seed = 1;; ++seed) {
    State state = engine::vesko::StateBuilder(seed).build();
    if (state.isOver()) continue;
    engine::vesko::seedRandomActionGenerator(seed);
    State before = state;
    while (!state.isOver()) {
      before = state;
      state.applyRandomAction();
    }
    if (table::findSettlementChips(state, 1000)[0] != 0) return {before, state.getLastAction(), state};
  }
}

class Settlement : public vesko_test::PreferencesFixture {
 protected:
  void SetUp() override {
    PreferencesFixture::SetUp();
    for (unsigned seat = 0; seat < 4; ++seat) table::setBalance(seat, opening_[seat]);
    table::savePosition(ending_.before, false);
  }
  std::array<std::int64_t, 4> balances() const {
    std::array<std::int64_t, 4> b{};
    for (unsigned seat = 0; seat < 4; ++seat) b[seat] = table::getBalance(seat);
    return b;
  }
  std::array<std::int64_t, 4> paid() const {
    std::array<std::int64_t, 4> b = opening_;
    const auto chips = table::findSettlementChips(ending_.end, table::getStake());
    for (unsigned seat = 0; seat < 4; ++seat) b[seat] += chips[seat];
    return b;
  }
  State saved() const {
    State state;
    EXPECT_TRUE(table::loadSavedGame(state));
    return state;
  }

  // The statistics count the settled game once, in the same write as its chips.
  void expectCountedOnce() const {
    const std::int64_t userChips = table::findSettlementChips(ending_.end, table::getStake())[0];
    EXPECT_EQ(uvo::get<uvo::setting::GamesPlayed>(), 1u);
    EXPECT_EQ(uvo::get<uvo::setting::GamesWon>(), userChips > 0 ? 1u : 0u);
    EXPECT_EQ(uvo::get<uvo::setting::ChipsWon>(), static_cast<std::uint64_t>(std::max<std::int64_t>(userChips, 0)));
  }

  const Ending ending_ = findWonGame();
  const std::array<std::int64_t, 4> opening_{5000000, 300000, 400000, 500000};
};

TEST_F(Settlement, TheEndAndItsChipsAreOneWriteAndPaidOnce) {
  int writes = 0;
  preferences_->setWriteFault([&](AtomicWriteStep step) {
    writes += step == AtomicWriteStep::CreateTemporary;
    return false;
  });
  table::savePosition(ending_.end, false);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(balances(), paid());
  EXPECT_TRUE(table::isSettled(ending_.end));
  EXPECT_FALSE(table::isGameInProgress());
  // The game-over event, a refresh and a resumed finished game save it again: no pay.
  table::savePosition(ending_.end, false);
  restart();
  EXPECT_EQ(saved().save(), ending_.end.save());
  table::savePosition(saved(), false);
  EXPECT_EQ(balances(), paid());
  expectCountedOnce();
}

class SettlementFault : public Settlement, public testing::WithParamInterface<AtomicWriteStep> {};

TEST_P(SettlementFault, AFailedWriteOfTheEndKeepsThePositionBeforeAndTheResumedMovePaysOnce) {
  preferences_->setWriteFault([](AtomicWriteStep step) { return step == GetParam(); });
  table::savePosition(ending_.end, false);
  // What a restart finds: the position before the end, still in progress, nothing paid.
  restart();
  EXPECT_EQ(saved().save(), ending_.before.save());
  EXPECT_TRUE(table::isGameInProgress());
  EXPECT_EQ(balances(), opening_);
  // The resumed game plays its last move again and pays, once.
  State resumed = saved();
  resumed.applyAction(ending_.last);
  ASSERT_EQ(resumed.save(), ending_.end.save());
  table::savePosition(resumed, false);
  table::savePosition(resumed, false);
  restart();
  EXPECT_EQ(balances(), paid());
  EXPECT_FALSE(table::isGameInProgress());
  expectCountedOnce();
}

std::string stepName(const testing::TestParamInfo<AtomicWriteStep>& info) {
  static const char* const names[] = {"CreateTemporary", "Write", "Flush", "Rename"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachStep, SettlementFault,
                         testing::Values(AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                         AtomicWriteStep::Flush, AtomicWriteStep::Rename),
                         stepName);

TEST_F(Settlement, ANewDealForgetsTheMarkSoAGameThatEndsAlikeIsPaidAgain) {
  table::savePosition(ending_.end, false);
  table::savePosition(engine::vesko::StateBuilder(99).build(), true);
  EXPECT_FALSE(table::isSettled(ending_.end));
  table::savePosition(ending_.end, false);
  const auto chips = table::findSettlementChips(ending_.end, table::getStake());
  EXPECT_EQ(table::getBalance(1), opening_[1] + 2 * chips[1]);
}

TEST_F(Settlement, TheUsersBalanceNeverSettlesBelowZero) {
  const auto chips = table::findSettlementChips(ending_.end, table::getStake());
  const unsigned loser = chips[0] < 0 ? 0u : 1u;
  table::setBalance(loser, 1);
  table::savePosition(ending_.end, false);
  EXPECT_EQ(table::getBalance(loser), loser == 0 ? 0 : 1 + chips[1]) << "only seat 0 is kept at 0";
}

}  // namespace
