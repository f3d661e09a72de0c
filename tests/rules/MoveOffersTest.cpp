// Why a choice of cards cannot be played or cannot take the table card: a table of
// positions with the reason each must give, and a walk over played-out games holding the
// reasons to what the commands and State::submit actually do.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "CardsLiteral.h"
#include "RulesTestSupport.h"
#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/MoveOffers.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/command/Commands.h"

namespace {

using namespace vesko_test;
using engine::core::EventVector;

// Seat 0 plays the chariot 48. Seat 1 holds the horse and cannon of its colour (a chow),
// seat 2 one more chariot (a pair), seat 3 two more (a pong).
State chariotPlayed() {
  // The numbers are card indices: 48, 52, 56 and 60 are four copies of the same chariot, a step of
  // 4 apart. The last entry of the deck list is the next card drawn. Seat 1 is asked first after
  // the play, so cases for later seats add passes or claims on top of this position.
  State state = makeState({{48, 17, 34, 1}, {16, 32, 65, 82}, {52, 66, 83, 2}, {56, 60, 21, 25}}, {5, 6, 7, 9, 40});
  state.applyAction(Action::createPlayAction(Card(48)));
  return state;
}

// Seat 0 plays a soldier nobody takes; seat 1 draws the chariot 48 and answers first.
State chariotDrawnBySeat1(std::initializer_list<std::uint32_t> seat1) {
  // 48 stands last in the deck list because cards are drawn from that end. Seats 1, 2 and 3 must
  // all pass on card 1 before the draw is due, and the draw action has to name the card that
  // really comes next.
  State state = makeState({{1, 17, 34}, seat1, {52, 66, 83}, {67, 86, 3}}, {5, 6, 7, 8, 9, 10, 11, 40, 48});
  state.applyAction(Action::createPlayAction(Card(1)));
  for (int i = 0; i < 3; ++i) state.applyAction(Action::createPassAction());
  state.applyAction(Action::createDrawAction(Card(48)));
  return state;
}

// Seat 1 to answer the chariot 49 (colour 1) that seat 0 played, with the given hand.
State chariot49AnsweredBy(std::initializer_list<std::uint32_t> seat1) {
  // 17 and 33 are the horse and cannon of colour 1 and form a chow with 49. What else the hand
  // holds decides whether choosing them is refused.
  State state = makeState({{49, 18, 35}, seat1, {66, 83, 2}, {67, 86, 3}}, {5, 6, 7, 9, 40});
  state.applyAction(Action::createPlayAction(Card(49)));
  return state;
}

// The position is a function, so its State is built only when the test runs and no two tests share
// one. The selection holds hand cards alone, without the table card.
struct SubmitCase {
  const char* name;
  std::function<State()> position;
  unsigned seat;
  Cards selected;
  SubmitRefusal reason;
};

class SubmitRefusalTest : public ::testing::TestWithParam<SubmitCase> {};

// Compares the reason first, then the behaviour of the table. The second half needs a non-empty
// choice by the seat to act, because Submit carries no seat and is judged for whoever is next.
TEST_P(SubmitRefusalTest, NamesTheRuleThatRefuses) {
  const SubmitCase& c = GetParam();
  const State state = c.position();
  const CardCollection selected(c.selected);
  EXPECT_EQ(whySubmitRefused(state, c.seat, selected), c.reason);
  if (state.getNextPlayerIndex() != c.seat || selected.size() == 0) return;
  // What the rule says is what the table does: the command is refused for a bad choice,
  // and a refused priority leaves the claim unrecorded.
  const Card card = state.getTableCard();
  // The command takes the whole combination while whySubmitRefused takes only the cards from the
  // hand: a choice of 16 and 32 on the table card 48 is submitted as 16, 32, 48.
  const engine::vesko::command::Submit submit(card, selected | CardCollection::ofCard(card));
  const bool submittable = submit.canProcess(&state);
  // This relies on the order in which SubmitRefusal declares its values. A reason that concerns
  // the choice itself must lie between NotInHand and BreaksChow, and a priority reason such as
  // ClaimedBefore outside them, or the expected answer is reversed.
  const bool choiceRefused = c.reason >= SubmitRefusal::NotInHand && c.reason <= SubmitRefusal::BreaksChow;
  EXPECT_EQ(submittable, !choiceRefused);
  if (!submittable) return;
  State next = state;
  EventVector events;
  // A claim that loses on priority is still a legal action; the third field of its event is then
  // an empty set of cards. The field is read from the first event, which must be the submit event
  // for the cast to hold.
  next.applyAction(Action::createSubmitAction(card, selected | CardCollection::ofCard(card)), events);
  const auto& reported = static_cast<const engine::core::CardSubmitEvent&>(*events.front()).get<2>();
  EXPECT_EQ(reported.size() != 0, c.reason == SubmitRefusal::None);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SubmitRefusalTest,
    ::testing::Values(
        SubmitCase{"NextSeatTakesWithAChow", chariotPlayed, 1, {16, 32}, SubmitRefusal::None},
        SubmitCase{"NothingChosen", chariotPlayed, 1, {}, SubmitRefusal::NothingSelected},
        SubmitCase{"NoCombination", chariotPlayed, 1, {65}, SubmitRefusal::NotACombination},
        SubmitCase{"ACardOfAnotherHand", chariotPlayed, 1, {16, 52}, SubmitRefusal::NotInHand},
        SubmitCase{"NotTheSeatAsked", chariotPlayed, 2, {52}, SubmitRefusal::NotAsked},
        SubmitCase{"PairFromTheSeatAcross",
                   [] {
                     // Once seat 1 passes, seat 2 is asked. Its 52 would make a pair with 48, but
                     // seat 2 does not follow seat 0 directly, and the pair would leave 66, 83 and
                     // 2 in its hand.
                     State s = chariotPlayed();
                     s.applyAction(Action::createPassAction());
                     return s;
                   },
                   2,
                   {52},
                   SubmitRefusal::OnlyNextSeatTakesOdd},
        SubmitCase{"PongFromTheLastSeatOverAChow",
                   [] {
                     // Seat 1 has a chow pending and seat 2 has passed when seat 3 is asked. 56
                     // and 60 make a pong with 48, which outranks the chow although it was claimed
                     // later.
                     State s = chariotPlayed();
                     s.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({16, 32, 48})));
                     s.applyAction(Action::createPassAction());
                     return s;
                   },
                   3,
                   {56, 60},
                   SubmitRefusal::None},
        SubmitCase{"HostTakesTheCardItDrew",
                   [] {
                     return chariotDrawnBySeat1({16, 32, 65, 82});
                   },
                   1,
                   {16, 32},
                   SubmitRefusal::None},
        SubmitCase{"PairAfterTheHostsChow",
                   [] {
                     State s = chariotDrawnBySeat1({16, 32, 65, 82});
                     // The chow of seat 1 is recorded before seat 2 is asked, and a pair does not
                     // displace it.
                     s.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({16, 32, 48})));
                     return s;
                   },
                   2,
                   {52},
                   SubmitRefusal::ClaimedBefore},
        SubmitCase{"AfterAWinningClaim",
                   [] {
                     // Using 16 and 32 leaves seat 1 with the general 96 alone, so its claim wins
                     // the game. That is why seat 2 gets WinningClaimMade here and ClaimedBefore
                     // in the case above.
                     State s = chariotDrawnBySeat1({16, 32, 96});
                     s.applyAction(Action::createSubmitAction(Card(48), CardCollection::of({16, 32, 48})));
                     return s;
                   },
                   2,
                   {52},
                   SubmitRefusal::WinningClaimMade},
        SubmitCase{"PairThatLeavesARoundingHand",
                   [] {
                     // Same seat and same pair as in PairFromTheSeatAcross, but taking 52 leaves
                     // only 99, a rounding hand. A claim that wins is not bound by the rule that
                     // odd combinations go to the next seat.
                     State s = makeState({{48, 17, 34, 1}, {16, 32, 65, 82}, {52, 99}, {56, 21, 25}}, {5, 6, 7, 40});
                     s.applyAction(Action::createPlayAction(Card(48)));
                     s.applyAction(Action::createPassAction());
                     return s;
                   },
                   2,
                   {52},
                   SubmitRefusal::None},
        SubmitCase{"ACardOfAKong",
                   [] {
                     // 17, 21, 25 and 29 are the four copies of one horse, so spending 17 on the
                     // chow would split a kong.
                     return chariot49AnsweredBy({17, 21, 25, 29, 33});
                   },
                   1,
                   {17, 33},
                   SubmitRefusal::BreaksKong},
        SubmitCase{"ACardOfAPong",
                   [] {
                     // Without 29 the horses are only three, and the same choice is refused for
                     // the pong instead.
                     return chariot49AnsweredBy({17, 21, 25, 33});
                   },
                   1,
                   {17, 33},
                   SubmitRefusal::BreaksPong},
        SubmitCase{"MoreOddCardsAfterwards",
                   [] {
                     // The hand is two pairs, 17 with 21 and 33 with 37. The chow would take one
                     // card from each and leave 21 and 37 single, so a hand without odd cards
                     // would end up with two.
                     return chariot49AnsweredBy({17, 21, 33, 37});
                   },
                   1,
                   {17, 33},
                   SubmitRefusal::AddsOddCards}),
    [](const ::testing::TestParamInfo<SubmitCase>& info) { return std::string(info.param.name); });

