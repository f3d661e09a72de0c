#pragma once

#include <atomic>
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
///
/// A search that takes the cancel flag is told to stop when the computation is cancelled
/// or destroyed, and must return (or throw) soon after: the destructor waits for it on
/// the main thread. A search without the flag always runs to its end.
template <class State>
class GenericAi {
 public:
  using Action = mcts::ActionOf<State>;
  using Search = std::function<Action(const State&)>;
  using CancellableSearch = std::function<Action(const State&, const std::atomic<bool>& cancelled)>;
  using Clock = std::chrono::steady_clock;
  using TimePoint = std::chrono::time_point<Clock, std::chrono::microseconds>;
  /// Where the start time comes from; tests inject a clock they drive.
  using Now = std::function<TimePoint()>;

  static TimePoint steadyNow() { return std::chrono::time_point_cast<std::chrono::microseconds>(Clock::now()); }

  explicit GenericAi(Search search, Now now = {})
      : GenericAi(CancellableSearch([search = std::move(search)](const State& state, const std::atomic<bool>&) {
                    return search(state);
                  }),
                  std::move(now)) {}
  explicit GenericAi(CancellableSearch search, Now now = {})
      : now_(now ? std::move(now) : Now(&steadyNow)),
        search_(std::move(search)),
        cancelled_(std::make_shared<std::atomic<bool>>(false)) {}
  GenericAi(GenericAi&&) noexcept = default;
  GenericAi& operator=(GenericAi&& other) noexcept {
    if (this != &other) {
      cancel();
      future_.reset();  // waits for this object's own search before taking the other's
      now_ = std::move(other.now_);
      startTime_ = other.startTime_;
      search_ = std::move(other.search_);
      cancelled_ = std::move(other.cancelled_);
      future_ = std::move(other.future_);
    }
    return *this;
  }
  /// Cancels a search still running and waits for it to stop.
  virtual ~GenericAi() { cancel(); }

  /// Asks the running search to stop; its answer, if any, is still handed over.
  void cancel() {
    if (cancelled_) cancelled_->store(true, std::memory_order_relaxed);
  }

  /// Starts the search on a copy of `state`; does nothing while one is running.
  void computeMove(const State& state) {
    if (isComputing()) return;
    startTime_ = now_ ? now_() : steadyNow();
    // A moved-from object starts afresh with a flag of its own.
    if (!cancelled_) cancelled_ = std::make_shared<std::atomic<bool>>(false);
    cancelled_->store(false, std::memory_order_relaxed);
    try {
      // The thread gets its own copies of the search, the state and the flag, so this
      // object may move (into the pack) while it runs.
      future_ = std::make_unique<std::future<Action>>(std::async(
          std::launch::async, [search = search_, copy = state, flag = cancelled_]() { return search(copy, *flag); }));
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
  Now now_;
  TimePoint startTime_{};
  CancellableSearch search_;
  std::shared_ptr<std::atomic<bool>> cancelled_;
  std::unique_ptr<std::future<Action>> future_;
};

}  // namespace engine::core
