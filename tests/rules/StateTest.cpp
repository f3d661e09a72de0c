/*
 * Checks the rules by driving a State through whole turns and comparing the events, the offered
 * actions and the resulting seats. Deals come either from a seeded StateBuilder or from makeState,
 * which takes the hands, the deck and optionally the first seat. A turn runs from a play or draw
 * through the other seats' answers to a capture or the next draw, and applyAction appends what
 * happened to the caller's event vector. Tests therefore clear that vector before the step they
 * examine, since many assertions go by position in it.
 */
#include <gtest/gtest.h>

#include "RulesTestSupport.h"
#include "engine/vesko/StateBuilder.h"

namespace {

using namespace vesko_test;
namespace id = engine::core::event_id;
using engine::Record;
using engine::core::EventVector;

// The sizes add up to 21 + 3 * 20 + 31 = 112 cards. The hands are joined first, then the deck
// cards are tested one at a time; the contain check must precede the insert, because afterwards
// the card would be found in any case.
TEST(StateBuilderTest, DealsTwentyOneToTheFirstSeatAndThirtyOneToTheDeck) {
  StateBuilder builder(42);
  const State state = builder.build();
  EXPECT_EQ(state.getPlayerState(0).getCardCollection().size(), 21u);
  for (unsigned seat = 1; seat < 4; ++seat) {
    EXPECT_EQ(state.getPlayerState(seat).getCardCollection().size(), 20u);
  }
  EXPECT_EQ(state.getDeckCollection().size(), 31u);
  CardCollection all;
  for (unsigned seat = 0; seat < 4; ++seat) {
    all |= state.getPlayerState(seat).getCardCollection();
  }
  for (const Card& card : state.getDeckCollection()) {
    EXPECT_FALSE(all.contain(card));
    all.insert(card);
  }
  EXPECT_EQ(all, CardCollection::all());
  EXPECT_TRUE(state.isNew());
  EXPECT_EQ(state.getNextPlayerIndex(), 0u);
  EXPECT_EQ(state.getHostPlayerIndex(), 0u);
}

// A seed fixes the deal only for a new builder. A second build() on the same builder gives a
// different deal, so repeating a game takes a new builder with the same seed.
TEST(StateBuilderTest, SeedsRepeatAndDiffer) {
  EXPECT_EQ(StateBuilder(5).build(), StateBuilder(5).build());
  EXPECT_FALSE(StateBuilder(5).build() == StateBuilder(6).build());
  StateBuilder builder(5);
  const State first = builder.build();
  EXPECT_FALSE(builder.build() == first);
}

// The extra card moves with the right to begin: seat 2 won, so it gets 21 cards and seat 0 drops
// to 20. setLastState has to be called before build() to have this effect.
TEST(StateBuilderTest, TheLastWinnerBeginsTheNextGame) {
  State last = makeState({{17}, {18}, {19}, {20}}, {});
  last.finishByRoundingCollection(2, false);
  StateBuilder builder(9);
  builder.setLastState(last);
  const State next = builder.build();
  EXPECT_EQ(next.getNextPlayerIndex(), 2u);
  EXPECT_EQ(next.getPlayerState(2).getCardCollection().size(), 21u);
  EXPECT_EQ(next.getPlayerState(0).getCardCollection().size(), 20u);
}

// Seeds whose deal is already decided are skipped, as they leave no turn to examine. The expected
// plays are built from the cards outside any combination, less the generals, and the vectors are
// compared in order, so the order of the offered actions is checked too. The bound of 21 fits the
// first seat's full hand.
TEST(StateTest, FreshDealOffersEveryNonGeneralLeftOverOfTheFirstSeat) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const State state = StateBuilder(seed).build();
    if (state.isOver()) {
      continue;
    }
    const CardCollection leftOver =
        findLeftOverCards(state.getPlayerState(0).getCardCollection()) - CardCollection::generals();
    std::vector<Action> expected;
    for (const Card& card : engine::getCards<21>(leftOver)) {
      expected.push_back(Action::createPlayAction(card));
    }
    EXPECT_EQ(state.getActions(), expected) << "seed " << seed;
    ASSERT_NE(state.nextTurnEvent(), nullptr);
    EXPECT_EQ(state.nextTurnEvent()->getId(), id::NextTurnPlay);
    ASSERT_NE(state.newGameEvent(), nullptr);
    EXPECT_EQ(state.newGameEvent()->getId(), id::NewGame);
  }
}

