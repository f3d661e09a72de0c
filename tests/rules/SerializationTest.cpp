/*
 * Checks the text form of a saved game, from a single card up to a whole State, and how loading it
 * back behaves. Values are written into a Record under string keys and read again, and a set of
 * cards becomes two decimal numbers joined by an underscore. Positions come from random games
 * fixed by a seed or from one hand-built table. The malformed cases each spoil one key of a sound
 * record and expect load to refuse it.
 */
#include <gtest/gtest.h>

#include "RulesTestSupport.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/StateSerialization.h"

namespace {

using namespace vesko_test;
using engine::Record;

struct TextCase {
  std::uint32_t card;
  const char* text;
};

class CardTextTest : public ::testing::TestWithParam<TextCase> {};

// Cards 0 to 63 are bits of the number before the underscore, cards 64 to 111 bits of the one
// after it. Card 5 gives 2^5 = 32, and card 111 gives 2^(111 - 64) = 2^47 = 140737488355328.
TEST_P(CardTextTest, ACardIsTheWordOfItsOneCardSet) {
  Record record;
  engine::save(record, "card", Card(GetParam().card));
  EXPECT_EQ(record["card"], GetParam().text);
  Card loaded;
  ASSERT_TRUE(engine::load(record, "card", loaded));
  EXPECT_EQ(loaded, Card(GetParam().card));
}

// Cards 0, 63, 64 and 111 are the ends of the two numbers, where a shift that is off by one would
// show.
INSTANTIATE_TEST_SUITE_P(Cards, CardTextTest,
                         ::testing::Values(TextCase{0, "1_0"}, TextCase{5, "32_0"},
                                           TextCase{63, "9223372036854775808_0"}, TextCase{64, "0_1"},
                                           TextCase{111, "0_140737488355328"}));

TEST(ValueTextTest, NumbersCollectionsAndClaims) {
  Record record;
  engine::save(record, "set", CardCollection::of({0, 64}));
  // NoPlayer is written as the largest 32-bit unsigned value, while the seat of a claim is signed
  // and appears as -1.
  engine::save(record, "seat", State::NoPlayer);
  engine::save(record, "points", 0.0f);
  engine::save(record, "claim", CapturedData{-1, CaptureType::None});
  EXPECT_EQ(record["set"], "1_1");
  EXPECT_EQ(record["seat"], "4294967295");
  EXPECT_EQ(record["points"], "0.000000");
  EXPECT_EQ(record["claim"], "-1_0");
  // Starts from a different seat and type, so the check fails if convert leaves either part alone.
  CapturedData claim{3, CaptureType::Round};
  ASSERT_TRUE(engine::convert("-1_0", claim));
  EXPECT_EQ(claim, (CapturedData{-1, CaptureType::None}));
  // A load that finds no key must leave its target as it was, so the 7 has to survive.
  unsigned int missing = 7;
  EXPECT_FALSE(engine::load(record, "absent", missing));
  EXPECT_EQ(missing, 7u);
}

TEST(StateRecordTest, AFreshDealSavesItsKeys) {
  const State state = StateBuilder(3).build();
  Record record = state.save();
  EXPECT_EQ(record["last_player_index"], "4294967295");
  EXPECT_EQ(record["captured_data"], "-1_0");
  EXPECT_EQ(record["drawn_collection_size"], "0");
  EXPECT_EQ(record["played_collection_size"], "0");
  EXPECT_EQ(record["deck_collection_size"], "31");
  // The 31 cards are numbered from 0, so 30 is the last key and 31 must not exist.
  EXPECT_EQ(record.count("deck_collection_30"), 1u);
  EXPECT_EQ(record.count("deck_collection_31"), 0u);
  EXPECT_EQ(record["last_action_type"], "0");
  // Before the first move there is no played card, and its key is left out rather than written
  // with an empty value.
  EXPECT_EQ(record.count("last_action_played_card"), 0u);
  EXPECT_EQ(record["player_state_2_captured_combinations_size"], "0");
  EXPECT_EQ(record["player_state_0_ranking"], "0");
  Card top;
  // The highest index holds the back of the deck, so the order of the pile is part of the record.
  ASSERT_TRUE(engine::load(record, "deck_collection_30", top));
  EXPECT_EQ(top, state.getDeckCollection().back());
}

// A game some random moves in, with captures and claims in the seats' records.
State midGame(std::uint64_t seed, int moves) {
  State state = StateBuilder(seed).build();
  // The generator is not part of the State, so it is seeded here too; a seed and a number of moves
  // then name one position.
  seedRandomActionGenerator(seed);
  // A game that ends sooner stops here, so moves is an upper limit.
  for (int i = 0; i < moves && !state.isOver(); ++i) {
    state.applyRandomAction();
  }
  return state;
}

TEST(StateRecordTest, ARoundTripKeepsActionsAndRecord) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    for (int moves : {0, 7, 25, 60}) {
      const State state = midGame(seed, moves);
      State loaded;
      ASSERT_TRUE(loaded.load(state.save())) << seed;
      // Comparing records alone would miss anything that save leaves out, so the legal actions and
      // the end of the game are compared as well.
      EXPECT_EQ(loaded.getActions(), state.getActions()) << seed << " " << moves;
      EXPECT_EQ(loaded.save(), state.save());
      EXPECT_EQ(loaded.isOver(), state.isOver());
    }
  }
}

