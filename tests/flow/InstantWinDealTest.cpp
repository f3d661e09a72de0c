/*
 * Checks deals in which one seat receives a rounding hand and so wins before anyone moves. Each
 * case first searches the seeds with StateBuilder for a fitting deal, then has a Controller deal
 * the same seed through NewGame or ContinueGame. This works only while both routes deal identical
 * hands from one seed and one previous game. The test then compares the rankings and the full
 * event sequence, and checks that no turn is left pending.
 */
#include "engine/vesko/Controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/command/Commands.h"
#include "tests/flow/FlowTestSupport.h"

namespace {

using namespace engine::vesko;
using vesko_test::ids;
using vesko_test::takeQueuedEvents;
namespace event_id = engine::core::event_id;

// Differs from seat 0, which opens a fresh game, so the opening seat shows whether the previous
// winner was taken into account.
constexpr unsigned int LastWinner = 2;

// The finished game a continued deal starts from: seat 2 won it.
State finishedGame() {
  State last = StateBuilder(1).build();
  last.finishByRoundingCollection(LastWinner, false);
  return last;
}

State deal(std::uint64_t seed, bool continued) {
  StateBuilder builder(seed);
  if (continued) {
    builder.setLastState(finishedGame());
  }
  return builder.build();
}

// Searches the seeded deals for one in which exactly `seat` holds a rounding hand.
std::optional<std::uint64_t> findDealWithRoundingSeat(unsigned int seat, bool continued) {
  // Tries seeds 1 to 399999 in order, so a case finds the same deal on each run.
  for (std::uint64_t seed = 1; seed < 400000; ++seed) {
    const State state = deal(seed, continued);
    unsigned int rounding = 0;
    for (unsigned int s = 0; s < 4; ++s) {
      rounding += isRoundingCollection(state.getPlayerState(s).getCardCollection());
    }
    // A count of one plus a rounding hand at `seat` rules out the other seats. If seat 1 is wanted
    // and only seat 3 has such a hand, the seed is skipped.
    if (rounding == 1 && isRoundingCollection(state.getPlayerState(seat).getCardCollection())) {
      return seed;
    }
  }
  return std::nullopt;
}

struct InstantWinCase {
  std::string name;
  unsigned int seat;
  bool continued;
};

class InstantWinDealTest : public ::testing::TestWithParam<InstantWinCase> {
 protected:
  void SetUp() override { vesko_test::resetManager(); }
  void TearDown() override { vesko_test::resetManager(); }
};

TEST_P(InstantWinDealTest, ARoundingHandAtTheDealWinsWithTheNormalEndOfGame) {
  const InstantWinCase& c = GetParam();
  const auto seed = findDealWithRoundingSeat(c.seat, c.continued);
  ASSERT_TRUE(seed.has_value()) << "no such deal among the seeds searched";

  Controller controller;
  if (c.continued) {
    // Start from a finished game so that ContinueGame is legal.
    controller.loadGame(finishedGame());
    // Drops what loading queued, so the list compared below starts with the deal.
    takeQueuedEvents();
    // Must continue from the same finished game and seed as the search did, or the hands found
    // there would not come up.
    controller.processCommand(command::ContinueGame(*controller.getCurrentState(), *seed));
  } else {
    controller.processCommand(command::NewGame(*seed));
  }
  const State& state = *controller.getCurrentState();
  const unsigned int first = c.continued ? LastWinner : 0u;
  ASSERT_TRUE(state.isOver());
  for (unsigned int s = 0; s < 4; ++s) {
    EXPECT_EQ(state.getPlayerState(s).getRanking(), s == c.seat ? PlayerRanking::Win : PlayerRanking::Lose);
  }

  const auto events = takeQueuedEvents();
  // One deal, four finishes, four point changes and the game over make ten events, with no turn
  // among them.
  const std::vector<unsigned int> expected{event_id::NewGame,       event_id::Finished,      event_id::Finished,
                                           event_id::Finished,      event_id::Finished,      event_id::PointsChanged,
                                           event_id::PointsChanged, event_id::PointsChanged, event_id::PointsChanged,
                                           event_id::GameOver};
  ASSERT_EQ(ids(events), expected);
  // The deal event names the seat that would have opened, not the winner.
  EXPECT_EQ(events[0].seat, first);
  EXPECT_EQ(events[5].seat, c.seat);
  // The winner gains one point from each of three losers: 3 - 1 - 1 - 1 = 0.
  EXPECT_FLOAT_EQ(events[5].pointsChange, 3.0f);
  for (unsigned int i = 1; i < 4; ++i) {
    // Losers follow in turn order from the winner: for seat 3 they are 0, 1 and 2.
    EXPECT_EQ(events[5 + i].seat, (c.seat + i) % 4);
    EXPECT_FLOAT_EQ(events[5 + i].pointsChange, -1.0f);
  }

  // The table is not left waiting for a turn that never comes: resuming announces
  // nothing and the next game can be dealt at once.
  controller.resume();
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);
  EXPECT_FALSE(controller.canStep());
  EXPECT_TRUE(controller.canProcessCommand(command::ContinueGame(state)));
}

// Covers each seat on a fresh deal, then a continued game won by the seat that opens it and one
// won by another seat.
INSTANTIATE_TEST_SUITE_P(Deals, InstantWinDealTest,
                         ::testing::Values(InstantWinCase{"FirstSeat", 0, false},
                                           InstantWinCase{"SecondSeat", 1, false},
                                           InstantWinCase{"ThirdSeat", 2, false},
                                           InstantWinCase{"FourthSeat", 3, false},
                                           InstantWinCase{"ContinuedGameLastWinnerBegins", LastWinner, true},
                                           InstantWinCase{"ContinuedGameOtherSeat", 0, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
