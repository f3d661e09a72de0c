// Claims between seats over one cycle, winning submissions and the settlement of a game.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "ConformanceSupport.h"
#include "tests/support/Positions.h"
#include "engine/vesko/State.h"
#include "engine/vesko/StateEvents.h"

namespace {

using namespace vesko_test;
using namespace engine::vesko;
using engine::core::EventVector;
namespace id = engine::core::event_id;

// Marks the absence of a seat, both as a case's expected winner and as the claimant in
// getCapturedData(). It is signed, so seats are cast before they are compared with it or used as
// an index.
constexpr int NoSeat = -1;

// A deal in progress: the hands by seat, a deck of ten cards with `top` on top, `first` to act.
State makeTable(const std::array<Cards, 4>& hands, unsigned first, std::uint32_t top = 40) {
  State state;
  for (unsigned seat = 0; seat < 4; ++seat) {
    state.setPlayerCards(seat, hands[seat]);
  }
  // The last card of the list is the top of the deck. Tests that draw pass the same card here and
  // to createDrawAction().
  state.setDeckCollection(vesko_test::deckOf({4, 5, 6, 7, 8, 9, 10, 11, 12, top}));
  state.setNextPlayerIndex(first);
  // Host and next player start out equal, the position from which a seat plays or draws. A test
  // that needs another host sets it afterwards, as the settlement test does.
  state.setHostPlayerIndex(first);
  return state;
}

// Walks the events from the back, so the most recent one of the type wins; null when there is
// none. The result still belongs to the vector's element, so use it before the vector is cleared.
template <class Event>
const Event* findLast(const EventVector& events) {
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if (const auto* event = dynamic_cast<const Event*>(it->get())) {
      return event;
    }
  }
  return nullptr;
}

using vesko_test::ids;

// One answer to the table card; a Pass when `submission` is empty.
struct Step {
  // The whole combination including the table card, for example {16, 32, 48} when 48 lies on the
  // table.
  Cards submission;
  // What the submit event carries as its combination: the submitted cards when the claim is
  // accepted, empty when it is refused. It is not compared for a Pass.
  Cards reported;
  // The claim that stands after this answer, which may belong to an earlier seat: a refused pair
  // or a Pass repeats the values of the step before.
  int claimSeat;
  CaptureType claimType;
};

// One cycle around a single table card. A played card needs three steps, one for each seat but the
// host; a drawn card needs four, since the host answers too.
struct CycleCase {
  const char* rule;
  // The host's hand contains the card when it is played and must not contain it when it is drawn.
  std::array<Cards, 4> hands;
  unsigned host;
  std::uint32_t card;
  bool drawn;  // the host draws the card (and answers first) instead of playing it
  std::vector<Step> steps;
  // The claimant's seat, or the seat after the host when nobody holds a claim: host 3 without a
  // claim gives (3 + 1) % 4 = 0.
  unsigned nextPlayer;  // after the cycle
  bool winning;
  int winner;  // the seat that wins by the capture that follows, or NoSeat
};

class CycleConformance : public ::testing::TestWithParam<CycleCase> {};