// Seat 0 plays 17; hands hold nothing that takes it.
State afterAllPass(const std::vector<std::uint32_t>& deck, EventVector& events) {
  // The deck is given bottom first: a draw takes its last element. The first seat is left out here
  // and is then seat 0.
  State state = makeState({{17, 34, 51}, {18, 35}, {66, 83}, {67, 86}}, deck);
  state.applyAction(Action::createPlayAction(Card(17)), events);
  for (int i = 0; i < 3; ++i) {
    state.applyAction(Action::createPassAction(), events);
  }
  return state;
}

// Three passes answer the play, and the third also closes the cycle, which is why AllPassed and
// NewRound follow the last CardPassed. The turn goes to seat 1, the one after the player, and the
// pass marks are cleared so that all four seats can answer the next card.
TEST(TurnFlowTest, AllPassEndsTheCycleAndTheNextSeatDraws) {
  EventVector events;
  State state = afterAllPass({1, 2, 3, 4, 5, 6, 7, 40}, events);
  EXPECT_EQ(ids(events), (std::vector<unsigned>{id::CardPlayed, id::CardPassed, id::CardPassed, id::CardPassed,
                                                id::AllPassed, id::NewRound}));
  EXPECT_EQ(as<engine::core::AllPassedEvent>(events[4]).get<0>(), 1u);
  EXPECT_EQ(as<engine::core::AllPassedEvent>(events[4]).get<1>(), 0u);
  EXPECT_EQ(state.getNextPlayerIndex(), 1u);
  EXPECT_TRUE(state.isNewRound());
  EXPECT_EQ(state.getActions(), std::vector<Action>{Action::createDrawAction(Card(40))});
  ASSERT_NE(state.nextTurnEvent(), nullptr);
  EXPECT_EQ(state.nextTurnEvent()->getId(), id::NextTurnDraw);
  for (unsigned seat = 0; seat < 4; ++seat) {
    EXPECT_FALSE(state.isPassed(seat));
  }

  events.clear();
  // The draw turns 40 into the table card and makes seat 1 the host, yet the turn stays with seat
  // 1. The deck goes from eight cards to seven.
  state.applyAction(Action::createDrawAction(Card(40)), events);
  EXPECT_EQ(ids(events), std::vector<unsigned>{id::CardDrawn});
  EXPECT_TRUE(state.getPlayedCollection().empty());
  EXPECT_EQ(state.getTableCard(), Card(40));
  EXPECT_EQ(state.getHostPlayerIndex(), 1u);
  EXPECT_EQ(state.getNextPlayerIndex(), 1u);  // the drawer answers its own card first
  EXPECT_EQ(state.getDeckCollection().size(), 7u);
  EXPECT_EQ(state.nextTurnEvent()->getId(), id::NextTurnSubmitOrPass);
}

struct DeckLimitCase {
  std::vector<std::uint32_t> deck;
  bool over;
};

class DeckLimitTest : public ::testing::TestWithParam<DeckLimitCase> {};

