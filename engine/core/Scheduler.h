#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::core {

/// Named millisecond timers, advanced by the table once per frame. Timers added or
/// removed from inside a callback take effect at the start of the next step, so a
/// step never changes the map it is walking.
class Scheduler {
 public:
  /// Receives the elapsed milliseconds of the step in which it fires.
  using Callback = std::function<void(std::int64_t)>;

  /// Passed as the repeat count of a timer that never runs out.
  static constexpr std::uint64_t RepeatForever = static_cast<std::uint64_t>(-1);

  struct CallbackInfo {
    std::int64_t delay;
    std::uint64_t repeat;
    Callback callback;
  };

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  virtual ~Scheduler() = default;

  /// A name already present keeps its timer; the new one is dropped. A repeat
  /// count of 0 asks for nothing and schedules nothing.
  void schedule(const std::string& name, const Callback& callback, std::int64_t delay, std::uint64_t repeat);
  void scheduleOnce(const std::string& name, const Callback& callback, std::int64_t delay);
  void unschedule(const std::string& name);

  /// Runs one step of `elapsed` milliseconds.
  void process(std::int64_t elapsed);

  /// Applies the additions and removals queued by the last step; does nothing
  /// while a step runs.
  void flush();

  /// True when a timer of that name runs or waits to be added (removals pending
  /// from the running step are not yet applied).
  bool isScheduled(const std::string& name) const;
  bool isProcessing() const { return processing_; }

 private:
  using TimerMap = std::unordered_map<std::string, CallbackInfo>;

  bool processing_ = false;
  TimerMap timers_;
  TimerMap pendingAdditions_;
  std::vector<std::string> pendingRemovals_;
};

}  // namespace engine::core
