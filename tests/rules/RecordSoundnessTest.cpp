// Records from which no game can go on are refused; every record that loads plays on to
// an end with every card held at most once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "RulesTestSupport.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/StateSerialization.h"
#include "engine/vesko/StateSoundness.h"
#include "tests/support/RecordDamage.h"
#include "tests/support/RecordFile.h"

namespace {

using namespace vesko_test;
using engine::Record;

using Phase = std::function<bool(const State&)>;

// The first position of a seeded random game that is in the phase, trying seeds in turn.
State reach(const Phase& phase) {
  // The phase is tested after a move, so the dealt position itself is not offered, and a finished
  // one is never returned. The search is deterministic: a given phase leads to the same position
  // on each run until the rules or the deal change.
  for (std::uint64_t seed = 1; seed < 500; ++seed) {
    State state = StateBuilder(seed).build();
    seedRandomActionGenerator(seed);
    while (!state.isOver()) {
      state.applyRandomAction();
      if (!state.isOver() && phase(state)) {
        return state;
      }
    }
  }
  ADD_FAILURE() << "no game reaches the phase";
  return {};
}

// A card is waiting for answers. The second condition keeps out the position after a capture,
// where the seat is to play.
bool responding(const State& s) { return !s.isNewRound() && s.getLastAction().getType() != Action::Type::Capture; }
// A captured_data seat of -1 means that nobody has claimed. Winning claims are left out so that a
// case can set the winning flag itself and be sure it is wrong.
bool claimPending(const State& s) { return responding(s) && s.getCapturedData().first != -1 && !s.isWinning(); }
// The cycle of answers has closed with a claim standing, so the claimant is the one to act.
bool claimToCapture(const State& s) { return s.isNewRound() && s.getCapturedData().first != -1; }
bool afterCapture(const State& s) { return s.getLastAction().getType() == Action::Type::Capture; }
// Requires a card that was drawn, not played, and no claim on it yet. The two-cards case needs
// exactly this, since it adds a played card beside the drawn one.
bool drawnCardOnTable(const State& s) {
  return responding(s) && !s.getDrawnCollection().empty() && s.getCapturedData().first == -1;
}
// Gives the first seat with a captured combination, or 4 when there is none. 4 is no valid seat,
// so the damages call this only on positions that passed someoneCaptured.
unsigned seatWithCombination(const State& s) {
  for (unsigned seat = 0; seat < 4; ++seat) {
    if (!s.getPlayerState(seat).getVeskoCollection().empty()) {
      return seat;
    }
  }
  return 4;
}
bool someoneCaptured(const State& s) { return responding(s) && seatWithCombination(s) < 4; }

// Builds the record key of a hand, such as player_state_2_collection for seat 2.
std::string hand(unsigned seat) { return "player_state_" + std::to_string(seat) + "_collection"; }
CardCollection handOf(const State& s, unsigned seat) { return s.getPlayerState(seat).getCardCollection(); }

// A phase to find a sound position in, a damage done to its record, and the exact text
// findUnsoundness must give. The damage also receives the sound State, from which it takes real
// cards and seats.
struct RefusalCase {
  const char* name;
  Phase phase;
  std::function<void(const State&, Record&)> damage;
  const char* reason;
};

class RefusedRecordTest : public ::testing::TestWithParam<RefusalCase> {};

// Refusal alone would not show that the right check fired, so the reason is compared too. That
// works because load leaves what it read in the State even when it returns false.
TEST_P(RefusedRecordTest, IsRefusedForItsFault) {
  const RefusalCase& c = GetParam();
  const State sound = reach(c.phase);
  Record record = sound.save();
  // If the untouched record were refused already, the refusal after the damage would prove
  // nothing.
  ASSERT_TRUE(State().load(record)) << "the undamaged record must load";
  c.damage(sound, record);
  State loaded;
  EXPECT_FALSE(loaded.load(record));
  const char* reason = findUnsoundness(loaded);
  // A null reason means no fault was found; it is replaced by a text because a std::string cannot
  // be built from null.
  EXPECT_EQ(std::string(reason ? reason : "(sound)"), c.reason);
}

// These texts are compared literally with what findUnsoundness returns and must change together
// with it.
const char* const HeldTwice = "a card is held twice";
const char* const NoAction = "the seat to act has no legal action";
const char* const BadClaim = "the claim is not made of the table card and the claimant's cards";

// A damage aims at one rule. Where an edit would break a second one as well, it is either balanced
// by another edit or the expected text shows which check reports first.
INSTANTIATE_TEST_SUITE_P(
    Damage, RefusedRecordTest,
    ::testing::Values(
        RefusalCase{"ADeckCardAlsoInAHand", responding,
                    [](const State& s, Record& r) {
                      // The card stays in the deck and is added to the hand of seat 0, so it now
                      // lies in two places.
                      engine::save(r, hand(0), handOf(s, 0) | CardCollection::ofCard(s.getDeckCollection()[0]));
                    },
                    HeldTwice},
        RefusalCase{"TheDeckHoldsACardTwice", responding,
                    [](const State&, Record& r) { r["deck_collection_1"] = r["deck_collection_0"]; }, HeldTwice},
        RefusalCase{"TheTableCardAlsoInTheDeck", responding,
                    [](const State& s, Record& r) { engine::save(r, "deck_collection_0", s.getTableCard()); },
                    HeldTwice},
        RefusalCase{"ACapturedCombinationAlsoInAHand", someoneCaptured,
                    [](const State& s, Record& r) {
                      // The combination goes to the seat after its owner, wrapping from 3 to 0,
                      // while the owner keeps it.
                      const unsigned seat = seatWithCombination(s);
                      const unsigned other = (seat + 1) % 4;
                      engine::save(r, hand(other), handOf(s, other) | s.getPlayerState(seat).getVeskoCollection()[0]);
                    },
                    HeldTwice},
        RefusalCase{"TwoCardsOnTheTable", drawnCardOnTable,
                    [](const State& s, Record& r) {
                      // The card is taken out of the hand before it is put on the table. Left in
                      // both places it would be reported as held twice and the check for two table
                      // cards would not be reached.
                      const Card card = *engine::getCards<21>(handOf(s, 0)).begin();
                      engine::save(r, hand(0), CardCollection(handOf(s, 0)).erase(card));
                      r["played_collection_size"] = "1";
                      engine::save(r, "played_collection_0", card);
                    },
                    "two cards lie on the table"},
        RefusalCase{"ACapturedCardOutsideTheCombinations", someoneCaptured,
                    [](const State& s, Record& r) {
                      // The extra card comes from the deck and belongs to no combination of the
                      // seat. The mismatch is the expected reason although the same card is still
                      // in the deck.
                      const unsigned seat = seatWithCombination(s);
                      engine::save(r, "player_state_" + std::to_string(seat) + "_captured_collection",
                                   s.getPlayerState(seat).getCapturedCollection() |
                                       CardCollection::ofCard(s.getDeckCollection()[0]));
                    },
                    "captured cards do not match the captured combinations"},
        RefusalCase{"AClaimOfAnotherSeatsCards", claimPending,
                    [](const State& s, Record& r) {
                      // Only the seat of the claim moves on by one; its second part stays, so the
                      // claim now names cards the new claimant does not hold.
                      engine::save(r, "captured_data",
                                   CapturedData{(s.getCapturedData().first + 1) % 4, s.getCapturedData().second});
                    },
                    BadClaim},
        RefusalCase{"AClaimWithoutATableCard", claimPending,
                    [](const State&, Record& r) { r["drawn_collection_size"] = r["played_collection_size"] = "0"; },
                    BadClaim},
        RefusalCase{
            "AnotherSeatThanTheClaimantActsAfterTheCycle", claimToCapture,
            [](const State& s, Record& r) { engine::save(r, "next_player_index", (s.getNextPlayerIndex() + 1) % 4); },
            "after the cycle another seat than the claimant acts"},
        RefusalCase{"AWinningFlagWithoutAClaim",
                    [](const State& s) { return responding(s) && s.getCapturedData().first == -1; },
                    [](const State&, Record& r) { r["winning"] = "1"; }, "a winning flag without a claim"},
        RefusalCase{"AWinningFlagOnAPlainClaim", claimPending, [](const State&, Record& r) { r["winning"] = "1"; },
                    "the winning flag does not match the claim"},
        RefusalCase{"NobodyToActAndNoResult", responding,
                    [](const State&, Record& r) { r["next_player_index"] = "4294967295"; },
                    "nobody is to act, yet the game has no result"},
        RefusalCase{"AnEmptyDeckWhileTheGameGoesOn", responding,
                    [](const State&, Record& r) { r["deck_collection_size"] = "0"; },
                    "the deck is empty while the game goes on"},
        RefusalCase{"ANullLastActionWithAHostSet", responding,
                    [](const State&, Record& r) {
                      // The card entries of the last action are removed along with its type, so
                      // that the record describes an action with no cards instead of a half-erased
                      // one.
                      r.erase("last_action_drawn_card");
                      r.erase("last_action_played_card");
                      r.erase("last_action_captured_collection");
                      r["last_action_type"] = "0";
                    },
                    NoAction},
        // The next play would drop the claim and keep the flag: a record no load accepts.
        RefusalCase{"AWinningClaimOnAFreshDeal", claimPending,
                    [](const State&, Record& r) {
                      // 4294967295 is how a record writes that there is no seat. Without a last
                      // player the position counts as a fresh deal, which contradicts the pending
                      // claim.
                      r["last_player_index"] = "4294967295";
                      r["winning"] = "1";
                    },
                    "a fresh deal shows a move, a table card or a claim"},
        RefusalCase{"AWinningClaimAfterACapture", afterCapture,
                    [](const State& s, Record& r) {
                      // The pair is written as text, the seat first and then an underscore and a
                      // number. Using the seat to act makes the claim itself look plausible, so
                      // the capture just before it is what gets refused.
                      r["captured_data"] = std::to_string(s.getNextPlayerIndex()) + "_2";
                      r["winning"] = "1";
                    },
                    "a claim is pending after a capture"},
        RefusalCase{"AHandOfMoreThanTwentyOneCards", responding,
                    [](const State& s, Record& r) {
                      // The whole deck moves into the hand of seat 0 and the deck is emptied, so
                      // no card is held twice. The position then breaks two rules, and the size of
                      // the hand must be reported before the empty deck.
                      CardCollection grown = handOf(s, 0);
                      for (const Card& card : s.getDeckCollection()) grown.insert(card);
                      engine::save(r, hand(0), grown);
                      r["deck_collection_size"] = "0";
                    },
                    "a hand holds more than 21 cards"},
        RefusalCase{"AnEmptyHandAfterACapture", afterCapture,
                    [](const State& s, Record& r) { engine::save(r, hand(s.getNextPlayerIndex()), CardCollection()); },
                    NoAction}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored bad record and the reason it must be refused for, checked in the same way as the
// damaged ones.
struct FixtureCase {
  const char* file;
  const char* reason;
};

class RefusedFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RefusedFixtureTest, IsRefusedForItsFault) {
  const Record record = vesko_test::readRecordFile(std::string(VESKO_BAD_INPUTS_DIR) + "/" + GetParam().file);
  // An empty record would point to a file that was not read, and its refusal would say nothing
  // about the fault in it.
  ASSERT_FALSE(record.empty()) << GetParam().file;
  State loaded;
  EXPECT_FALSE(loaded.load(record));
  const char* reason = findUnsoundness(loaded);
  EXPECT_EQ(std::string(reason ? reason : "(sound)"), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFixtureTest,
                         ::testing::Values(FixtureCase{"record-stuck-no-action.rec", NoAction},
                                           FixtureCase{"record-endless-playout.rec",
                                                       "the deck is empty while the game goes on"}));

// Positions at the edges of the rules that a game does reach, and must load.
TEST(SoundRecordTest, EdgePositionsOfRealGamesLoad) {
  struct Case {
    const char* name;
    State state;
  };
  // Seat 2 is dealt a rounding hand although seat 0 acts first: over, with nobody to act.
  State dealtRounding =
      makeState({{1, 17, 33, 49}, {2, 18, 34}, {16, 20, 24, 0, 1 + 4, 2 + 4}, {3, 19}}, {40, 41, 42, 43, 44, 45, 46});
  // Confirms the premise before the position is used: the number is the saved form of nobody being
  // to act.
  ASSERT_EQ(dealtRounding.save().at("next_player_index"), "4294967295");
  State finished = reach(responding);
  // Ends the game from an ordinary open position, which gives a finished record with a result.
  finished.finishByReachedLimitCards();
  // Six cards left and a draw due: the draw ends the game in a tie.
  State atTheLimit = makeState({{48, 17, 34}, {16, 32, 65, 82}, {52, 56, 66, 83}, {60, 67, 87}}, {1, 2, 3, 4, 5, 40});
  // Seat 0 plays 17 and the other three pass, which makes the draw due with the six deck cards
  // untouched. Checking the legal actions before each move shows that the game is still running.
  for (Action action : {Action::createPlayAction(Card(17)), Action::createPassAction(), Action::createPassAction(),
                        Action::createPassAction()}) {
    ASSERT_FALSE(atTheLimit.getActions().empty());
    atTheLimit.applyAction(action);
  }
  // The draw of 40, the last entry of the deck list, must be the only action left; otherwise the
  // case would not test the limit.
  ASSERT_EQ(atTheLimit.getActions(), std::vector<Action>{Action::createDrawAction(Card(40))});
  for (const Case& c : {Case{"dealt rounding hand", dealtRounding}, Case{"finished game", finished},
                        Case{"draw at the limit", atTheLimit}}) {
    State loaded;
    EXPECT_TRUE(loaded.load(c.state.save()))
        << c.name << ": " << (findUnsoundness(c.state) ? findUnsoundness(c.state) : "");
    // Saving the loaded state again must give the same record, so loading neither loses nor
    // repairs anything.
    EXPECT_EQ(loaded.save(), c.state.save()) << c.name;
  }
}

// Damages sound records at random, the way a bad file would: values moved between keys,
// card words replaced. Whatever loads must play out to an end, sound at every move.
TEST(SoundRecordTest, WhateverLoadsPlaysOnSoundlyToAnEnd) {
  // This generator picks only the damage; the moves use the shared random action generator, which
  // is seeded separately.
  std::minstd_rand generator(2024);
  std::vector<Record> sources;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    State state = StateBuilder(seed).build();
    seedRandomActionGenerator(seed);
    for (int move = 0; !state.isOver(); ++move) {
      // Moves 0, 9, 18 and so on of each game are kept, which spreads the sources from the deal to
      // the late game.
      if (move % 9 == 0) {
        sources.push_back(state.save());
      }
      state.applyRandomAction();
    }
  }
  int accepted = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    Record record = sources[generator() % sources.size()];
    const int damages = 1 + static_cast<int>(generator() % 2);
    for (int d = 0; d < damages; ++d) {
      // Entries are chosen by position in the record, so a damage can hit any key. If both choices
      // fall on the same entry, the swap changes nothing.
      auto first = std::next(record.begin(), static_cast<long>(generator() % record.size()));
      auto second = std::next(record.begin(), static_cast<long>(generator() % record.size()));
      if (generator() % 2 == 0) {
        std::swap(first->second, second->second);
      } else {
        // A card from 0 to 111 is written under the key whatever the key normally holds, so
        // counts, seats and flags are hit as well as cards.
        engine::save(record, first->first, Card(static_cast<std::uint32_t>(generator() % 112)));
      }
    }
    State state;
    // A refused record is a good outcome here; only what loads has to prove that it can be played.
    if (!state.load(record)) {
      continue;
    }
    ++accepted;
    seedRandomActionGenerator(static_cast<std::uint64_t>(trial) + 1);
    int moves = 0;
    while (!state.isOver()) {
      ASSERT_FALSE(state.getActions().empty()) << "trial " << trial << ", move " << moves;
      state.applyRandomAction();
      // The check follows each move, the last one included, so a finished position must be sound
      // too. The message prints the fault only when the assertion fails, when it is not null.
      const char* fault = findUnsoundness(state);
      ASSERT_EQ(fault, nullptr) << "trial " << trial << ", move " << moves << ": " << fault;
      // The limit turns a game that never ends into a failure that names its trial.
      ASSERT_LT(++moves, 1000) << "trial " << trial;
    }
  }
  // Swapping equal values or harmless ones keeps some records loadable.
  EXPECT_GT(accepted, 100);
}

// A game saves after every move, so every record that loads must have successors that
// load: otherwise the game goes on but its next save can never be resumed. The count is
// a few thousand here; VESKO_DAMAGED_RECORDS=100000 runs the long form.
TEST(SoundRecordTest, EveryLegalMoveFromARecordThatLoadsLeadsToOneThatLoads) {
  const char* asked = std::getenv("VESKO_DAMAGED_RECORDS");
  // Unset or empty means 4000 trials. Text without a number gives 0, so no trial runs and the
  // check on accepted records below fails.
  const long count = asked && *asked ? std::atol(asked) : 4000;
  const std::vector<Record> sources = vesko_test::recordsOfRandomGames(16);
  vesko_test::RecordDamager damager(77);
  // Choosing the source and damaging it use separate generators, so a change in how much
  // randomness the damage uses does not change which sources are picked.
  std::minstd_rand pick(5);
  long accepted = 0;
  for (long trial = 0; trial < count; ++trial) {
    const Record record = damager.damage(sources[pick() % sources.size()]);
    if (State().load(record)) ++accepted;
    // The result is empty when no successor is refused. It is asked for records that do not load
    // as well, and those must give an empty text too.
    const std::string refused = vesko_test::findRefusedSuccessor(record);
    ASSERT_EQ(refused, "") << "damaged record " << trial << "\n" << vesko_test::describeRecord(record);
  }
  // The damage must leave enough loadable records for the property to mean something.
  EXPECT_GT(accepted, count / 20) << accepted << " of " << count << " damaged records load";
  // The summary is printed only when the variable is set, so an ordinary run stays quiet.
  if (asked) std::printf("%ld damaged records, %ld load, every successor loads\n", count, accepted);
}

}  // namespace