// The limit applies to the deck size before the draw. With seven cards the draw goes ahead and
// leaves six; with six, or with one, the game ends instead and no CardDrawn is reported. A tie
// emits four Finished events in seat order and GameOver, with no PointsChanged.
TEST_P(DeckLimitTest, ADrawFromSixCardsOrFewerIsATie) {
  EventVector events;
  State state = afterAllPass(GetParam().deck, events);
  events.clear();
  // The action must name the card on top of the deck, so it is read from the state and works for
  // each deck length.
  state.applyAction(Action::createDrawAction(state.getDeckCollection().back()), events);
  EXPECT_EQ(state.isOver(), GetParam().over);
  if (GetParam().over) {
    EXPECT_EQ(ids(events),
              (std::vector<unsigned>{id::Finished, id::Finished, id::Finished, id::Finished, id::GameOver}));
    EXPECT_EQ(state.getNextPlayerIndex(), State::NoPlayer);
    for (unsigned seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(state.getPlayerState(seat).getRanking(), PlayerRanking::Tie);
      EXPECT_EQ(as<engine::core::FinishedEvent>(events[seat]).get<0>(), seat);
    }
    EXPECT_TRUE(state.getActions().empty());
    EXPECT_EQ(state.nextTurnEvent(), nullptr);
  } else {
    EXPECT_EQ(state.getDeckCollection().size(), 6u);
    EXPECT_EQ(ids(events), std::vector<unsigned>{id::CardDrawn});
  }
}

INSTANTIATE_TEST_SUITE_P(Decks, DeckLimitTest,
                         ::testing::Values(DeckLimitCase{{1, 2, 3, 4, 5, 40}, true},
                                           DeckLimitCase{{1, 2, 3, 4, 5, 6, 40}, false}, DeckLimitCase{{40}, true}));

// Seat 1 plays, everyone passes, seat 2 draws `top` and passes, then seats 3, 0, 1 pass.
State drawnCardPassedRound(std::uint32_t top) {
  // Nine cards keep the draw above the tie limit and leave eight, with 8 as the next one to be
  // drawn. The final argument makes seat 1 the first to play, so after three passes the draw falls
  // to seat 2.
  State state = makeState({{17, 34}, {18, 35, 52}, {66, 83}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 8, top}, 1);
  state.applyAction(Action::createPlayAction(Card(52)));
  for (int i = 0; i < 3; ++i) {
    state.applyAction(Action::createPassAction());
  }
  EXPECT_EQ(state.getNextPlayerIndex(), 2u);
  state.applyAction(Action::createDrawAction(Card(top)));
  // Four passes are needed here, against three after a play, because the drawer also answers its
  // own card.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(state.getActions(), std::vector<Action>{Action::createPassAction()});
    state.applyAction(Action::createPassAction());
  }
  return state;
}

TEST(TurnFlowTest, AnUnclaimedDrawnCardPassesTheDrawToTheNextSeat) {
  const State state = drawnCardPassedRound(41);
  EXPECT_EQ(state.getNextPlayerIndex(), 3u);
  EXPECT_EQ(state.getActions(), std::vector<Action>{Action::createDrawAction(Card(8))});
}

// An ordinary card such as 41 moves the turn on to seat 3, but the general 98 returns it to seat
// 2, whose only action is to capture 98 by itself. The captured general is not among the plays
// offered afterwards.
TEST(TurnFlowTest, AnUnclaimedDrawnGeneralGoesBackToItsDrawer) {
  const State state = drawnCardPassedRound(98);
  EXPECT_EQ(state.getNextPlayerIndex(), 2u);
  EXPECT_EQ(state.getActions(), std::vector<Action>{Action::createCaptureAction(Card(98), CardCollection::of({98}))});
  // the announcement still says draw, while the rules offer the capture
  EXPECT_EQ(state.nextTurnEvent()->getId(), id::NextTurnDraw);
  State captured = state;
  captured.applyAction(state.getActions().front());
  EXPECT_EQ(captured.getPlayerState(2).getCapturedCollection(), CardCollection::of({98}));
  EXPECT_EQ(captured.getActions().size(), 2u);  // plays of 66 and 83
}

// Seat 0 plays the chariot 48: seat 1 holds a horse and a cannon of colour 0 (ChowXPM),
// seat 2 two more chariots (Pong), seat 3 the last chariot (Pair).
State chariotOnTheTable(EventVector& events) {
  // A claim's combination includes the table card, so seat 1 would claim with {16, 32, 48}
  // although it holds only 16 and 32.
  State state = makeState({{48, 17, 34}, {16, 32, 65, 82}, {52, 56, 66, 83}, {60, 67, 87}}, {1, 2, 3, 4, 5, 6, 7, 40});
  state.applyAction(Action::createPlayAction(Card(48)), events);
  return state;
}