// Plays or draws the card, feeds the answers in turn order while checking the standing claim after
// each, and then lets the claimant capture. A case without a claim ends after the checks on the
// closed cycle.
TEST_P(CycleConformance, ClaimsFollowTheSeatPriorities) {
  const CycleCase& c = GetParam();
  State state = makeTable(c.hands, c.host, c.card);
  EventVector events;
  if (c.drawn) {
    state.applyAction(Action::createDrawAction(Card(c.card)), events);
  } else {
    state.applyAction(Action::createPlayAction(Card(c.card)), events);
  }
  ASSERT_EQ(state.getTableCard(), Card(c.card));
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    // Read before the action is applied, because applying it hands the turn to another seat and
    // the event must name the one that submitted.
    const unsigned seat = state.getNextPlayerIndex();
    // Without this, findLast() could return the submit event of an earlier step and hide that the
    // current one produced none.
    events.clear();
    if (CardCollection(step.submission).empty()) {
      state.applyAction(Action::createPassAction(), events);
    } else {
      state.applyAction(Action::createSubmitAction(Card(c.card), step.submission), events);
      const auto* submitted = findLast<engine::core::CardSubmitEvent>(events);
      ASSERT_NE(submitted, nullptr) << c.rule << " step " << i;
      EXPECT_EQ(submitted->get<0>(), seat) << c.rule << " step " << i;
      EXPECT_EQ(submitted->get<2>(), CardCollection(step.reported))
          << c.rule << " step " << i << ": reported " << engine::getDescription(submitted->get<2>());
    }
    // Compared after passes and refused submissions as well, which shows that they leave an
    // earlier claim untouched.
    EXPECT_EQ(state.getCapturedData(), (CapturedData{step.claimSeat, step.claimType})) << c.rule << " step " << i;
  }
  EXPECT_TRUE(state.isNewRound()) << c.rule << ": the cycle should have ended";
  EXPECT_EQ(state.getNextPlayerIndex(), c.nextPlayer) << c.rule;
  EXPECT_EQ(state.isWinning(), c.winning) << c.rule;
  if (c.winner != NoSeat) {
    // A winning claim is only settled by the capture itself, so the game is still running here and
    // Capture has to be the sole action on offer.
    const std::vector<Action> actions = state.getActions();
    ASSERT_EQ(actions.size(), 1u) << c.rule;
    ASSERT_EQ(actions.front().getType(), Action::Type::Capture) << c.rule;
    state.applyAction(actions.front());
    EXPECT_TRUE(state.isOver()) << c.rule;
    for (unsigned seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(state.getPlayerState(seat).getRanking(),
                static_cast<int>(seat) == c.winner ? PlayerRanking::Win : PlayerRanking::Lose)
          << c.rule << " seat " << seat;
    }
    EXPECT_FALSE(state.isWinning()) << c.rule;
  } else if (state.getCapturedData().first != NoSeat) {
    // the claimant captures: the claim is used up and the capturer must play
    const unsigned claimant = static_cast<unsigned>(state.getCapturedData().first);
    // Fetched before the capture, which resets the claim; the hand comparison further down still
    // needs these cards.
    const CardCollection combination = state.getCapturedCombination();
    ASSERT_EQ(state.getActions(), std::vector<Action>{Action::createCaptureAction(Card(c.card), combination)})
        << c.rule;
    state.applyAction(state.getActions().front());
    EXPECT_EQ(state.getCapturedData(), (CapturedData{NoSeat, CaptureType::None})) << c.rule;
    EXPECT_EQ(state.getHostPlayerIndex(), claimant) << c.rule;
    EXPECT_EQ(state.getTableCard(), Card::none()) << c.rule;
    // The combination includes the table card, which was never in the hand, so subtracting it has
    // no effect there: {16, 32, 65, 82} minus {16, 32, 48} leaves {65, 82}.
    EXPECT_EQ(state.getPlayerState(claimant).getCardCollection(), CardCollection(c.hands[claimant]) - combination)
        << c.rule;
    EXPECT_FALSE(state.isOver()) << c.rule;
    const std::vector<Action> plays = state.getActions();
    ASSERT_FALSE(plays.empty()) << c.rule;
    for (const Action& play : plays) {
      EXPECT_EQ(play.getType(), Action::Type::Play) << c.rule;
    }
  }
}

const Cards pass{};

