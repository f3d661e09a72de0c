/*
 * Checks the game's commands through the two calls they share: canProcess, which tells whether a
 * command is legal in a state, and process, which returns the resulting state and fills a list of
 * events. The legality tests run tables of cases, in part against hand-built hands; the later
 * tests compare the returned states and events. States are passed by pointer, and a null pointer
 * stands for no game running.
 */
#include "engine/vesko/command/Commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/vesko/StateBuilder.h"
#include "tests/flow/FlowTestSupport.h"

namespace {

using namespace engine::vesko;
using namespace engine::vesko::command;
using vesko_test::cards;
using vesko_test::ids;
using vesko_test::read;
namespace event_id = engine::core::event_id;

State dealtState(std::uint64_t seed = 11) { return StateBuilder(seed).build(); }

// Plays the first legal action until the predicate holds (or the game ends).
State playUntil(State state, const std::function<bool(const State&)>& reached) {
  // Taking the front action each time leaves nothing to chance in the walk. The loop also stops at
  // the game's end or when no action is left, so a caller must check that the wanted turn was
  // really reached.
  while (!state.isOver() && !reached(state)) {
    const auto actions = state.getActions();
    if (actions.empty()) {
      break;
    }
    state.applyAction(actions.front());
  }
  return state;
}

// Plays on from a seeded deal to a turn where drawing is the first action offered. The two checks
// below fail the test if the game ended before such a turn came.
State atDrawTurn(std::uint64_t seed = 11) {
  State state = playUntil(dealtState(seed), [](const State& s) {
    const auto actions = s.getActions();
    return !actions.empty() && actions.front().getType() == Action::Type::Draw;
  });
  EXPECT_FALSE(state.isOver());
  EXPECT_TRUE(state.isNewRound());
  return state;
}

// --- which commands need a state -------------------------------------------------

struct StateNeedCase {
  std::string name;
  // A factory instead of a command, because test parameters are copied and a unique_ptr cannot be.
  std::function<std::unique_ptr<StateCommand>()> make;
  bool withoutState;
  bool withState;
};

class CommandStateNeedTest : public ::testing::TestWithParam<StateNeedCase> {};

TEST_P(CommandStateNeedTest, CanProcessDependsOnWhetherAGameRuns) {
  const StateNeedCase& c = GetParam();
  const State state = dealtState();
  auto command = c.make();
  EXPECT_EQ(command->canProcess(nullptr), c.withoutState);
  EXPECT_EQ(command->canProcess(&state), c.withState);
}

// Starting or loading a game is allowed only while none runs; the other commands need one. Empty
// states and hands are enough here, since the commands are asked about but not processed.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandStateNeedTest,
    ::testing::Values(
        StateNeedCase{"NewGame", [] { return std::make_unique<NewGame>(); }, true, false},
        StateNeedCase{"LoadGame", [] { return std::make_unique<LoadGame>(State()); }, true, false},
        StateNeedCase{"ContinueGame", [] { return std::make_unique<ContinueGame>(State()); }, false, true},
        StateNeedCase{"Pass", [] { return std::make_unique<Pass>(); }, false, true},
        StateNeedCase{"Capture", [] { return std::make_unique<Capture>(Card(0), CardCollection()); }, false, true},
        // A fresh deal has a host: it is not the start of a round.
        StateNeedCase{"Draw", [] { return std::make_unique<Draw>(Card(0)); }, false, false}),
    [](const auto& info) { return info.param.name; });

TEST(DrawCommand, IsLegalOnlyAtTheStartOfARound) {
  const State state = atDrawTurn();
  EXPECT_TRUE(Draw(Card(5)).canProcess(&state));
}

struct NeedsStateCase {
  std::string name;
  std::function<std::unique_ptr<StateCommand>()> make;
};

class CommandWithoutStateTest : public ::testing::TestWithParam<NeedsStateCase> {};

