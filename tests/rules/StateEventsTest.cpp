/*
 * Pins down the event catalogue and two event payloads that listeners depend on. Ids and names are
 * checked against one ordered table, a refresh is sent through a dispatcher to a registered
 * listener, and the new-game announcement is compared with the state that produced it.
 */
#include <gtest/gtest.h>

#include "engine/core/EventDispatcher.h"
#include "engine/core/StateListenerList.h"
#include "engine/vesko/State.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/StateEvents.h"

namespace {

using namespace engine::core;
using engine::vesko::State;

TEST(StateEventsTest, IdsAndNamesFollowTheCatalogue) {
  const std::pair<unsigned, const char*> expected[] = {
      {NewGameEvent::EventId, "NewGameEvent"},
      {NextTurnPlayEvent::EventId, "NextTurnPlayEvent"},
      {NextTurnDrawEvent::EventId, "NextTurnDrawEvent"},
      {NextTurnSubmitOrPassEvent::EventId, "NextTurnSubmitOrPassEvent"},
      {NextTurnCapturedEvent::EventId, "NextTurnCapturedEvent"},
      {CardPassedEvent::EventId, "CardPassedEvent"},
      {CardPlayedEvent::EventId, "CardPlayedEvent"},
      {CardDrawnEvent::EventId, "CardDrawnEvent"},
      {CardCapturedEvent::EventId, "CardCapturedEvent"},
      {FinishedEvent::EventId, "FinishedEvent"},
      {PointsChangedEvent::EventId, "PointsChangedEvent"},
      {GameOverEvent::EventId, "GameOverEvent"},
      {RefreshEvent::EventId, "RefreshEvent"},
      {AllPassedEvent::EventId, "AllPassedEvent"},
      {CardSubmitEvent::EventId, "CardSubmitEvent"},
      {NewRoundEvent::EventId, "NewRoundEvent"},
  };
  // The row position is the expected id, so rows must stay in id order. Id 16 is the first one
  // past the table and must give the fallback name.
  for (unsigned id = 0; id < 16; ++id) {
    EXPECT_EQ(expected[id].first, id);
    EXPECT_STREQ(getEventName(id), expected[id].second);
  }
  EXPECT_STREQ(getEventName(16), "UnknownEvent");
}

TEST(StateEventsTest, ARefreshCarriesACopyOfTheState) {
  const State state = engine::vesko::StateBuilder(1).build();
  EventPointer event = std::make_unique<RefreshEvent>(state);
  EventDispatcher dispatcher;
  StateListenerList list(dispatcher);
  State received;
  // The listener has to be registered before the dispatch, and the comparison follows the dispatch
  // directly, so delivery must happen inside dispatchEvent.
  list.addListener<RefreshListener>([&received](const State& s) { received = s; });
  dispatcher.dispatchEvent(event);
  EXPECT_EQ(received, state);
}

// The announcement is derived from the state on request and becomes null after one applied action.
// Seed 2 must give a deal that is still playable, because front() needs a non-empty action list.
TEST(StateEventsTest, NewGameAnnouncesHandsAndDeckOnlyBeforeTheFirstMove) {
  State state = engine::vesko::StateBuilder(2).build();
  const EventPointer event = state.newGameEvent();
  ASSERT_NE(event, nullptr);
  const auto& newGame = dynamic_cast<const NewGameEvent&>(*event);
  EXPECT_EQ(newGame.get<0>(), 0u);
  EXPECT_EQ(newGame.get<2>()[3], state.getPlayerState(3).getCardCollection());
  EXPECT_EQ(newGame.get<3>(), state.getDeckCollection());
  state.applyAction(state.getActions().front());
  EXPECT_EQ(state.newGameEvent(), nullptr);
}

}  // namespace
