#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <utility>

#include "mcts/Traits.h"

namespace engine::core {

/// One computer move computed in the background: the search runs on its own thread
/// and the main thread polls for the answer without waiting.
template <class State>
class GenericAi {
public:
    using Action = mcts::ActionOf<State>;
    using Search = std::function<Action(const State&)>;
    using Clock = std::chrono::steady_clock;
    using TimePoint = std::chrono::time_point<Clock, std::chrono::microseconds>;

    explicit GenericAi(Search search) : search_(std::move(search)) {}
    GenericAi(GenericAi&&) noexcept = default;
    GenericAi& operator=(GenericAi&&) noexcept = default;
    /// Waits for a search still running: it works on its own copies and ends within
    /// its time limit.
    virtual ~GenericAi() = default;

    /// Starts the search on a copy of `state`; does nothing while one is running.
    void computeMove(const State& state) {
        if (isComputing()) return;
        startTime_ = std::chrono::time_point_cast<std::chrono::microseconds>(Clock::now());
        try {
            // The thread gets its own copies of the search and the state, so this object
            // may move (into the pack) while it runs.
            future_ = std::make_unique<std::future<Action>>(
                std::async(std::launch::async, [search = search_, copy = state]() { return search(copy); }));
        } catch (const std::system_error&) {
            // No thread to run on: the failure is handed back like any error of the search.
            std::promise<Action> failed;
            failed.set_exception(std::current_exception());
            future_ = std::make_unique<std::future<Action>>(failed.get_future());
        }
    }

    /// True from `computeMove` until the answer is ready; never waits.
    virtual bool isComputing() const {
        return future_ && future_->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

    /// The answer once ready (null before, and after it has been taken). An error of
    /// the search is rethrown here, on the caller's thread.
    std::unique_ptr<Action> getComputedMove() {
        if (!future_ || isComputing()) return nullptr;
        std::unique_ptr<std::future<Action>> future = std::move(future_);
        return std::make_unique<Action>(future->get());
    }

    TimePoint getStartTime() const { return startTime_; }

private:
    TimePoint startTime_{};
    Search search_;
    std::unique_ptr<std::future<Action>> future_;
};

} // namespace engine::core