// A missing game must throw before any event is written. The exact message is compared so that
// some other logic_error does not pass for this one.
TEST_P(CommandWithoutStateTest, ProcessingWithoutAGameIsAnError) {
  engine::core::EventVector events;
  auto command = GetParam().make();
  try {
    command->process(nullptr, events);
    FAIL() << "no exception";
  } catch (const std::logic_error& error) {
    EXPECT_EQ(std::string(error.what()), "state_command");
  }
  EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandWithoutStateTest,
    ::testing::Values(NeedsStateCase{"Play", [] { return std::make_unique<Play>(Card(0)); }},
                      NeedsStateCase{"Draw", [] { return std::make_unique<Draw>(Card(0)); }},
                      NeedsStateCase{"Pass", [] { return std::make_unique<Pass>(); }},
                      NeedsStateCase{"Submit", [] { return std::make_unique<Submit>(Card(0), CardCollection()); }},
                      NeedsStateCase{"Capture", [] { return std::make_unique<Capture>(Card(0), CardCollection()); }}),
    [](const auto& info) { return info.param.name; });

// --- Play legality ----------------------------------------------------------------

struct PlayCase {
  std::string name;
  unsigned int card;
  bool legal;
};

class PlayLegalityTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayLegalityTest, OnlyFreeNonGeneralCardsOfTheSeatToAct) {
  // Seat 2 acts and holds a one-colour kong of horses, a pong of chariots, a general
  // and two loose cards; seat 0 holds card 51 (not seat 2's).
  State state;
  state.setPlayerCards(2, cards({16, 20, 24, 28, 49, 53, 57, 96, 50, 35}));
  state.setPlayerCards(0, cards({51}));
  state.setNextPlayerIndex(2);
  state.setHostPlayerIndex(2);
  EXPECT_EQ(Play(Card(GetParam().card)).canProcess(&state), GetParam().legal);
}

// Cards 16 and 28 are the two ends of the kong, so the hold is checked at both. Card 51 lies in
// seat 0's hand and 100 in no hand, so seat 2 can play neither.
INSTANTIATE_TEST_SUITE_P(Play, PlayLegalityTest,
                         ::testing::Values(PlayCase{"LooseCard", 50, true}, PlayCase{"OtherLooseCard", 35, true},
                                           // Only kongs are held together; a pong card may be played by the user.
                                           PlayCase{"PongCard", 49, true}, PlayCase{"KongCardLowest", 16, false},
                                           PlayCase{"KongCardHighest", 28, false}, PlayCase{"General", 96, false},
                                           PlayCase{"OtherSeatsCard", 51, false}, PlayCase{"NobodysCard", 100, false}),
                         [](const auto& info) { return info.param.name; });

// Seat 0 holds the card, so the first refusal comes from the missing turn and not from the hand.
// Without a state the answer must be false too, not an exception.
TEST(PlayCommand, IsIllegalWhenNoSeatIsToAct) {
  State state;
  state.setPlayerCards(0, cards({50}));
  state.setNextPlayerIndex(State::NoPlayer);
  EXPECT_FALSE(Play(Card(50)).canProcess(&state));
  EXPECT_FALSE(Play(Card(50)).canProcess(nullptr));
}

// --- Submit legality --------------------------------------------------------------

struct SubmitCase {
  std::string name;
  std::vector<unsigned int> collection;
  bool legal;
};

class SubmitLegalityTest : public ::testing::TestWithParam<SubmitCase> {};

TEST_P(SubmitLegalityTest, OnlyTheExactCollectionTheRulesAccept) {
  // Seat 1 acts on the horse 16 (colour 0); it holds a kong of chariots 48-60, a
  // cannon 32, a pair of horses 20+24, an advisor 81 and a general 97.
  State state;
  // Card 16 is not in the hand: it is the card on the table, which Submit names apart from the
  // collection.
  state.setPlayerCards(1, cards({48, 52, 56, 60, 32, 20, 24, 81, 97}));
  state.setNextPlayerIndex(1);
  state.setHostPlayerIndex(0);
  EXPECT_EQ(Submit(Card(16), cards(GetParam().collection)).canProcess(&state), GetParam().legal);
}