// Seat 1's Odd claim stands only until seat 2 submits a Round one, which takes its place. Seat 3
// then submits the pair {48, 60}, which is Odd and cannot displace the Round claim. The captured
// data holds the claiming seat and the type, so it goes from {1, Odd} to {2, Round} and stays
// there.
TEST(ClaimTest, ARoundClaimReplacesAnOddOneAndLateOddClaimsAreRefused) {
  EventVector events;
  State state = chariotOnTheTable(events);
  ASSERT_EQ(state.getActions(),
            std::vector<Action>{Action::createSubmitAction(Card(48), CardCollection::of({16, 32, 48}))});
  events.clear();
  state.applyAction(state.getActions().front(), events);
  EXPECT_EQ(state.getCapturedData(), (CapturedData{1, CaptureType::Odd}));
  EXPECT_EQ(as<engine::core::CardSubmitEvent>(events.back()).get<2>(), CardCollection::of({16, 32, 48}));

  ASSERT_EQ(state.getActions(),
            std::vector<Action>{Action::createSubmitAction(Card(48), CardCollection::of({48, 52, 56}))});
  state.applyAction(state.getActions().front(), events);
  EXPECT_EQ(state.getCapturedData(), (CapturedData{2, CaptureType::Round}));
  EXPECT_EQ(state.getCapturedCombination(), CardCollection::of({48, 52, 56}));

  state.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({48, 60})), events);
  // A refused submission is still reported, but with an empty collection. It is the second-to-last
  // event because it was also the final answer and so brought on NewRound.
  EXPECT_TRUE(as<engine::core::CardSubmitEvent>(events[events.size() - 2]).get<2>().empty());
  EXPECT_EQ(state.getCapturedData(), (CapturedData{2, CaptureType::Round}));
  EXPECT_EQ(events.back()->getId(), id::NewRound);  // seat 3 was the last before the host

  EXPECT_EQ(state.getNextPlayerIndex(), 2u);
  EXPECT_EQ(state.nextTurnEvent()->getId(), id::NextTurnCaptured);
  ASSERT_EQ(state.getActions(),
            std::vector<Action>{Action::createCaptureAction(Card(48), CardCollection::of({48, 52, 56}))});
  events.clear();
  // Claiming moves no cards; the capture does. Seat 2's hand of 52, 56, 66 and 83 shrinks to 66
  // and 83, the table is emptied, and the same seat must now play a card.
  state.applyAction(state.getActions().front(), events);
  EXPECT_EQ(ids(events), std::vector<unsigned>{id::CardCaptured});
  EXPECT_TRUE(state.getPlayedCollection().empty());
  EXPECT_EQ(state.getTableCard(), Card::none());
  EXPECT_EQ(state.getPlayerState(2).getCardCollection(), CardCollection::of({66, 83}));
  EXPECT_EQ(state.nextTurnEvent()->getId(), id::NextTurnPlay);
  EXPECT_EQ(state.getActions(),
            (std::vector<Action>{Action::createPlayAction(Card(66)), Action::createPlayAction(Card(83))}));
}

