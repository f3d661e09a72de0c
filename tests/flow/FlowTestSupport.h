/*
 * Gives the flow tests a flat view of the dispatcher's queue and a way to reset the process-wide
 * manager. Queued events are polymorphic, so read() tests their concrete types and copies the few
 * fields the tests compare into a QueuedEvent. takeQueuedEvents() does this for the whole queue,
 * after which ids() and isNextTurnId() help to check the order and kind of the events.
 */
#pragma once

// Helpers shared by the game-flow tests: reading the dispatcher's queue and building
// positions by hand.

#include <optional>
#include <vector>

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/vesko/State.h"
#include "engine/vesko/StateEvents.h"
#include "tests/support/Cards.h"

namespace vesko_test {

using engine::vesko::Card;
using engine::vesko::CardCollection;
using engine::vesko::State;

// The largest unsigned value, which cannot be mistaken for one of the seats 0 to 3.
constexpr unsigned int NoSeat = static_cast<unsigned int>(-1);

/// What the tests read of one queued event.
struct QueuedEvent {
  unsigned int id = 0;
  unsigned int seat = NoSeat;  // the first index, for events that carry one
  engine::vesko::PlayerRanking ranking{};  // FinishedEvent
  float pointsChange = 0.0f;  // PointsChangedEvent
};

inline engine::core::EventDispatcher& dispatcher() {
  return *engine::core::ControllerManager::getInstance().getEventDispatcher();
}

template <class Event>
bool readSeat(const engine::core::detail::StateEventBase& event, QueuedEvent& out) {
  // The pointer form of dynamic_cast gives null for another event type; `out` is then left
  // untouched and the caller can try the next type.
  const auto* typed = dynamic_cast<const Event*>(&event);
  if (typed == nullptr) {
    return false;
  }
  out.seat = typed->template get<0>();
  return true;
}

inline QueuedEvent read(const engine::core::detail::StateEventBase& event) {
  using namespace engine::core;
  QueuedEvent out;
  out.id = event.getId();
  // Finished and points events come first because they carry a second value, at index 2, that
  // readSeat would not copy.
  if (const auto* finished = dynamic_cast<const FinishedEvent*>(&event)) {
    out.seat = finished->get<0>();
    out.ranking = finished->get<2>();
    return out;
  }
  if (const auto* points = dynamic_cast<const PointsChangedEvent*>(&event)) {
    out.seat = points->get<0>();
    out.pointsChange = points->get<2>();
    return out;
  }
  // The || chain stops at the first type that matches. An event of no listed type keeps NoSeat,
  // while its id is still reported.
  readSeat<NewGameEvent>(event, out) || readSeat<NextTurnPlayEvent>(event, out) ||
      readSeat<NextTurnDrawEvent>(event, out) || readSeat<NextTurnSubmitOrPassEvent>(event, out) ||
      readSeat<NextTurnCapturedEvent>(event, out) || readSeat<CardPassedEvent>(event, out) ||
      readSeat<CardPlayedEvent>(event, out) || readSeat<CardDrawnEvent>(event, out) ||
      readSeat<CardCapturedEvent>(event, out) || readSeat<AllPassedEvent>(event, out) ||
      readSeat<CardSubmitEvent>(event, out);
  return out;
}

inline std::vector<QueuedEvent> read(const engine::core::EventVector& events) {
  std::vector<QueuedEvent> out;
  for (const auto& event : events) {
    out.push_back(read(*event));
  }
  return out;
}

/// Empties the dispatcher's queue without delivering anything and reports what it held.
inline std::vector<QueuedEvent> takeQueuedEvents() {
  std::vector<QueuedEvent> out;
  // Events are copied into plain values inside the callback, so the result does not depend on the
  // events living on.
  dispatcher().enumerateEvents([&](const engine::core::EventPointer& event) {
    out.push_back(read(*event));
    return true;
  });
  return out;
}

// Keeps the queue's order and any duplicates, so comparing the result with a list checks the exact
// sequence.
inline std::vector<unsigned int> ids(const std::vector<QueuedEvent>& events) {
  std::vector<unsigned int> out;
  for (const QueuedEvent& event : events) {
    out.push_back(event.id);
  }
  return out;
}

inline bool isNextTurnId(unsigned int id) {
  namespace event_id = engine::core::event_id;
  return id == event_id::NextTurnPlay || id == event_id::NextTurnDraw || id == event_id::NextTurnSubmitOrPass ||
         id == event_id::NextTurnCaptured;
}

using vesko_test::cards;

/// Leaves the process-wide manager as a fresh test expects it.
inline void resetManager() {
  auto& manager = engine::core::ControllerManager::getInstance();
  // The installed controller goes first, so events or timer changes it leaves while being
  // destroyed are still covered by the two calls below.
  manager.resetController();
  manager.getEventDispatcher()->clearEvents({});
  manager.getScheduler()->flush();
}

}  // namespace vesko_test