// A collection must include the table card and leave the acting hand in order. {16, 20, 24} uses
// up the pair, while {16, 20} strands 24, {16, 32, 48} takes 48 out of the kong 48, 52, 56, 60,
// and {20, 24} lacks 16.
INSTANTIATE_TEST_SUITE_P(Submit, SubmitLegalityTest,
                         ::testing::Values(SubmitCase{"PongWithThePair", {16, 20, 24}, true},
                                           SubmitCase{"ChowBreakingTheKong", {16, 32, 48}, false},
                                           SubmitCase{"PairLeavingAnOddCard", {16, 20}, false},
                                           SubmitCase{"WithoutTheTableCard", {20, 24}, false},
                                           SubmitCase{"NotACombination", {16, 20, 24, 32}, false},
                                           SubmitCase{"Empty", {}, false}),
                         [](const auto& info) { return info.param.name; });

// --- what the commands produce ----------------------------------------------------

TEST(NewGameCommand, DealsAndAnnouncesTheDeal) {
  engine::core::EventVector events;
  const State state = NewGame().process(nullptr, events);
  const unsigned int first = state.getNextPlayerIndex();
  ASSERT_LT(first, 4u);
  EXPECT_EQ(state.getPlayerState(first).getCardCollection().size(), 21u);
  EXPECT_EQ(state.getDeckCollection().size(), 31u);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(read(*events.front()).id, event_id::NewGame);
  EXPECT_EQ(read(*events.front()).seat, first);
}

TEST(NewGameCommand, ASeedRepeatsTheDeal) {
  engine::core::EventVector first;
  engine::core::EventVector second;
  engine::core::EventVector other;
  // Two equal seeds and a different one are needed together: a deal that ignored the seed would
  // either differ between the first two or be the same for all three.
  const State a = NewGame(42).process(nullptr, first);
  const State b = NewGame(42).process(nullptr, second);
  const State c = NewGame(43).process(nullptr, other);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(ids(read(first)), ids(read(second)));
}

TEST(ContinueGameCommand, TheLastWinnerBeginsTheNextDeal) {
  State last = dealtState();
  // Ends the game directly with seat 2 as winner, which spares playing it out. The next deal must
  // then give seat 2 the 21 cards that NewGame gives its first seat.
  last.finishByRoundingCollection(2, false);
  ASSERT_TRUE(last.isOver());
  engine::core::EventVector events;
  const State next = ContinueGame(last, 5).process(&last, events);
  EXPECT_EQ(next.getNextPlayerIndex(), 2u);
  EXPECT_EQ(next.getPlayerState(2).getCardCollection().size(), 21u);
  EXPECT_TRUE(next.isNew());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(read(*events.front()).id, event_id::NewGame);
  EXPECT_EQ(read(*events.front()).seat, 2u);
}

TEST(LoadGameCommand, ProducesExactlyOneRefreshWithTheLoadedState) {
  const State saved = atDrawTurn();
  engine::core::EventVector events;
  const State loaded = LoadGame(saved).process(nullptr, events);
  EXPECT_TRUE(loaded == saved);
  // One event is enough because it carries the whole state. The size is asserted first, since
  // front() on an empty list is undefined.
  ASSERT_EQ(events.size(), 1u);
  const auto* refresh = dynamic_cast<const engine::core::RefreshEvent*>(events.front().get());
  ASSERT_NE(refresh, nullptr);
  EXPECT_TRUE(refresh->get<0>() == saved);
}

TEST(DrawCommand, DrawsTheTopOfTheDeckWhateverCardItWasGiven) {
  const State before = atDrawTurn();
  const Card top = before.getDeckCollection().back();
  // Two fixed numbers and the real top card must all lead to the same draw; each round starts
  // again from the same state.
  for (unsigned int given : {0u, 111u, top.getNumber()}) {
    SCOPED_TRACE(given);
    engine::core::EventVector events;
    const State after = Draw(Card(given)).process(&before, events);
    EXPECT_EQ(after.getDeckCollection().size(), before.getDeckCollection().size() - 1);
    ASSERT_EQ(after.getDrawnCollection().size(), 1u);
    EXPECT_EQ(after.getDrawnCollection().back(), top);
    ASSERT_FALSE(events.empty());
    const auto* drawn = dynamic_cast<const engine::core::CardDrawnEvent*>(events.front().get());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->get<2>(), top);
  }
  // The given state is left as it was.
  EXPECT_EQ(before.getDeckCollection().back(), top);
}