// An Odd claim survives when nobody outbids it, so the turn returns to seat 1 once seats 2 and 3
// have passed. The capture makes seat 1 the host, and it plays next from the two cards it has
// left.
TEST(ClaimTest, TheNextSeatsOddClaimIsCapturedWhenTheOthersPass) {
  EventVector events;
  State state = chariotOnTheTable(events);
  state.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({16, 32, 48})), events);
  state.applyAction(Action::createPassAction(), events);
  events.clear();
  state.applyAction(Action::createPassAction(), events);
  EXPECT_EQ(ids(events), (std::vector<unsigned>{id::CardPassed, id::NewRound}));
  EXPECT_EQ(state.getNextPlayerIndex(), 1u);
  // The announcement is not in the event vector: nextTurnEvent() builds it from the current state,
  // with the table card in field 2 and the claimed combination in field 4.
  const auto announcement = state.nextTurnEvent();
  ASSERT_NE(announcement, nullptr);
  ASSERT_EQ(announcement->getId(), id::NextTurnCaptured);
  const auto& captured = as<engine::core::NextTurnCapturedEvent>(announcement);
  EXPECT_EQ(captured.get<2>(), Card(48));
  EXPECT_EQ(captured.get<4>(), CardCollection::of({16, 32, 48}));
  state.applyAction(Action::createCaptureAction(Card(48), CardCollection::of({16, 32, 48})));
  EXPECT_EQ(state.getTableCard(), Card::none());
  EXPECT_EQ(state.getHostPlayerIndex(), 1u);
  EXPECT_EQ(state.getActions(),
            (std::vector<Action>{Action::createPlayAction(Card(65)), Action::createPlayAction(Card(82))}));
}

// Seat 1 passes although a claim was offered to it, so there is no earlier claim that could be the
// reason for refusing seat 2. The pair fails because seat 2 does not sit directly after the
// player, and the claimant index remains -1, meaning no claim.
TEST(ClaimTest, OnlyTheNextSeatMayTakeACardWithAnOddCombination) {
  EventVector events;
  State state = chariotOnTheTable(events);
  state.applyAction(Action::createPassAction(), events);
  events.clear();
  // seat 2 submits a Pair: refused, reported empty, no claim
  state.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({48, 52})), events);
  EXPECT_TRUE(as<engine::core::CardSubmitEvent>(events.front()).get<2>().empty());
  EXPECT_EQ(state.getCapturedData().first, -1);
  EXPECT_FALSE(state.isPassed(2));  // a submitting seat is not marked passed
}

TEST(ClaimTest, AClaimThatLeavesARoundingHandWinsWhateverTheSeat) {
  // seat 3 holds two chariots and a pair of horses: a Pong of 48 leaves it rounding.
  State state = makeState({{48, 17, 34}, {16, 32, 65, 82}, {66, 83}, {52, 56, 21, 25}}, {1, 2, 3, 4, 5, 6, 7, 40});
  EventVector events;
  state.applyAction(Action::createPlayAction(Card(48)), events);
  state.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({16, 32, 48})), events);
  state.applyAction(Action::createPassAction(), events);
  state.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({48, 52, 56})), events);
  // The win is recognised at the submission but settled by the capture. In between, isWinning() is
  // true and seat 3 is still to move; once the capture is applied the game is over and the flag is
  // false again.
  EXPECT_TRUE(state.isWinning());
  EXPECT_EQ(state.getCapturedData(), (CapturedData{3, CaptureType::Round}));
  EXPECT_EQ(state.getNextPlayerIndex(), 3u);
  events.clear();
  state.applyAction(state.getActions().front(), events);
  EXPECT_TRUE(state.isOver());
  EXPECT_EQ(state.getPlayerState(3).getRanking(), PlayerRanking::Win);
  EXPECT_EQ(state.getPlayerState(0).getRanking(), PlayerRanking::Lose);
  EXPECT_FALSE(state.isWinning());
  EXPECT_EQ(ids(events), (std::vector<unsigned>{id::CardCaptured, id::Finished, id::Finished, id::Finished,
                                                id::Finished, id::PointsChanged, id::PointsChanged, id::PointsChanged,
                                                id::PointsChanged, id::GameOver}));
}

// One settlement: the winner's gain is three times what each other seat loses, as in 6 = 3 * 2 for
// a Kong and 3 = 3 * 1 otherwise, so the four changes sum to zero.
struct PointsCase {
  bool kong;
  float winnerChange;
  float otherChange;
};

class WinningPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(WinningPointsTest, SettlesThreeTimesTheStake) {
  // seat 1 completes the horses (a Pong or, with the third copy in hand, a Kong) and keeps a general.
  const bool kong = GetParam().kong;
  // Both hands keep only the general 96 after the capture, so the cases differ just in whether the
  // claimed set has three or four copies.
  State state = kong ? makeState({{28, 17, 34}, {16, 20, 24, 96}, {66, 83}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 40})
                     : makeState({{28, 17, 34}, {16, 20, 96}, {66, 83}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 40});
  const CardCollection combination = kong ? CardCollection::of({16, 20, 24, 28}) : CardCollection::of({16, 20, 28});
  EventVector events;
  state.applyAction(Action::createPlayAction(Card(28)), events);
  state.applyAction(Action::createSubmitAction(Card(28), combination), events);
  state.applyAction(Action::createPassAction(), events);
  state.applyAction(Action::createPassAction(), events);
  events.clear();
  state.applyAction(Action::createCaptureAction(Card(28), combination), events);
  ASSERT_EQ(events.size(), 10u);
  // The ten events are one CardCaptured, four Finished from index 1, four PointsChanged from index
  // 5 and GameOver. Points are reported starting with the winner, here 1, 2, 3, 0, while Finished
  // for seat 1 is at index 2.
  const unsigned expectedSeats[] = {1, 2, 3, 0};
  for (unsigned i = 0; i < 4; ++i) {
    const auto& change = as<engine::core::PointsChangedEvent>(events[5 + i]);
    EXPECT_EQ(change.get<0>(), expectedSeats[i]);
    EXPECT_EQ(change.get<2>(), i == 0 ? GetParam().winnerChange : GetParam().otherChange);
  }
  const auto& finished = as<engine::core::FinishedEvent>(events[2]);
  EXPECT_EQ(finished.get<0>(), 1u);
  EXPECT_EQ(finished.get<2>(), PlayerRanking::Win);
  EXPECT_EQ(finished.get<3>(), 1u);  // the general left in the hand
  EXPECT_EQ(finished.get<5>().size(), 1u);
  // getReward() gives 0 for winner and losers alike even after this win, so the amounts have to be
  // taken from the events.
  for (unsigned seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(state.getReward(seat), 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Captures, WinningPointsTest,
                         ::testing::Values(PointsCase{true, 6.0f, -2.0f}, PointsCase{false, 3.0f, -1.0f}));

// A pass can end the game. Seat 1 draws 99 and declines it; when seat 2 passes with {16, 20} in
// hand, the state settles the win for seat 2 and the first event is Finished, not CardPassed.
TEST(TurnFlowTest, ADrawnGeneralWinsForARoundingHand) {
  // seat 1 draws the general; seat 2's hand is rounding and its answer takes the general.
  State state = makeState({{17, 34}, {18, 35, 52}, {16, 20}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 8, 99});
  state.applyAction(Action::createPlayAction(Card(17)));
  for (int i = 0; i < 3; ++i) {
    state.applyAction(Action::createPassAction());
  }
  EventVector events;
  state.applyAction(Action::createDrawAction(Card(99)), events);
  EXPECT_FALSE(state.isOver());
  state.applyAction(Action::createPassAction(), events);
  events.clear();
  state.applyAction(Action::createPassAction(), events);  // seat 2 "passes": the general completes its hand
  EXPECT_TRUE(state.isOver());
  EXPECT_EQ(state.getPlayerState(2).getRanking(), PlayerRanking::Win);
  EXPECT_EQ(ids(events).front(), id::Finished);
}

// Here the drawer itself holds the rounding hand {16, 20}, so the draw ends the game at once.
// CardDrawn still comes first, followed by the settlement, and no seat gets to answer.
TEST(TurnFlowTest, DrawingAGeneralIntoARoundingHandWins) {
  State state = makeState({{17, 34}, {16, 20}, {66, 83}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 8, 99});
  state.applyAction(Action::createPlayAction(Card(17)));
  for (int i = 0; i < 3; ++i) {
    state.applyAction(Action::createPassAction());
  }
  EventVector events;
  state.applyAction(Action::createDrawAction(Card(99)), events);
  EXPECT_EQ(ids(events), (std::vector<unsigned>{id::CardDrawn, id::Finished, id::Finished, id::Finished, id::Finished,
                                                id::PointsChanged, id::PointsChanged, id::PointsChanged,
                                                id::PointsChanged, id::GameOver}));
  EXPECT_EQ(state.getPlayerState(1).getRanking(), PlayerRanking::Win);
}

// The saved records are compared so that an unintended change to a saved field shows up. The last
// action was the play of 48, so its card key must disappear, not become empty, and the type
// becomes "0".
TEST(TurnFlowTest, TheNullActionChangesOnlyTheLastAction) {
  EventVector events;
  const State state = chariotOnTheTable(events);
  State after = state;
  events.clear();
  after.applyAction(Action::createNullAction(), events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(after.getLastAction(), Action::createNullAction());
  Record expected = state.save();
  expected.erase("last_action_played_card");
  expected["last_action_type"] = "0";
  EXPECT_EQ(after.save(), expected);
}

// A decided deal is over before it is settled: there is no next player, yet no seat counts as
// finished. checkInstantWin(0) looks at seat 0 alone and finds nothing, whereas
// checkDealtInstantWins() reaches seat 2 and emits the settlement, which has no capture or draw in
// front of it.
TEST(DealTest, ARoundingHandOfAnotherSeatEndsTheFreshDealWithAResult) {
  State state = makeState({{17, 34}, {18, 35}, {16, 20, 24, 97}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(state.isOver());
  EXPECT_EQ(state.getNextPlayerIndex(), State::NoPlayer);
  EXPECT_EQ(state.countFinishedPlayers(), 0u);
  EventVector events;
  state.checkInstantWin(0, events);
  EXPECT_TRUE(events.empty());
  state.checkDealtInstantWins(events);
  EXPECT_EQ(state.getPlayerState(2).getRanking(), PlayerRanking::Win);
  EXPECT_EQ(state.countFinishedPlayers(), 4u);
  EXPECT_EQ(ids(events),
            (std::vector<unsigned>{id::Finished, id::Finished, id::Finished, id::Finished, id::PointsChanged,
                                   id::PointsChanged, id::PointsChanged, id::PointsChanged, id::GameOver}));
  EXPECT_EQ(as<engine::core::PointsChangedEvent>(events[4]).get<0>(), 2u);
}

// Seats 0 and 2 both hold a rounding pair. The check begins at the first seat, here 2, not at
// index 0, and only one of them wins.
TEST(DealTest, TheFirstSeatIsCheckedFirst) {
  State state = makeState({{16, 20}, {18, 35}, {17, 21}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 8}, 2);
  EventVector events;
  state.checkDealtInstantWins(events);
  EXPECT_EQ(state.getPlayerState(2).getRanking(), PlayerRanking::Win);
  EXPECT_EQ(state.getPlayerState(0).getRanking(), PlayerRanking::Lose);
}

TEST(DealTest, APlayableDealIsLeftAlone) {
  State state = makeState({{17, 34}, {18, 35}, {66, 83}, {67, 86}}, {1, 2, 3, 4, 5, 6, 7, 8});
  EventVector events;
  state.checkDealtInstantWins(events);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(state.isOver());
}

// The four copies come before {1, 2, 3}, and the loose card 50 is left out of the list. Empty
// hands are accepted by makeState, and a seat index of 4 throws instead of reading past the four
// seats.
TEST(StateTest, VeskoCollectionIsTheDecompositionOfTheHand) {
  const State state = makeState({{16, 20, 24, 28, 1, 2, 3, 50}, {}, {}, {}}, {});
  const CombinationList list = state.findVeskoCollection(0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], CardCollection::of({16, 20, 24, 28}));
  EXPECT_EQ(list[1], CardCollection::of({1, 2, 3}));
  EXPECT_THROW(state.getPlayerState(4), std::out_of_range);
}

}  // namespace