// Cards that differ by 4 within a block of sixteen are copies of one piece, so 48, 52, 56 and 60
// match, while 16, 32 and 48 form a chow. Pairs and chows are Odd claims, pongs are Round. Strays
// such as 65 and 82 keep a hand from rounding, so its claim does not win. The hand {52, 16, 20}
// does win with the pair {48, 52}, because the pair {16, 20} is all that remains. Changing a
// single card can therefore move a case from one rule to another.
INSTANTIATE_TEST_SUITE_P(
    Priorities, CycleConformance,
    ::testing::Values(
        // host 3: the seat after it is seat 0, the two others seats 1 and 2
        CycleCase{"wrap-around: seat 0 follows host 3 and may take with a chow",
                  {Cards{16, 32, 65, 82}, Cards{52, 66, 83}, Cards{67, 86}, Cards{48, 17, 34}},
                  3,
                  48,
                  false,
                  {Step{{16, 32, 48}, {16, 32, 48}, 0, CaptureType::Odd}, Step{{48, 52}, {}, 0, CaptureType::Odd},
                   Step{pass, {}, 0, CaptureType::Odd}},
                  0,
                  false,
                  NoSeat},
        CycleCase{"a pong from two seats away, then a late pair is refused",
                  {Cards{18, 35}, Cards{52, 56, 66, 83}, Cards{60, 67, 86}, Cards{48, 17, 34}},
                  3,
                  48,
                  false,
                  {Step{pass, {}, -1, CaptureType::None}, Step{{48, 52, 56}, {48, 52, 56}, 1, CaptureType::Round},
                   Step{{48, 60}, {}, 1, CaptureType::Round}},
                  1,
                  false,
                  NoSeat},
        CycleCase{"the last seat's pong replaces the odd claim",
                  {Cards{16, 32, 65, 82}, Cards{66, 83}, Cards{52, 56, 67, 86}, Cards{48, 17, 34}},
                  3,
                  48,
                  false,
                  {Step{{16, 32, 48}, {16, 32, 48}, 0, CaptureType::Odd}, Step{pass, {}, 0, CaptureType::Odd},
                   Step{{48, 52, 56}, {48, 52, 56}, 2, CaptureType::Round}},
                  2,
                  false,
                  NoSeat},
        CycleCase{"odd claims of the far seats are refused: the seat after the host draws",
                  {Cards{18, 35}, Cards{52, 66, 83}, Cards{56, 67, 86}, Cards{48, 17, 34}},
                  3,
                  48,
                  false,
                  {Step{pass, {}, -1, CaptureType::None}, Step{{48, 52}, {}, -1, CaptureType::None},
                   Step{{48, 56}, {}, -1, CaptureType::None}},
                  0,
                  false,
                  NoSeat},
        // a drawn card: the drawer answers first and may claim with an odd combination
        CycleCase{"drawn: the drawer's chow holds against the next seat's pair, not against a pong",
                  {Cards{18, 35}, Cards{16, 32, 65, 82}, Cards{60, 67, 86}, Cards{52, 56, 66, 83}},
                  1,
                  48,
                  true,
                  {Step{{16, 32, 48}, {16, 32, 48}, 1, CaptureType::Odd}, Step{{48, 60}, {}, 1, CaptureType::Odd},
                   Step{{48, 52, 56}, {48, 52, 56}, 3, CaptureType::Round}, Step{pass, {}, 3, CaptureType::Round}},
                  3,
                  false,
                  NoSeat},
        CycleCase{"drawn: the next seat's pong replaces the drawer's chow",
                  {Cards{18, 35}, Cards{16, 32, 65, 82}, Cards{52, 56, 66, 83}, Cards{60, 67, 86}},
                  1,
                  48,
                  true,
                  {Step{{16, 32, 48}, {16, 32, 48}, 1, CaptureType::Odd},
                   Step{{48, 52, 56}, {48, 52, 56}, 2, CaptureType::Round}, Step{{48, 60}, {}, 2, CaptureType::Round},
                   Step{pass, {}, 2, CaptureType::Round}},
                  2,
                  false,
                  NoSeat},
        // a submission that leaves a rounding hand wins whatever the seat; later ones are void
        CycleCase{"a far seat's winning pair; the next winning pair is ignored",
                  {Cards{48, 17, 34}, Cards{66, 83}, Cards{52, 16, 20}, Cards{56, 65, 69}},
                  0,
                  48,
                  false,
                  {Step{pass, {}, -1, CaptureType::None}, Step{{48, 52}, {48, 52}, 2, CaptureType::Odd},
                   Step{{48, 56}, {}, 2, CaptureType::Odd}},
                  2,
                  true,
                  2},
        CycleCase{"a winning pair replaces a pong claim",
                  {Cards{48, 17, 34}, Cards{52, 56, 66, 83}, Cards{60, 16, 20}, Cards{67, 86}},
                  0,
                  48,
                  false,
                  {Step{{48, 52, 56}, {48, 52, 56}, 1, CaptureType::Round},
                   Step{{48, 60}, {48, 60}, 2, CaptureType::Odd}, Step{pass, {}, 2, CaptureType::Odd}},
                  2,
                  true,
                  2},
        CycleCase{"drawn: the drawer's winning pair voids a later pong",
                  {Cards{18, 35}, Cards{52, 16, 20}, Cards{56, 60, 66, 83}, Cards{67, 86}},
                  1,
                  48,
                  true,
                  {Step{{48, 52}, {48, 52}, 1, CaptureType::Odd}, Step{{48, 56, 60}, {}, 1, CaptureType::Odd},
                   Step{pass, {}, 1, CaptureType::Odd}, Step{pass, {}, 1, CaptureType::Odd}},
                  1,
                  true,
                  1}));