// The draw command from `state` with a general (111) on top of the deck.
State drawGeneral(State state, engine::core::EventVector& events) {
  // Works on copies, so the caller's state keeps its deck. The top card is replaced, not added to,
  // so the deck keeps its size. Draw may be given card 0, since it takes the top whatever it is
  // told.
  DeckCollection deck = state.getDeckCollection();
  deck.back() = Card(111);
  state.setDeckCollection(deck);
  return Draw(Card(0)).process(&state, events);
}

TEST(DrawCommand, AGeneralThatCompletesAnotherSeatsHandEndsTheGameAtOnce) {
  State state = atDrawTurn();
  const unsigned int drawer = state.getNextPlayerIndex();
  // The seat opposite: drawer 3 gives (3 + 2) % 4 = 1. The winner is never the drawer, so the game
  // must look beyond the hand that drew.
  const unsigned int winner = (drawer + 2) % 4;
  // A pong of horses and a chow of soldiers: rounding, generals aside.
  state.setPlayerCards(winner, cards({16, 20, 24, 0, 1, 2, 100}));
  state.setPlayerCards(drawer, cards({32, 49, 66, 83}));

  engine::core::EventVector events;
  const State after = drawGeneral(state, events);
  EXPECT_TRUE(after.isOver());
  EXPECT_EQ(after.getPlayerState(winner).getRanking(), PlayerRanking::Win);
  EXPECT_EQ(after.getPlayerState(drawer).getRanking(), PlayerRanking::Lose);
  const auto seen = ids(read(events));
  ASSERT_FALSE(seen.empty());
  // The general must be seen drawn before the game is announced as over. Only the two ends are
  // compared, so other events may lie between them.
  EXPECT_EQ(seen.front(), event_id::CardDrawn);
  EXPECT_EQ(seen.back(), event_id::GameOver);
}

TEST(DrawCommand, AGeneralThatCompletesNobodyLeavesTheGameRunning) {
  State state = atDrawTurn();
  for (unsigned int seat = 0; seat < 4; ++seat) {
    // All four hands are replaced, because a dealt hand might happen to be complete. Seat 0 gets
    // 32, 49 and 66 and seat 3 gets 35, 52 and 69, three cards that form no group.
    state.setPlayerCards(seat, cards({32 + seat, 49 + seat, 66 + seat}));
  }
  engine::core::EventVector events;
  const State after = drawGeneral(state, events);
  EXPECT_FALSE(after.isOver());
  EXPECT_EQ(ids(read(events)), (std::vector<unsigned int>{event_id::CardDrawn}));
}

TEST(GameCommands, ApplyTheirActionToACopy) {
  const State before = dealtState();
  const unsigned int seat = before.getNextPlayerIndex();
  const Action first = before.getActions().front();
  ASSERT_EQ(first.getType(), Action::Type::Play);
  engine::core::EventVector events;
  const State after = Play(first.getCard()).process(&before, events);
  EXPECT_FALSE(after.getPlayerState(seat).getCardCollection().contain(first.getCard()));
  EXPECT_TRUE(before.getPlayerState(seat).getCardCollection().contain(first.getCard()));
  EXPECT_EQ(after.getLastAction(), first);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(read(*events.front()).id, event_id::CardPlayed);

  // Pass, Submit and Capture follow the same road; the next move after a play is a
  // submission or a pass, which the matching command reproduces exactly.
  const Action answer = after.getActions().front();
  // Applying the action directly to a copy gives the reference result. The command is then picked
  // by the type of the first legal answer, so one run covers only one of the two branches.
  State expected = after;
  expected.applyAction(answer);
  engine::core::EventVector answerEvents;
  const State answered = answer.getType() == Action::Type::Pass
                             ? Pass().process(&after, answerEvents)
                             : Submit(answer.getCard(), answer.getCollection()).process(&after, answerEvents);
  EXPECT_TRUE(answered == expected);
  EXPECT_FALSE(answerEvents.empty());
}

}  // namespace
