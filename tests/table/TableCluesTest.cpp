// What the table tells the person, on the shipped scene: the reason a chosen move is
// refused is the rules' own answer (a table of selections in hand-made positions,
// resumed the way a saved game is), the seat to act is marked and a computer seat shows
// that it is thinking exactly while its search runs (a journaling listener after every
// seat), the person's own draw is announced, a trace keeps the last cards, and an undone
// claim takes its bubble with it.

#include <gtest/gtest.h>

#include <functional>

#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.h"
#include "Classes/interfaces/game-scene/nodes/TableTexts.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/StateListenerList.h"
#include "engine/vesko/MoveOffers.h"
#include "engine/vesko/StateEvents.h"
#include "tests/support/Cards.h"
#include "tests/support/Positions.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;
namespace ev = engine::core;
using engine::vesko::Action;
using engine::vesko::Card;
using engine::vesko::CardCollection;
using engine::vesko::State;

// Seat 0 answers the chariot 48 that seat 3 played: the seat after the host.
State answerAsNextSeat() {
  State s = vesko_test::makeState({{16, 32, 52, 17, 21, 25, 29, 65, 96, 2}, {66, 83, 3}, {67, 86, 8}, {48, 18, 35}},
                                  {5, 6, 7, 9, 10, 11, 12, 13, 40, 41}, 3);
  s.applyAction(Action::createPlayAction(Card(48)));
  return s;
}
// Seat 0 answers the chariot 48 that seat 2 played, after seat 3 passed: across the table.
State answerAcrossTheTable() {
  State s = vesko_test::makeState({{16, 32, 52, 56, 65, 2}, {66, 83, 3}, {48, 18, 35}, {67, 86, 8}},
                                  {5, 6, 7, 9, 10, 11, 12, 13, 40, 41}, 2);
  s.applyAction(Action::createPlayAction(Card(48)));
  s.applyAction(Action::createPassAction());
  return s;
}
// Seat 0 to play, holding a general and a Kong of one colour.
State playTurn() {
  return vesko_test::makeState({{17, 21, 25, 29, 34, 96, 2}, {66, 83, 3}, {67, 86, 8}, {18, 35, 50}},
                               {5, 6, 7, 9, 10, 11, 12, 13, 40, 41}, 0);
}

struct SelectionCase {
  const char* name;
  State (*position)();
  vesko_test::Cards selected;
  bool submitTurn;
};

class RefusalShown : public TableFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(RefusalShown, TheSeatShowsTheRulesReasonAndOffersTheButtonOnlyWithoutOne) {
  const SelectionCase& c = GetParam();
  vesko::table::saveGame(c.position());
  ASSERT_NE(openTable(true), nullptr);
  platform::ui::Button* button = c.submitTurn ? user()->getSubmitButton() : user()->getPlayButton();
  ASSERT_TRUE(runUntil([&] { return button->isVisible() && !scene_->isHoldingBack(); }));
  runFor(1.2f);  // the resumed hand has been sorted and has stopped moving
  const CardCollection selected(c.selected);
  for (vesko::CardSprite* sprite : user()->getHoldingCollection()->getCardSprites()) {
    if (!selected.contain(*sprite->getCard())) continue;
    tap(game::ScriptedUser::tapPointOf(user(), sprite));
    runFor(0.3f);
  }
  runFor(0.2f);
  CardCollection chosen;
  for (const Card& card : user()->getSelectedCards()) chosen.insert(card);
  ASSERT_EQ(chosen, selected) << "every chosen card was tapped";
  const char* expected = c.submitTurn ? vesko::refusalTextKey(engine::vesko::whySubmitRefused(*state(), 0, selected))
                                      : vesko::refusalTextKey(engine::vesko::whyPlayRefused(*state(), 0, selected));
  const bool offered =
      c.submitTurn ? engine::vesko::whySubmitRefused(*state(), 0, selected) == engine::vesko::SubmitRefusal::None
                   : engine::vesko::whyPlayRefused(*state(), 0, selected) == engine::vesko::PlayRefusal::None;
  EXPECT_EQ(button->isEnabled(), offered);
  EXPECT_EQ(user()->getReasonLabel()->isVisible(), expected != nullptr);
  if (expected) {
    EXPECT_EQ(user()->getReasonLabel()->getKey(), expected);
    // The words of the string table, not the key.
    EXPECT_NE(user()->getReasonLabel()->getString(), expected);
  }
  // Pressing the button sends the move exactly when it is offered.
  const State* before = state();
  tap(game::ScriptedUser::centreOf(button));
  runFor(0.1f);
  EXPECT_EQ(state() != before, offered);
}

INSTANTIATE_TEST_SUITE_P(Selections, RefusalShown,
                         ::testing::Values(SelectionCase{"ChowAsTheNextSeat", answerAsNextSeat, {16, 32}, true},
                                           SelectionCase{"PairAsTheNextSeat", answerAsNextSeat, {52}, true},
                                           SelectionCase{"NoCombination", answerAsNextSeat, {65}, true},
                                           SelectionCase{"ACardOfAKong", answerAsNextSeat, {17}, true},
                                           SelectionCase{"PairAcrossTheTable", answerAcrossTheTable, {52}, true},
                                           SelectionCase{"ChowAcrossTheTable", answerAcrossTheTable, {16, 32}, true},
                                           SelectionCase{"PongAcrossTheTable", answerAcrossTheTable, {52, 56}, true},
                                           SelectionCase{"PlayAnOddCard", playTurn, {34}, false},
                                           SelectionCase{"PlayAGeneral", playTurn, {96}, false},
                                           SelectionCase{"PlayACardOfAKong", playTurn, {21}, false}),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                           return std::string(info.param.name);
                         });