// A failed load is not rolled back: the seats read before the missing claim stay in the target.
// The test therefore also fixes that these indices are read ahead of the claim.
TEST(StateRecordTest, AMissingClaimFailsAfterTheIndicesWereRead) {
  State source = midGame(4, 9);
  Record record = source.save();
  record.erase("captured_data");
  State loaded;
  EXPECT_FALSE(loaded.load(record));
  EXPECT_EQ(loaded.getHostPlayerIndex(), source.getHostPlayerIndex());
  EXPECT_EQ(loaded.getLastPlayerIndex(), source.getLastPlayerIndex());
}

// The whole record of a small game after a claim and its capture: every key name and
// text form of the saved game, which stored files rely on.
TEST(StateRecordTest, TheRecordOfAKnownPositionIsStable) {
  // Seat 0 plays 48, seat 1 claims it with its own 16 and 32, two passes follow, and the capture
  // carries the claim out. Seat 1 keeps 65 and 82.
  State state = makeState({{48, 17, 34}, {16, 32, 65, 82}, {52, 56, 66, 83}, {60, 67, 87}}, {1, 2, 40});
  state.applyAction(Action::createPlayAction(Card(48)));
  state.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({16, 32, 48})));
  state.applyAction(Action::createPassAction());
  state.applyAction(Action::createPassAction());
  state.applyAction(Action::createCaptureAction(Card(48), CardCollection::of({16, 32, 48})));
  // Each number is a sum of powers of two: 16, 32 and 48 give 65536 + 4294967296 + 281474976710656
  // = 281479271743488. For seat 1, cards 65 and 82 give 2^1 + 2^18 = 262146 after the underscore.
  // Its captured_collection holds only card 48, while the combination holds all three. The claim
  // is back to -1_0 once the capture is done.
  const Record expected = {{"captured_combination", "281479271743488_0"},
                           {"captured_data", "-1_0"},
                           {"deck_collection_0", "2_0"},
                           {"deck_collection_1", "4_0"},
                           {"deck_collection_2", "1099511627776_0"},
                           {"deck_collection_size", "3"},
                           {"drawn_collection_size", "0"},
                           {"host_player_index", "1"},
                           {"last_action_captured_collection", "281479271743488_0"},
                           {"last_action_type", "2"},
                           {"last_player_index", "1"},
                           {"next_player_index", "1"},
                           {"played_collection_size", "0"},
                           {"player_state_0_captured_collection", "0_0"},
                           {"player_state_0_captured_combinations_size", "0"},
                           {"player_state_0_collection", "17180000256_0"},
                           {"player_state_0_points", "0.000000"},
                           {"player_state_0_ranking", "0"},
                           {"player_state_1_captured_collection", "281474976710656_0"},
                           {"player_state_1_captured_combinations_0", "281479271743488_0"},
                           {"player_state_1_captured_combinations_size", "1"},
                           {"player_state_1_collection", "0_262146"},
                           {"player_state_1_points", "0.000000"},
                           {"player_state_1_ranking", "0"},
                           {"player_state_2_captured_collection", "0_0"},
                           {"player_state_2_captured_combinations_size", "0"},
                           {"player_state_2_collection", "76561193665298432_524292"},
                           {"player_state_2_points", "0.000000"},
                           {"player_state_2_ranking", "0"},
                           {"player_state_3_captured_collection", "0_0"},
                           {"player_state_3_captured_combinations_size", "0"},
                           {"player_state_3_collection", "1152921504606846976_8388616"},
                           {"player_state_3_points", "0.000000"},
                           {"player_state_3_ranking", "0"},
                           {"winning", "0"}};
  EXPECT_EQ(state.save(), expected);
}

struct MalformedCase {
  const char* key;
  const char* text;  // nullptr: the key is removed
};

class MalformedRecordTest : public ::testing::TestWithParam<MalformedCase> {};

// A sound record in which seat 1 has captured, so that its combination keys exist.
Record recordWithACaptureOfSeatOne() {
  // There is no upper limit on the seeds: the search runs until some unfinished game shows a
  // capture by seat 1.
  for (std::uint64_t seed = 1;; ++seed) {
    // No moves are made here, but the call also seeds the generator that the loop below draws
    // from.
    State state = midGame(seed, 0);
    while (!state.isOver()) {
      state.applyRandomAction();
      if (!state.isOver() && !state.getPlayerState(1).getVeskoCollection().empty()) {
        return state.save();
      }
    }
  }
}

