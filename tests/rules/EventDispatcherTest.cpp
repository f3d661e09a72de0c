#include <gtest/gtest.h>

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
EventPointer makePassed(unsigned seat) { return std::make_unique<CardPassedEvent>(seat, 0u, CardCollection()); }

class EventDispatcherTest : public ::testing::Test {
protected:
    EventDispatcher dispatcher;
    StateListenerList listeners{dispatcher};
    std::vector<std::string> calls;

    void listenToRounds(const std::string& name, int priority) {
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
    using LookAlike = StateListener<event_id::CardPlayed, unsigned int, unsigned int, const Card&, const CardCollection&, const CardCollection&>;
    listeners.addListener<LookAlike>([this](unsigned, unsigned, const Card&, const CardCollection&, const CardCollection&) { calls.push_back("look-alike"); });
    listeners.addListener<CardCapturedListener>([this](unsigned seat, unsigned host, const Card& card, const CardCollection& combination,
                                                       const CardCollection& hand) {
        calls.push_back("captured " + std::to_string(seat) + " " + std::to_string(host) + " " + engine::getDescription(card) + " " +
                        engine::getDescription(combination) + " " + engine::getDescription(hand));
    });
    dispatcher.pushEvent(std::make_unique<CardCapturedEvent>(2u, 2u, Card(24), CardCollection::of({16, 20, 24}), CardCollection::of({33})));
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
    events.push_back(nullptr);
    events.push_back(makeRound());
    dispatcher.pushEvents(std::move(events));
    EXPECT_EQ(dispatcher.getEventCount(), 1u);
}

TEST_F(EventDispatcherTest, RegistryChangesWhileDispatchingAreIgnored) {
    StateListener<event_id::NewRound> outsider([this] { calls.push_back("outsider"); });
    const detail::StateListenerBase* self = nullptr;
    self = &listeners.addListener<NewRoundListener>([&] {
        calls.push_back("listener");
        dispatcher.addListener(&outsider, 0);
        dispatcher.removeListener(const_cast<detail::StateListenerBase*>(self));
    });
    dispatcher.dispatchEvent(makeRound());
    dispatcher.dispatchEvent(makeRound());
    EXPECT_EQ(calls, (std::vector<std::string>{"listener", "listener"}));
    EXPECT_FALSE(dispatcher.isRegistered(&outsider));
    EXPECT_FALSE(dispatcher.isDispatching());
}

TEST_F(EventDispatcherTest, EventsPushedByListenersAreDeliveredInTheSameCall) {
    int rounds = 0;
    listeners.addListener<NewRoundListener>([&] {
        if (++rounds < 3) {
            dispatcher.pushEvent(makeRound());
        }
    });
    dispatcher.pushEvent(makeRound());
    dispatcher.dispatchEvents(nullptr);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(dispatcher.getEventCount(), 0u);
}

TEST_F(EventDispatcherTest, DispatchingFromInsideAListenerDeliversEachEventOnce) {
    std::vector<unsigned> seats;
    listeners.addListener<CardPassedListener>([&](unsigned seat, unsigned, const CardCollection&) {
        seats.push_back(seat);
        if (seat == 0) {
            dispatcher.dispatchEvents(nullptr); // a nested pump must not destroy the event being delivered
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

TEST_F(EventDispatcherTest, AnEmptyCallbackThrowsWhenCalled) {
    listeners.addListener<NewRoundListener>(NewRoundListener::CallbackType(), 0);
    EXPECT_THROW(dispatcher.dispatchEvent(makeRound()), std::bad_function_call);
    EXPECT_FALSE(dispatcher.isDispatching());
}

TEST(StateListenerListTest, ByDefaultListensToTheControllerManagersDispatcher) {
    EventDispatcher& shared = *ControllerManager::getInstance().getEventDispatcher();
    auto* pointer = static_cast<detail::StateListenerBase*>(nullptr);
    {
        StateListenerList list;
        pointer = const_cast<detail::StateListenerBase*>(&list.addListener<NewRoundListener>([] {}));
        EXPECT_TRUE(shared.isRegistered(pointer));
    }
    EXPECT_FALSE(shared.isRegistered(pointer));
}

} // namespace