// Input for a direct call of finishByRoundingCollection(); `kong` doubles the stake from 1 to 2.
struct SettlementCase {
  unsigned winner;
  bool kong;
};

class SettlementConformance : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(SettlementConformance, FinishedEventsThenThreeStakesAgainstOne) {
  const auto [winner, kong] = GetParam();
  State state = makeTable({Cards{96, 17}, Cards{97, 98, 18, 33}, Cards{}, Cards{16, 20, 99}}, 1);
  // seat 1 captures {18, 22} first, so that its captured combinations are not empty
  state.applyAction(Action::createCaptureAction(Card(22), CardCollection::of({18, 22})));
  // The capture leaves seat 1 with {97, 98, 33}. The odd card 33 keeps the hand from rounding, so
  // the game is still open for the settlement below.
  ASSERT_FALSE(state.isOver());
  // Seat 2 differs from the capturing seat 1, so the 2 expected in the second field of the
  // finished and points events cannot stem from that capture.
  state.setHostPlayerIndex(2);
  EventVector events;
  state.finishByRoundingCollection(events, winner, kong);

  // The order is part of the contract: the indexing below relies on four finished events at 0 to 3
  // and four points events at 4 to 7. The assertion stops the test before a shorter list is
  // indexed.
  ASSERT_EQ(ids(events),
            (std::vector<unsigned>{id::Finished, id::Finished, id::Finished, id::Finished, id::PointsChanged,
                                   id::PointsChanged, id::PointsChanged, id::PointsChanged, id::GameOver}));
  const unsigned handPoints[] = {1, 2, 0, 1};  // the generals left in each hand
  for (unsigned seat = 0; seat < 4; ++seat) {
    // Casting to a reference throws on a wrong event type, so the test fails there instead of
    // reading through a null pointer.
    const auto& finished = dynamic_cast<const engine::core::FinishedEvent&>(*events[seat]);
    EXPECT_EQ(finished.get<0>(), seat);
    EXPECT_EQ(finished.get<1>(), 2u);
    EXPECT_EQ(finished.get<2>(), seat == winner ? PlayerRanking::Win : PlayerRanking::Lose);
    EXPECT_EQ(finished.get<3>(), handPoints[seat]);
    EXPECT_EQ(finished.get<4>(), state.getPlayerState(seat).getCardCollection());
    EXPECT_EQ(toVector(finished.get<5>()), toVector(state.getPlayerState(seat).getVeskoCollection()));
  }
  // The loop compares the event with the state, which would also agree if both had lost the
  // capture. This check fixes the actual content.
  EXPECT_EQ(toVector(dynamic_cast<const engine::core::FinishedEvent&>(*events[1]).get<5>()),
            std::vector<CardCollection>{CardCollection::of({18, 22})});
  const float stake = kong ? 2.0f : 1.0f;
  for (unsigned i = 0; i < 4; ++i) {
    const auto& change = dynamic_cast<const engine::core::PointsChangedEvent&>(*events[4 + i]);
    // Points events start with the winner and go round the table, unlike the finished events,
    // which run from seat 0. Winner 3 gives the order 3, 0, 1, 2.
    EXPECT_EQ(change.get<0>(), (winner + i) % 4);
    EXPECT_EQ(change.get<1>(), 2u);
    // The changes add up to zero: with a kong the winner gets 6 and the three others lose 2 each,
    // otherwise it is 3 against 1 each.
    EXPECT_EQ(change.get<2>(), i == 0 ? 3.0f * stake : -stake);
  }
  EXPECT_EQ(state.getNextPlayerIndex(), State::NoPlayer);
  EXPECT_TRUE(state.isOver());
  EXPECT_TRUE(state.getActions().empty());
}