TEST_P(MalformedRecordTest, IsRefusedWithoutReadingOutOfBounds) {
  // Built once and shared by the cases, which each change their own copy.
  static const Record sound = recordWithACaptureOfSeatOne();
  // The untouched record must load, otherwise a refusal below would say nothing about the changed
  // key.
  ASSERT_TRUE(State().load(sound));
  Record record = sound;
  if (GetParam().text == nullptr) {
    record.erase(GetParam().key);
  } else {
    record[GetParam().key] = GetParam().text;
  }
  State state;
  EXPECT_FALSE(state.load(record)) << GetParam().key << " = " << (GetParam().text ? GetParam().text : "(none)");
  // whatever was read stays usable: no seat index out of range
  for (unsigned int seat : {state.getNextPlayerIndex(), state.getLastPlayerIndex(), state.getHostPlayerIndex(),
                            static_cast<unsigned int>(state.getCapturedData().first)}) {
    // A claim without a seat holds -1, which the cast turns into 4294967295, the value of
    // NoPlayer, so one test covers all four seats.
    EXPECT_TRUE(seat < 4 || seat == State::NoPlayer) << seat;
  }
  // The results are ignored; these calls only have to run through on a state that was read in
  // part.
  state.getActions();
  state.save();
  state.nextTurnEvent();
}

// Several texts sit just past a limit: 281474976710656 is 2^48, which would be card 64 + 48 = 112,
// one beyond the last card 111, and seat 4 follows the last seat 3. Others lack the underscore,
// hold no card at all or drop the key.
INSTANTIATE_TEST_SUITE_P(
    Records, MalformedRecordTest,
    ::testing::Values(
        MalformedCase{"deck_collection_size", "32"}, MalformedCase{"deck_collection_size", "-1"},
        MalformedCase{"drawn_collection_size", "2"}, MalformedCase{"played_collection_size", "9"},
        MalformedCase{"player_state_1_captured_combinations_size", "31"},
        MalformedCase{"player_state_1_captured_combinations_0", "7"}, MalformedCase{"deck_collection_3", "0_0"},
        MalformedCase{"deck_collection_4", "12345"}, MalformedCase{"deck_collection_5", "0_281474976710656"},
        MalformedCase{"player_state_1_collection", "42"}, MalformedCase{"player_state_3_captured_collection", ""},
        MalformedCase{"captured_combination", "1_18446744073709551615"}, MalformedCase{"captured_data", "1"},
        MalformedCase{"captured_data", "5_1"}, MalformedCase{"captured_data", "1_7"},
        MalformedCase{"next_player_index", "7"}, MalformedCase{"host_player_index", "4"},
        MalformedCase{"last_player_index", "100"}, MalformedCase{"last_action_type", "9"},
        MalformedCase{"last_action_type", nullptr}, MalformedCase{"player_state_2_ranking", "4"},
        MalformedCase{"player_state_3_points", nullptr}, MalformedCase{"deck_collection_0", nullptr}));

TEST(ActionRecordTest, EachTypeStoresTheOneFieldItNeeds) {
  struct Case {
    Action action;
    const char* key;
  };
  const Case cases[] = {
      {Action::createDrawAction(Card(9)), "a_drawn_card"},
      {Action::createPlayAction(Card(70)), "a_played_card"},
      {Action::createSubmitAction(Card(24), CardCollection::of({16, 20, 24})), "a_captured_collection"},
      {Action::createCaptureAction(Card(24), CardCollection::of({16, 20, 24})), "a_captured_collection"},
  };
  for (const Case& c : cases) {
    Record record;
    c.action.save("a_", record);
    // The two keys are the type and the single field listed in the case.
    EXPECT_EQ(record.size(), 2u);
    EXPECT_EQ(record.count(c.key), 1u);
    Action loaded;
    ASSERT_TRUE(loaded.load("a_", record));
    EXPECT_EQ(loaded.getType(), c.action.getType());
    // A submission or capture is created with a card as well, but only its collection is stored,
    // so the loaded action is compared by collection instead of as a whole.
    if (c.action.getType() == Action::Type::Draw || c.action.getType() == Action::Type::Play) {
      EXPECT_EQ(loaded, c.action);
    } else {
      EXPECT_EQ(loaded.getCollection(), c.action.getCollection());
    }
    // The stored field has no default: with the type alone, loading these four actions must fail.
    record.erase(c.key);
    EXPECT_FALSE(Action().load("a_", record));
  }
  // A pass needs no field, so its type is the whole record.
  Record pass;
  Action::createPassAction().save("a_", pass);
  EXPECT_EQ(pass.size(), 1u);
}

}  // namespace
