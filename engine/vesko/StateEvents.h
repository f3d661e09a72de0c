#pragma once

#include <array>

#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"
#include "engine/vesko/CardTypes.h"
#include "engine/vesko/PlayerRanking.h"

namespace engine::vesko {
class State;
}

// The event catalogue of the game. In every event that starts with two unsigned
// indices, the first is a seat and the second the state's host seat at the push (-1: none).
namespace engine::core {

namespace event_id {
constexpr unsigned int NewGame = 0;
constexpr unsigned int NextTurnPlay = 1;
constexpr unsigned int NextTurnDraw = 2;
constexpr unsigned int NextTurnSubmitOrPass = 3;
constexpr unsigned int NextTurnCaptured = 4;
constexpr unsigned int CardPassed = 5;
constexpr unsigned int CardPlayed = 6;
constexpr unsigned int CardDrawn = 7;
constexpr unsigned int CardCaptured = 8;
constexpr unsigned int Finished = 9;
constexpr unsigned int PointsChanged = 10;
constexpr unsigned int GameOver = 11;
constexpr unsigned int Refresh = 12;
constexpr unsigned int AllPassed = 13;
constexpr unsigned int CardSubmit = 14;
constexpr unsigned int NewRound = 15;
constexpr unsigned int Count = 16;
}  // namespace event_id

// "NewGameEvent" … "NewRoundEvent"; "UnknownEvent" for other ids.
const char* getEventName(unsigned int id);

using HandArray = std::array<vesko::CardCollection, 4>;
using DeckVector = StaticVector<vesko::Card, 31>;

// next player, host, the four hands by seat, the deck
using NewGameListener = StateListener<event_id::NewGame, unsigned int, unsigned int, HandArray, const DeckVector&>;
// next player, host, that seat's hand
using NextTurnPlayListener =
    StateListener<event_id::NextTurnPlay, unsigned int, unsigned int, const vesko::CardCollection&>;
using NextTurnDrawListener =
    StateListener<event_id::NextTurnDraw, unsigned int, unsigned int, const vesko::CardCollection&>;
// next player, host, table card, that seat's hand, the captured combination
using NextTurnSubmitOrPassListener =
    StateListener<event_id::NextTurnSubmitOrPass, unsigned int, unsigned int, const vesko::Card&,
                  const vesko::CardCollection&, const vesko::CardCollection&>;
using NextTurnCapturedListener =
    StateListener<event_id::NextTurnCaptured, unsigned int, unsigned int, const vesko::Card&,
                  const vesko::CardCollection&, const vesko::CardCollection&>;
// seat, host, the passer's hand
using CardPassedListener =
    StateListener<event_id::CardPassed, unsigned int, unsigned int, const vesko::CardCollection&>;
// seat, host, the played card, the hand after the play
using CardPlayedListener =
    StateListener<event_id::CardPlayed, unsigned int, unsigned int, const vesko::Card&, const vesko::CardCollection&>;
// seat, host, the drawn card, the deck after the draw
using CardDrawnListener =
    StateListener<event_id::CardDrawn, unsigned int, unsigned int, const vesko::Card&, const DeckVector&>;
// seat, host, the captured card, the captured combination, the hand after the capture
using CardCapturedListener = StateListener<event_id::CardCaptured, unsigned int, unsigned int, const vesko::Card&,
                                           const vesko::CardCollection&, const vesko::CardCollection&>;
// seat, host, ranking, points of the hand, the hand, the seat's captured combinations
using FinishedListener = StateListener<event_id::Finished, unsigned int, unsigned int, vesko::PlayerRanking,
                                       unsigned int, const vesko::CardCollection&, const vesko::CombinationList&>;
// seat, host, change of points
using PointsChangedListener = StateListener<event_id::PointsChanged, unsigned int, unsigned int, float>;
using GameOverListener = StateListener<event_id::GameOver>;
using RefreshListener = StateListener<event_id::Refresh, const vesko::State&>;
// the new next player, host, that seat's hand
using AllPassedListener = StateListener<event_id::AllPassed, unsigned int, unsigned int, const vesko::CardCollection&>;
// seat, host, the accepted collection or the empty set
using CardSubmitListener =
    StateListener<event_id::CardSubmit, unsigned int, unsigned int, const vesko::CardCollection&>;
using NewRoundListener = StateListener<event_id::NewRound>;

using NewGameEvent = StateEvent<NewGameListener>;
using NextTurnPlayEvent = StateEvent<NextTurnPlayListener>;
using NextTurnDrawEvent = StateEvent<NextTurnDrawListener>;
using NextTurnSubmitOrPassEvent = StateEvent<NextTurnSubmitOrPassListener>;
using NextTurnCapturedEvent = StateEvent<NextTurnCapturedListener>;
using CardPassedEvent = StateEvent<CardPassedListener>;
using CardPlayedEvent = StateEvent<CardPlayedListener>;
using CardDrawnEvent = StateEvent<CardDrawnListener>;
using CardCapturedEvent = StateEvent<CardCapturedListener>;
using FinishedEvent = StateEvent<FinishedListener>;
using PointsChangedEvent = StateEvent<PointsChangedListener>;
using GameOverEvent = StateEvent<GameOverListener>;
// Carries a whole copy of the state; include "engine/vesko/State.h" to create or read one.
using RefreshEvent = StateEvent<RefreshListener>;
using AllPassedEvent = StateEvent<AllPassedListener>;
using CardSubmitEvent = StateEvent<CardSubmitListener>;
using NewRoundEvent = StateEvent<NewRoundListener>;

}  // namespace engine::core