// Seat 3 wins both with and without a kong, so the two stakes are compared for the same winner.
INSTANTIATE_TEST_SUITE_P(Winners, SettlementConformance,
                         ::testing::Values(SettlementCase{0, false}, SettlementCase{1, true}, SettlementCase{2, false},
                                           SettlementCase{3, true}, SettlementCase{3, false}));

TEST(SettlementConformance, TheDeckLimitIsATieWithoutPoints) {
  State state = makeTable({Cards{96, 17}, Cards{97, 98, 18}, Cards{}, Cards{16, 20, 99}}, 0);
  EventVector events;
  state.finishByReachedLimitCards(events);
  // No points events appear between the finished events and the end of the game, so a tie has five
  // events where a win has nine.
  ASSERT_EQ(ids(events), (std::vector<unsigned>{id::Finished, id::Finished, id::Finished, id::Finished, id::GameOver}));
  const unsigned handPoints[] = {1, 2, 0, 1};
  for (unsigned seat = 0; seat < 4; ++seat) {
    const auto& finished = dynamic_cast<const engine::core::FinishedEvent&>(*events[seat]);
    EXPECT_EQ(finished.get<0>(), seat);
    EXPECT_EQ(finished.get<2>(), PlayerRanking::Tie);
    EXPECT_EQ(finished.get<3>(), handPoints[seat]);
  }
  EXPECT_EQ(state.getNextPlayerIndex(), State::NoPlayer);
}

TEST(SettlementConformance, AFourCardCaptureOtherThanAKongIsNotDoubled) {
  // seat 1 holds {1, 2, 3, 6, 10}: the Pong {2, 6, 10} leaves 1 and 3 odd. Taking the
  // soldier 0 as the Quad Chot {0, 1, 2, 3} leaves the Pair {6, 10}: a win, by a capture
  // of four cards that is not a Kong.
  State state = makeTable({Cards{0, 17, 34}, Cards{1, 2, 3, 6, 10}, Cards{66, 83}, Cards{67, 86}}, 0);
  // Makes sure that the win comes from the capture and not from a hand that was already rounding.
  ASSERT_FALSE(isRoundingCollection(state.getPlayerState(1).getCardCollection()));
  state.applyAction(Action::createPlayAction(Card(0)));
  state.applyAction(Action::createSubmitAction(Card(0), CardCollection::of({0, 1, 2, 3})));
  EXPECT_TRUE(state.isWinning());
  // Seats 2 and 3 still have to answer: even a winning claim is captured only once the cycle has
  // come back to the claimant.
  state.applyAction(Action::createPassAction());
  state.applyAction(Action::createPassAction());
  ASSERT_EQ(state.getNextPlayerIndex(), 1u);
  EventVector events;
  state.applyAction(Action::createCaptureAction(Card(0), CardCollection::of({0, 1, 2, 3})), events);
  // One event precedes the four finished events here, so the winner's change sits at 5 and not at
  // 4 as in a direct settlement. at() throws if the list is shorter.
  const auto* winnerChange = dynamic_cast<const engine::core::PointsChangedEvent*>(events.at(5).get());
  ASSERT_NE(winnerChange, nullptr);
  EXPECT_EQ(winnerChange->get<0>(), 1u);
  // Three single stakes; a doubled stake would give 6.
  EXPECT_EQ(winnerChange->get<2>(), 3.0f);
  EXPECT_EQ(state.getPlayerState(1).getRanking(), PlayerRanking::Win);
}

