/*
 * Plays seeded random games to their end and checks what must hold on the way and at the finish.
 * StateBuilder deals from a seed, and applyRandomAction then moves with the generator that
 * seedRandomActionGenerator has set, so seeding has to come before the first move for a game to
 * repeat. The same games serve to compare results, card counts, runs with and without events, and
 * runs on several threads. The draw behind the random moves is held against a plain reference
 * version, both inside games and alone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "RulesTestSupport.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"

namespace {

using namespace vesko_test;

// The last position of a game and the number of moves that led to it.
struct Outcome {
  State final;
  int moves = 0;
};

// The deal uses the seed itself and the moves use a multiple of it, so both are fixed by one
// number. After more than 2000 moves the failure is recorded and the unfinished game returned,
// which keeps an endless game from hanging the test run.
Outcome playOut(std::uint64_t seed) {
  Outcome outcome{StateBuilder(seed).build()};
  seedRandomActionGenerator(seed * 7919);
  while (!outcome.final.isOver()) {
    outcome.final.applyRandomAction();
    ++outcome.moves;
    if (outcome.moves > 2000) {
      ADD_FAILURE() << "the game does not end, seed " << seed;
      break;
    }
  }
  return outcome;
}

TEST(PlayoutTest, EveryRandomGameEndsWithOneWinnerOrFourTies) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    const Outcome outcome = playOut(seed);
    const State& state = outcome.final;
    if (state.isNew()) {
      continue;  // a dealt instant win: the table settles it through checkDealtInstantWins
    }
    // A seat without a result falls into none of the three counts, so neither accepted total can
    // be reached while one is unranked.
    unsigned wins = 0, losses = 0, ties = 0;
    for (unsigned seat = 0; seat < 4; ++seat) {
      switch (state.getPlayerState(seat).getRanking()) {
        case PlayerRanking::Win: ++wins; break;
        case PlayerRanking::Lose: ++losses; break;
        case PlayerRanking::Tie: ++ties; break;
        default: break;
      }
    }
    EXPECT_TRUE((wins == 1 && losses == 3) || ties == 4) << "seed " << seed;
    EXPECT_EQ(state.getNextPlayerIndex(), State::NoPlayer);
    EXPECT_TRUE(state.getActions().empty());
  }
}

TEST(PlayoutTest, CardsAreNeverDuplicated) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    State state = StateBuilder(seed).build();
    seedRandomActionGenerator(seed);
    while (!state.isOver()) {
      state.applyRandomAction();
      CardCollection seen;
      unsigned count = 0;
      // Overlap is tested before the merge, because a union would hide a card that is held twice.
      // The ASSERT leaves only the lambda, not the test.
      auto add = [&](CardCollection cards) {
        ASSERT_TRUE((seen & cards).empty()) << "seed " << seed;
        seen |= cards;
        count += cards.size();
      };
      for (unsigned seat = 0; seat < 4; ++seat) {
        add(state.getPlayerState(seat).getCardCollection());
        for (const CardCollection& combination : state.getPlayerState(seat).getVeskoCollection()) {
          add(combination);
        }
      }
      // The deck is added card by card for the same reason: gathered into one collection first,
      // two equal cards would become one.
      for (const Card& card : state.getDeckCollection()) {
        add(CardCollection::ofCard(card));
      }
      // The card on the table is not counted here, so the sum may stay below the 112 cards of the
      // full set.
      EXPECT_LE(count, 112u);
    }
  }
}

TEST(PlayoutTest, EventsDoNotChangeTheTransitions) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    State quiet = StateBuilder(seed).build();
    // Both states start equal and receive the same action; only one of them reports events.
    State loud = quiet;
    seedRandomActionGenerator(seed);
    engine::core::EventVector events;
    while (!quiet.isOver()) {
      const std::vector<Action> actions = quiet.getActions();
      ASSERT_FALSE(actions.empty());
      // The draw runs from 1 to the number of actions, hence the subtraction to get an index.
      const Action& action = actions[drawUniformFromOne(getRandomActionGenerator(), actions.size()) - 1];
      quiet.applyAction(action);
      loud.applyAction(action, events);
      ASSERT_EQ(quiet, loud) << "seed " << seed;
    }
    EXPECT_EQ(events.back()->getId(), engine::core::event_id::GameOver);
  }
}

TEST(PlayoutTest, SeededPlayoutsRepeatOnEveryThread) {
  std::vector<Outcome> expected;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    expected.push_back(playOut(seed));
  }
  std::vector<Outcome> results(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Thread 0 plays seeds 1 and 5, thread 3 seeds 4 and 8. Each seed writes its own element of a
    // vector sized beforehand, so no lock is needed. The results match only if threads do not
    // disturb each other's generator.
    threads.emplace_back([&results, t] {
      for (std::uint64_t seed = 1 + t; seed <= 8; seed += 4) {
        results[seed - 1] = playOut(seed);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(results[i].final, expected[i].final);
    EXPECT_EQ(results[i].moves, expected[i].moves);
  }
}

// The reference draw: the rejection of the top partial bucket, with plain divisions.
std::uint32_t referenceDraw(std::minstd_rand& generator, std::uint32_t count) {
  // The range is 2147483646 values. For a count of 5 the bucket is 429496729, five buckets cover
  // 2147483645 values, and the single value above them is drawn again. The count must lie between
  // 1 and the range, or no bucket exists.
  const std::uint32_t range = static_cast<std::uint32_t>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
  const std::uint32_t bucket = range / count;
  for (;;) {
    const std::uint32_t value = static_cast<std::uint32_t>(generator() - std::minstd_rand::min());
    if (value < bucket * count) {
      return value / bucket + 1;
    }
  }
}

// applyRandomAction answers the common turns without listing the actions; it must make
// the move, and draw the numbers, of a uniform reservoir walk over findActions.
TEST(PlayoutTest, RandomActionIsTheReservoirWalkOverTheLegalActions) {
  long moves = 0, plays = 0, claims = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    State state = StateBuilder(seed).build();
    seedRandomActionGenerator(seed * 31);
    while (!state.isOver()) {
      State expected = state;
      // The generator is copied before applyRandomAction advances the real one, so both walks
      // start from the same number.
      std::minstd_rand generator = getRandomActionGenerator();
      Action chosen = Action::createNullAction();
      std::uint32_t count = 0;
      // The first action is taken without a draw and the k-th replaces the choice with chance 1/k.
      // Of three actions the first survives with 1/2 times 2/3, that is 1/3. Skipping the first
      // draw matters, as the generators are compared below.
      expected.findActions([&](const Action& action) {
        if (++count == 1 || referenceDraw(generator, count) == 1) chosen = action;
      });
      expected.applyAction(chosen);
      state.applyRandomAction();
      ASSERT_EQ(state, expected) << "seed " << seed << ", move " << chosen.toString();
      // Equal positions are not enough: a shortcut that used more or fewer numbers would change
      // the rest of a seeded game.
      ASSERT_EQ(getRandomActionGenerator(), generator) << "seed " << seed << ", move " << chosen.toString();
      ++moves;
      plays += chosen.getType() == Action::Type::Play ? 1 : 0;
      claims += chosen.getType() == Action::Type::Submit ? 1 : 0;
    }
    // The finished position answers with the Null action, as findActions lists nothing.
    State finished = state;
    finished.applyRandomAction();
    EXPECT_EQ(finished.getLastAction(), Action::createNullAction());
  }
  EXPECT_GT(plays, 1000);
  EXPECT_GT(claims, 1000);
  EXPECT_GT(moves, 10000);
}

TEST(RandomDrawTest, TabledCountsDrawAsTheDivisionDoes) {
  // Below, at and above the end of the table of buckets.
  for (std::uint32_t count = 1; count <= 2 * engine::vesko::detail::TabledCounts + 3; ++count) {
    // Three generators start alike, so the draw, the one-in-count test and the reference see the
    // same numbers.
    std::minstd_rand generator(toMinstdSeed(count * 977)), reference = generator, asked = generator;
    for (int i = 0; i < 300; ++i) {
      const std::uint32_t expected = referenceDraw(reference, count);
      ASSERT_EQ(drawUniformFromOne(generator, count), expected) << "count " << count;
      ASSERT_EQ(drawsOneOf(asked, count), expected == 1) << "count " << count;
    }
    // Equal states at the end show that rejected values were skipped equally often.
    ASSERT_EQ(generator, reference) << "count " << count;
    ASSERT_EQ(asked, reference) << "count " << count;
  }
}

TEST(RandomDrawTest, UniformFromOneStaysInRangeAndCoversIt) {
  std::minstd_rand generator(toMinstdSeed(12));
  unsigned counts[5] = {};
  for (int i = 0; i < 50000; ++i) {
    const std::uint32_t value = drawUniformFromOne(generator, 5);
    ASSERT_GE(value, 1u);
    ASSERT_LE(value, 5u);
    ++counts[value - 1];
  }
  for (unsigned count : counts) {
    // With 10000 expected per value the standard deviation is about 89, so 400 is a wide margin;
    // the seed is fixed, so the outcome does not vary.
    EXPECT_NEAR(count, 10000.0, 400.0);
  }
  // 0 and 2147483647 are both zero modulo the modulus of the generator, a state it could never
  // leave, so they become 1.
  EXPECT_EQ(toMinstdSeed(0), 1u);
  EXPECT_EQ(toMinstdSeed(2147483647ull), 1u);
}

}  // namespace
