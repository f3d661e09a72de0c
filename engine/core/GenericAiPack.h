#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ControllerManager.h"
#include "engine/core/GenericAi.h"
#include "engine/core/Scheduler.h"

namespace engine::core {

/// The running computer-move searches of one controller. A scheduler timer polls them
/// on the main thread in every step and hands each answer to its callback there.
template <class State>
class GenericAiPack {
 public:
  using Action = typename GenericAi<State>::Action;
  using Callback = std::function<void(const Action&)>;
  /// Receives the error a search threw, on the main thread, instead of the callback.
  using ErrorCallback = std::function<void(std::exception_ptr)>;

  static constexpr const char* ScheduleName = "generic_ai_pack";

  struct Computation {
    bool cancelled = false;
    std::int64_t minimumTime = 0;
    Callback callback;
    std::unique_ptr<GenericAi<State>> search;
    ErrorCallback onError;
  };

  using Now = typename GenericAi<State>::Now;

  /// `now` gives the time the minimum waits are measured in (empty: the steady clock).
  explicit GenericAiPack(Now now = {}) : now_(now ? std::move(now) : Now(&GenericAi<State>::steadyNow)) { schedule(); }
  GenericAiPack(const GenericAiPack&) = delete;
  GenericAiPack& operator=(const GenericAiPack&) = delete;
  /// Stops polling first, then waits for the searches still running as they go.
  virtual ~GenericAiPack() {
    try {
      unschedule();
    } catch (...) {
      // A timer left pointing at a destroyed pack would crash later, unpredictably.
      std::terminate();
    }
  }

  /// Adds a search that is already computing; its answer goes to `callback` once at
  /// least `minimumTime` milliseconds have passed since it started.
  void compute(std::unique_ptr<GenericAi<State>> search, const Callback& callback, std::int64_t minimumTime,
               const ErrorCallback& onError = {}) {
    // A pack built while the previous controller's pack was still installed found the
    // timer name taken, and that pack's destruction then removed the timer; polling
    // is registered again here (a no-op while it runs) so a new table never stalls.
    schedule();
    computations_.push_back(Computation{false, minimumTime, callback, std::move(search), onError});
  }

  void schedule() {
    ControllerManager::getInstance().getScheduler()->schedule(
        ScheduleName, [this](std::int64_t) { updateComputation(); }, 0, Scheduler::RepeatForever);
  }
  void unschedule() { ControllerManager::getInstance().getScheduler()->unschedule(ScheduleName); }

  /// Marks every computation cancelled: none of them calls back any more, and each
  /// search is told to stop, so dropping it in the next step waits for one iteration at most.
  void cancelAll() {
    for (Computation& computation : computations_) {
      computation.cancelled = true;
      if (computation.search) computation.search->cancel();
    }
  }

  std::vector<Computation>& getComputations() { return computations_; }
  const std::vector<Computation>& getComputations() const { return computations_; }

  /// One polling step, from the last computation to the first.
  void updateComputation() {
    const auto now = now_();
    for (std::size_t i = computations_.size(); i-- > 0;) {
      if (i >= computations_.size()) continue;  // a callback removed more than one
      Computation& computation = computations_[i];
      if (computation.cancelled) {
        remove(i);
        continue;
      }
      const std::int64_t passed = (now - computation.search->getStartTime()).count() / 1000;
      if (passed <= computation.minimumTime || computation.search->isComputing()) continue;
      std::unique_ptr<Action> move;
      std::exception_ptr error;
      try {
        move = computation.search->getComputedMove();
      } catch (...) {
        error = std::current_exception();
      }
      // Taken out before calling back: a callback may add computations.
      Callback callback = std::move(computation.callback);
      ErrorCallback onError = std::move(computation.onError);
      remove(i);
      if (error) {
        if (onError) onError(error);
      } else if (move) {
        callback(*move);
      }
    }
  }

 private:
  void remove(std::size_t index) {
    if (index + 1 != computations_.size()) std::swap(computations_[index], computations_.back());
    computations_.pop_back();
  }

  Now now_;
  std::vector<Computation> computations_;
};

}  // namespace engine::core