TEST(DrawnGeneralConformance, ASubmissionOnADrawnGeneralWinsForARoundingHand) {
  // seat 1 draws the general 99 and passes; seat 2's hand {16, 20} is rounding
  State state = makeTable({Cards{17, 34}, Cards{18, 35}, Cards{16, 20}, Cards{67, 86}}, 1, 99);
  state.applyAction(Action::createDrawAction(Card(99)));
  state.applyAction(Action::createPassAction());
  ASSERT_EQ(state.getNextPlayerIndex(), 2u);
  EventVector events;
  state.applyAction(Action::createSubmitAction(Card(99), CardCollection::of({99, 16})), events);
  // The game ends within the submission itself: the list begins with the finished events, with no
  // submit event ahead of them and no capture needed afterwards.
  EXPECT_EQ(ids(events),
            (std::vector<unsigned>{id::Finished, id::Finished, id::Finished, id::Finished, id::PointsChanged,
                                   id::PointsChanged, id::PointsChanged, id::PointsChanged, id::GameOver}));
  EXPECT_EQ(state.getPlayerState(2).getRanking(), PlayerRanking::Win);
  EXPECT_EQ(dynamic_cast<const engine::core::PointsChangedEvent&>(*events[4]).get<2>(), 3.0f);
}

TEST(DrawnGeneralConformance, APlayedGeneralDoesNotCompleteARoundingHand) {
  // only a drawn general ends the game at a pass; seat 1's rounding hand just passes
  State state = makeTable({Cards{99, 17, 34}, Cards{16, 20}, Cards{66, 83}, Cards{67, 86}}, 0);
  state.applyAction(Action::createPlayAction(Card(99)));
  EventVector events;
  state.applyAction(Action::createPassAction(), events);
  // The single event shows that the pass was an ordinary one; a finished game would add its own
  // events to the list.
  EXPECT_EQ(ids(events), std::vector<unsigned>{id::CardPassed});
  EXPECT_FALSE(state.isOver());
  EXPECT_TRUE(state.isPassed(1));
}

TEST(DrawnGeneralConformance, TheDrawerWinsAtTheDrawWithoutDoubling) {
  State state = makeTable({Cards{17, 34}, Cards{16, 20, 96, 100, 104}, Cards{66, 83}, Cards{67, 86}}, 1, 108);
  EventVector events;
  state.applyAction(Action::createDrawAction(Card(108)), events);
  // One draw, four finished events, four points events and the end of the game make ten. The draw
  // shifts the winner's change to index 5 and the next seat's to 6.
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(events.front()->getId(), id::CardDrawn);
  // three generals and the fourth on the table: still the single stake
  EXPECT_EQ(dynamic_cast<const engine::core::PointsChangedEvent&>(*events[5]).get<2>(), 3.0f);
  EXPECT_EQ(dynamic_cast<const engine::core::PointsChangedEvent&>(*events[6]).get<2>(), -1.0f);
  EXPECT_EQ(state.getPlayerState(1).getRanking(), PlayerRanking::Win);
}

}  // namespace
