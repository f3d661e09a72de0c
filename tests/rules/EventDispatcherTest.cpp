/*
 * Checks how events travel from a queue to the listeners registered for them, and what happens
 * when listeners change the queue or the registrations during a delivery. Most tests register
 * callbacks through a listener list, push or dispatch events, and compare the log the callbacks
 * wrote with the expected order. dispatchEvent delivers one event directly, whereas dispatchEvents
 * and clearEvents work from the front of the queue under a predicate, with a null predicate
 * accepting everything. Destroying or clearing a list must take its listeners out of the
 * dispatcher, even in the middle of a delivery.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/StateListenerList.h"
#include "engine/vesko/StateEvents.h"

namespace {

using namespace engine::core;
using engine::vesko::Card;
using engine::vesko::CardCollection;

EventPointer makeRound() { return std::make_unique<NewRoundEvent>(); }
// The seat is the one value that varies, so the tests use it to tell one passed event from
// another.
EventPointer makePassed(unsigned seat) { return std::make_unique<CardPassedEvent>(seat, 0u, CardCollection()); }

class EventDispatcherTest : public ::testing::Test {
 protected:
  // The dispatcher must be declared before the list. Members are destroyed in reverse order, and
  // the list still needs the dispatcher to unregister its listeners.
  EventDispatcher dispatcher;
  StateListenerList listeners{dispatcher};
  std::vector<std::string> calls;

  void listenToRounds(const std::string& name, int priority) {
    // The name is captured by value because the parameter may refer to a temporary string that is
    // gone before the event arrives.
    listeners.addListener<NewRoundListener>([this, name] { calls.push_back(name); }, priority);
  }
};

TEST_F(EventDispatcherTest, HighestPriorityFirstThenRegistrationOrder) {
  listenToRounds("a", 0);
  listenToRounds("last", ListenerPriority::Last);
  listenToRounds("b", 0);
  listenToRounds("first", ListenerPriority::First);
  dispatcher.dispatchEvent(makeRound());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "a", "b", "last"}));
}

TEST_F(EventDispatcherTest, EventsReachOnlyTheirOwnListenerType) {
  // an id-6 listener with exactly the captured event's signature
  using LookAlike = StateListener<event_id::CardPlayed, unsigned int, unsigned int, const Card&, const CardCollection&,
                                  const CardCollection&>;
  listeners.addListener<LookAlike>([this](unsigned, unsigned, const Card&, const CardCollection&,
                                          const CardCollection&) { calls.push_back("look-alike"); });
  listeners.addListener<CardCapturedListener>([this](unsigned seat, unsigned host, const Card& card,
                                                     const CardCollection& combination, const CardCollection& hand) {
    calls.push_back("captured " + std::to_string(seat) + " " + std::to_string(host) + " " +
                    engine::getDescription(card) + " " + engine::getDescription(combination) + " " +
                    engine::getDescription(hand));
  });
  // Only the listener for the captured event may answer, although the other has the same
  // parameters. In the text, 24 is "M3G", and 33 is rank 8 and colour 1, "P1R".
  dispatcher.pushEvent(std::make_unique<CardCapturedEvent>(2u, 2u, Card(24), CardCollection::of({16, 20, 24}),
                                                           CardCollection::of({33})));
  dispatcher.dispatchEvents(nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"captured 2 2 M3G M1G M2G M3G P1R"});
}

TEST_F(EventDispatcherTest, ARejectedFrontEventStaysQueued) {
  listenToRounds("round", 0);
  dispatcher.pushEvent(makeRound());
  dispatcher.pushEvent(makeRound());
  dispatcher.dispatchEvents([](const EventPointer&) { return false; });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(dispatcher.getEventCount(), 2u);
  // a predicate delivers the run of accepted events at the front only
  dispatcher.pushEvent(makePassed(1));
  dispatcher.pushEvent(makeRound());
  // The queue is now round, round, passed, round. Delivery stops at the passed event, so the last
  // round stays behind it although the predicate would accept it: two calls, two events left.
  dispatcher.dispatchEvents([](const EventPointer& event) { return event->getId() == event_id::NewRound; });
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(dispatcher.getNextEvent()->getId(), event_id::CardPassed);
  EXPECT_EQ(dispatcher.getEventCount(), 2u);
}

TEST_F(EventDispatcherTest, ClearingDeliversNothing) {
  listenToRounds("round", 0);
  dispatcher.pushEvent(makeRound());
  dispatcher.pushEvent(makePassed(0));
  dispatcher.pushEvent(makeRound());
  // Clearing with a predicate also stops at the first refused event. Of round, passed, round only
  // the front one goes; removing every match would leave one event instead of two.
  dispatcher.clearEvents([](const EventPointer& event) { return event->getId() == event_id::NewRound; });
  EXPECT_EQ(dispatcher.getEventCount(), 2u);
  dispatcher.clearEvents(nullptr);
  EXPECT_EQ(dispatcher.getEventCount(), 0u);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(dispatcher.getNextEvent(), nullptr);
}

TEST_F(EventDispatcherTest, EmptyEventsAreDropped) {
  dispatcher.pushEvent(nullptr);
  EventVector events;
  // The vector is filled by push_back because an initializer list would have to copy the move-only
  // pointers.
  events.push_back(nullptr);
  events.push_back(makeRound());
  dispatcher.pushEvents(std::move(events));
  EXPECT_EQ(dispatcher.getEventCount(), 1u);
}

// The attempt to register during a delivery is dropped, not postponed: the second event does not
// reach the outsider either, and it is still unregistered at the end.
TEST_F(EventDispatcherTest, ListenersAddedWhileDispatchingAreIgnored) {
  StateListener<event_id::NewRound> outsider([this] { calls.push_back("outsider"); });
  listeners.addListener<NewRoundListener>([&] {
    calls.push_back("listener");
    dispatcher.addListener(&outsider, 0);
  });
  dispatcher.dispatchEvent(makeRound());
  dispatcher.dispatchEvent(makeRound());
  EXPECT_EQ(calls, (std::vector<std::string>{"listener", "listener"}));
  EXPECT_FALSE(dispatcher.isRegistered(&outsider));
  EXPECT_FALSE(dispatcher.isDispatching());
}

// Five nodes, each with its own list, listen to one event; while it is delivered, one of
// them destroys another's list (as a scene closing at game end destroys its seats).
struct RemovalCase {
  const char* name;
  std::string remover;
  std::string victim;
  std::vector<std::string> firstDelivery;
};

class ListenerRemovalWhileDispatching : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(ListenerRemovalWhileDispatching, TheDestroyedListHearsNothingMoreAndTheOthersKeepTheirOrder) {
  const RemovalCase& c = GetParam();
  EventDispatcher dispatcher;
  std::vector<std::string> calls;
  std::map<std::string, std::unique_ptr<StateListenerList>> nodes;
  const std::vector<std::pair<std::string, int>> order{
      {"a", 0}, {"last", ListenerPriority::Last}, {"b", 0}, {"first", ListenerPriority::First}, {"c", 0}};
  std::map<std::string, detail::StateListenerBase*> registered;
  for (const auto& [name, priority] : order) {
    nodes[name] = std::make_unique<StateListenerList>(dispatcher);
    const auto& listener = nodes[name]->addListener<NewRoundListener>(
        [&, name = name] {
          calls.push_back(name);
          if (name == c.remover) {
            // The reset stays the last step of the callback. When remover and victim are the same,
            // it destroys the list that owns the running listener, so nothing captured should be
            // used after it.
            nodes.at(c.victim).reset();
          }
        },
        priority);
    // This pointer outlives its listener and serves only as an address to ask the dispatcher
    // about; it must not be dereferenced once the list is gone.
    registered[name] = const_cast<detail::StateListenerBase*>(&listener);
  }

  dispatcher.dispatchEvent(makeRound());
  EXPECT_EQ(calls, c.firstDelivery);
  EXPECT_FALSE(dispatcher.isDispatching());
  EXPECT_FALSE(dispatcher.isRegistered(registered.at(c.victim)));

  calls.clear();
  // In the second round the remover, if it is still there, resets the victim again. The map keeps
  // the key with a null pointer, so at() finds it and the reset does nothing.
  dispatcher.dispatchEvent(makeRound());
  std::vector<std::string> expected{"first", "a", "b", "c", "last"};
  std::erase(expected, c.victim);
  EXPECT_EQ(calls, expected);
}

// A victim that was already called, or is being called, stays in the first delivery; one whose
// turn is still to come must vanish from it. The names become part of the test names, so they may
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListenerRemovalWhileDispatching,
    ::testing::Values(RemovalCase{"AHigherPriorityDestroysALaterOne", "first", "b", {"first", "a", "c", "last"}},
                      RemovalCase{"AListenerDestroysItsOwnList", "b", "b", {"first", "a", "b", "c", "last"}},
                      RemovalCase{"ALaterOneDestroysOneAlreadyCalled", "c", "a", {"first", "a", "b", "c", "last"}},
                      RemovalCase{"TheFirstDestroysTheLast", "first", "last", {"first", "a", "b", "c"}}),
    [](const auto& info) { return info.param.name; });

// Seat 0 reaches the first listener, which delivers seat 1 in a nested call, where the victim
// hears it. The list is cleared after that nested call has ended but while the outer loop is still
// delivering seat 0, so the victim must hear neither seat 0 nor seat 2.
TEST_F(EventDispatcherTest, ARemovalInsideANestedDeliveryLastsPastTheOuterLoop) {
  StateListenerList other(dispatcher);
  const auto& victim = other.addListener<CardPassedListener>(
      [this](unsigned, unsigned, const CardCollection&) { calls.push_back("victim"); });
  listeners.addListener<CardPassedListener>(
      [this, &other](unsigned seat, unsigned, const CardCollection&) {
        calls.push_back("seat " + std::to_string(seat));
        if (seat == 0) {
          dispatcher.dispatchEvents(nullptr);  // delivers seat 1 inside this callback
          other.clear();
        }
      },
      ListenerPriority::First);
  dispatcher.pushEvent(makePassed(0));
  dispatcher.pushEvent(makePassed(1));
  dispatcher.dispatchEvents(nullptr);
  dispatcher.dispatchEvent(makePassed(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"seat 0", "seat 1", "victim", "seat 2"}));
  EXPECT_FALSE(dispatcher.isRegistered(const_cast<detail::StateListenerBase*>(&victim)));
}

TEST_F(EventDispatcherTest, EventsPushedByListenersAreDeliveredInTheSameCall) {
  int rounds = 0;
  listeners.addListener<NewRoundListener>([&] {
    // The bound ends the test: rounds 1 and 2 each push another event, round 3 pushes none, and
    // the queue runs dry.
    if (++rounds < 3) {
      dispatcher.pushEvent(makeRound());
    }
  });
  dispatcher.pushEvent(makeRound());
  dispatcher.dispatchEvents(nullptr);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(dispatcher.getEventCount(), 0u);
}

// The nested call delivers seats 1 and 2 while seat 0 is still in progress, and the outer loop
// then finds an empty queue. No seat may appear twice.
TEST_F(EventDispatcherTest, DispatchingFromInsideAListenerDeliversEachEventOnce) {
  std::vector<unsigned> seats;
  listeners.addListener<CardPassedListener>([&](unsigned seat, unsigned, const CardCollection&) {
    seats.push_back(seat);
    if (seat == 0) {
      dispatcher.dispatchEvents(nullptr);  // a nested pump must not destroy the event being delivered
    }
  });
  dispatcher.pushEvent(makePassed(0));
  dispatcher.pushEvent(makePassed(1));
  dispatcher.pushEvent(makePassed(2));
  dispatcher.dispatchEvents(nullptr);
  EXPECT_EQ(seats, (std::vector<unsigned>{0, 1, 2}));
  EXPECT_FALSE(dispatcher.isDispatching());
}

TEST_F(EventDispatcherTest, RemovingAnUnknownListenerChangesNothing) {
  listenToRounds("a", 0);
  StateListener<event_id::NewRound> stranger([] {});
  dispatcher.removeListener(&stranger);
  dispatcher.dispatchEvent(makeRound());
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(EventDispatcherTest, ClearUnregistersEveryListener) {
  const detail::StateListenerBase& listener = listeners.addListener<NewRoundListener>([this] { calls.push_back("x"); });
  auto* pointer = const_cast<detail::StateListenerBase*>(&listener);
  EXPECT_TRUE(dispatcher.isRegistered(pointer));
  EXPECT_EQ(listener.getId(), event_id::NewRound);
  listeners.clear();
  EXPECT_FALSE(dispatcher.isRegistered(pointer));
  EXPECT_EQ(listeners.size(), 0u);
  dispatcher.dispatchEvent(makeRound());
  EXPECT_TRUE(calls.empty());
}

// Registering an empty std::function is accepted, and the exception comes at delivery. It must
// pass through to the caller and still leave the dispatcher out of its dispatching state.
TEST_F(EventDispatcherTest, AnEmptyCallbackThrowsWhenCalled) {
  listeners.addListener<NewRoundListener>(NewRoundListener::CallbackType(), 0);
  EXPECT_THROW(dispatcher.dispatchEvent(makeRound()), std::bad_function_call);
  EXPECT_FALSE(dispatcher.isDispatching());
}

TEST(StateListenerListTest, ByDefaultListensToTheControllerManagersDispatcher) {
  EventDispatcher& shared = *ControllerManager::getInstance().getEventDispatcher();
  // The cast gives auto the pointer type, and declaring it outside the block lets the address be
  // checked after the list is destroyed. The dispatcher is shared, so a listener left behind would
  // be seen by other code.
  auto* pointer = static_cast<detail::StateListenerBase*>(nullptr);
  {
    StateListenerList list;
    pointer = const_cast<detail::StateListenerBase*>(&list.addListener<NewRoundListener>([] {}));
    EXPECT_TRUE(shared.isRegistered(pointer));
  }
  EXPECT_FALSE(shared.isRegistered(pointer));
}

}  // namespace