// One hand for seat 0 with a selection and the reason expected; the seat is separate so that a
// seat that is not to play can be asked about too.
struct PlayCase {
  const char* name;
  Cards hand;
  unsigned seat;
  Cards selected;
  PlayRefusal reason;
};

class PlayRefusalTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayRefusalTest, NamesTheRuleThatRefuses) {
  const PlayCase& c = GetParam();
  // Seat 0 starts empty and receives the hand of the case afterwards. The other seats hold fixed
  // cards, among them 67 for seat 2, so NotTheSeatToPlay fails on the turn and not on a missing
  // card.
  State state = makeState({{}, {66, 83}, {67, 86}, {2, 3}}, {5, 6, 7, 40});
  state.setPlayerCards(0, CardCollection(c.hand));
  const CardCollection selected(c.selected);
  EXPECT_EQ(whyPlayRefused(state, c.seat, selected), c.reason);
  // Play holds a single card and no seat, so the command can be compared only for a one-card
  // choice of seat 0, the seat to play.
  if (selected.size() == 1 && c.seat == 0) {
    EXPECT_EQ(engine::vesko::command::Play(selected[0]).canProcess(&state), c.reason == PlayRefusal::None);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, PlayRefusalTest,
    ::testing::Values(PlayCase{"AnOddCard", {17, 34, 96}, 0, {34}, PlayRefusal::None},
                      PlayCase{"AGeneral", {17, 34, 96}, 0, {96}, PlayRefusal::General},
                      PlayCase{"TwoCards", {17, 34, 96}, 0, {17, 34}, PlayRefusal::SeveralSelected},
                      PlayCase{"NothingChosen", {17, 34, 96}, 0, {}, PlayRefusal::NothingSelected},
                      PlayCase{"ACardOfAKong", {17, 21, 25, 29, 34}, 0, {21}, PlayRefusal::PartOfKong},
                      PlayCase{"NotInTheHand", {17, 34}, 0, {18}, PlayRefusal::NotInHand},
                      PlayCase{"NotTheSeatToPlay", {17, 34}, 2, {67}, PlayRefusal::NotAsked}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// Over whole random games: every combination a seat could offer for the table card, and
// every card it could play, gets None exactly when the table would take it.
TEST(MoveOfferAgreementTest, ReasonsAgreeWithTheCommandsAndTheClaimPriority) {
  // Counts of the three kinds of answer met on the walk, checked at the end so that the test
  // cannot pass without having compared them.
  int offered = 0, refusedByPriority = 0, refusedChoices = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    State state = StateBuilder(seed).build();
    // Deal and moves both follow from the seed, so a failure can be repeated from the seed and
    // move it prints.
    engine::vesko::seedRandomActionGenerator(seed);
    for (int move = 0; move < 400 && !state.isOver(); ++move) {
      const unsigned seat = state.getNextPlayerIndex();
      const Card card = state.getTableCard();
      const CardCollection hand = state.getPlayerState(seat).getCardCollection();
      // With a card on the table and the round still open the seat is asked to answer; otherwise
      // the cards of its hand are tried as plays. When neither answering nor playing is due, both
      // sides must say no.
      if (card != Card::none() && !state.isNewRound()) {
        for (const CardCollection& combination : findAllCombinations(hand, card)) {
          // Combinations lying wholly in the hand do not take the table card and are no claims.
          if (!combination.contain(card)) continue;
          const CardCollection subset = combination.differentiate(card);
          const SubmitRefusal reason = whySubmitRefused(state, seat, subset);
          const bool submittable = engine::vesko::command::Submit(card, combination).canProcess(&state);
          ASSERT_EQ(submittable, reason < SubmitRefusal::NotInHand || reason > SubmitRefusal::BreaksChow)
              << "seed " << seed << " move " << move;
          if (!submittable) {
            ++refusedChoices;
            continue;
          }
          // The claim is tried on a copy, so the walk goes on from the untouched position.
          State next = state;
          EventVector events;
          next.applyAction(Action::createSubmitAction(card, combination), events);
          // A drawn general over a rounding hand ends the game at once, with no submission.
          if (events.front()->getId() != engine::core::event_id::CardSubmit) continue;
          const auto& reported = static_cast<const engine::core::CardSubmitEvent&>(*events.front()).get<2>();
          ASSERT_EQ(reported.size() != 0, reason == SubmitRefusal::None) << "seed " << seed << " move " << move;
          ++(reason == SubmitRefusal::None ? offered : refusedByPriority);
        }
      } else {
        for (const Card& c : engine::getCards<32>(hand)) {
          const bool playable = engine::vesko::command::Play(c).canProcess(&state);
          ASSERT_EQ(whyPlayRefused(state, seat, CardCollection::ofCard(c)) == PlayRefusal::None, playable);
        }
      }
      // The walk moves on by a random legal action, whatever the comparisons above tried.
      state.applyRandomAction();
    }
  }
  // The walk reaches each kind of answer.
  EXPECT_GT(offered, 0);
  EXPECT_GT(refusedByPriority, 0);
  EXPECT_GT(refusedChoices, 0);
}

}  // namespace