// Listens after every seat and notes, at each event, what the table shows.
class Journal {
 public:
  explicit Journal(TableFixture* fixture, std::function<vesko::CardPlayer*(unsigned)> seat,
                   std::function<vesko::UserPlayer*()> user)
      : seat_(std::move(seat)), user_(std::move(user)) {
    const int last = ev::ListenerPriority::Last;
    auto turn = [this](unsigned next) {
      ++turns;
      for (unsigned s = 0; s < 4; ++s)
        if (seat_(s)->isTurnMarkerShown() != (s == next)) ++wrongMarkers;
      if (next != 0) {
        auto* ai = dynamic_cast<vesko::AiPlayer*>(seat_(next));
        thinkingAsked += ai && ai->isThinkingShown();
      }
    };
    list_.addListener<ev::NextTurnPlayListener>([turn](unsigned next, unsigned, const CardCollection&) { turn(next); },
                                                last);
    list_.addListener<ev::NextTurnSubmitOrPassListener>(
        [turn](unsigned next, unsigned, const Card&, const CardCollection&, const CardCollection&) { turn(next); },
        last);
    list_.addListener<ev::CardPlayedListener>(
        [this](unsigned seat, unsigned, const Card&, const CardCollection&) {
          if (auto* ai = dynamic_cast<vesko::AiPlayer*>(seat_(seat))) thinkingAfterMove += ai->isThinkingShown();
        },
        last);
    list_.addListener<ev::CardDrawnListener>(
        [this](unsigned seat, unsigned, const Card& card, const ev::DeckVector&) {
          if (seat != 0) return;
          ++ownDraws;
          auto* notice = user_()->getDrawNotice();
          if (notice->isVisible() && notice->getKey() == vesko::text_key::kTableYouDrew &&
              notice->getArguments() == std::vector<std::string>{vesko::pieceName(card)})
            ++drawsAnnounced;
        },
        last);
    (void)fixture;
  }
  int turns = 0, wrongMarkers = 0, thinkingAsked = 0, thinkingAfterMove = 0, ownDraws = 0, drawsAnnounced = 0;

 private:
  std::function<vesko::CardPlayer*(unsigned)> seat_;
  std::function<vesko::UserPlayer*()> user_;
  ev::StateListenerList list_;
};

class Clues : public TableFixture {};

TEST_F(Clues, TheSeatToActIsMarkedThinkingLastsWhileTheSearchRunsAndTheUsersDrawIsAnnounced) {
  vesko::table::setDifficulty(0);
  nextSeed_ = 5;
  ASSERT_NE(openTable(), nullptr);
  Journal journal(
      this, [this](unsigned s) { return table()->getPlayer(s); }, [this] { return user(); });
  game::ScriptedUser person([this](Vec2 p) { tap(p); });
  person.setClaims(false);  // passes keep the game long, with many draws of the person's own
  auto* played = table()->getPlayedCollection();
  std::size_t longestTrace = 0;
  ASSERT_TRUE(runUntil(
      [&] {
        person.act(user());
        longestTrace = std::max(longestTrace, played->getTrace().size());
        return journal.turns > 60 && journal.ownDraws > 0;
      },
      400000, 1.0f / 30));
  EXPECT_EQ(journal.wrongMarkers, 0);
  // Every computer turn shows "thinking" from its announcement; no move arrives with it still up.
  EXPECT_GT(journal.thinkingAsked, 0);
  EXPECT_EQ(journal.thinkingAfterMove, 0);
  EXPECT_EQ(journal.drawsAnnounced, journal.ownDraws);
  EXPECT_EQ(longestTrace, vesko::PlayedCollection::kTraceLength);
  // The announcement goes away by itself.
  runFor(vesko::UserPlayer::kDrawNoticeSeconds + 0.1f, 1.0f / 30);
  if (!state()->getDrawnCollection().empty() && state()->getLastPlayerIndex() != 0) {
    EXPECT_FALSE(user()->getDrawNotice()->isVisible());
  }
}

TEST_F(Clues, AnUndoneClaimTakesItsBubbleWithIt) {
  // Seat 1 claims the chariot with a chow (its bubble shows), then the claim is undone.
  State position = vesko_test::makeState({{48, 17, 34, 1, 2}, {16, 32, 65, 82}, {66, 83, 3}, {67, 86, 8}},
                                         {5, 6, 7, 9, 10, 11, 12, 13, 40, 41}, 0);
  position.applyAction(Action::createPlayAction(Card(48)));
  vesko::table::saveGame(position);
  ASSERT_NE(openTable(true), nullptr);
  ASSERT_TRUE(
      runUntil([this] { return table()->getPlayer(1)->getCombineTypeSprite()->isVisible(); }, 20000, 1.0f / 30));
  controller()->pause();
  runFor(1);
  ASSERT_GE(state()->getCapturedData().first, 0);
  while (state()->getCapturedData().first >= 0 && controller()->canUndo()) {
    controller()->undo();
    controller()->refresh();
  }
  runFor(0.2f);
  EXPECT_FALSE(table()->getPlayer(1)->getCombineTypeSprite()->isVisible());
}

}  // namespace
}  // namespace vesko_test
