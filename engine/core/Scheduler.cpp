#include "engine/core/Scheduler.h"

#include <utility>

namespace engine::core {

void Scheduler::schedule(const std::string& name, const Callback& callback, std::int64_t delay, std::uint64_t repeat) {
  // Counting down from 0 would wrap round to a timer that never ends.
  if (repeat == 0) {
    return;
  }
  TimerMap& target = processing_ ? pendingAdditions_ : timers_;
  target.try_emplace(name, CallbackInfo{delay, repeat, callback});
}

void Scheduler::scheduleOnce(const std::string& name, const Callback& callback, std::int64_t delay) {
  schedule(name, callback, delay, 1);
}

void Scheduler::unschedule(const std::string& name) {
  if (processing_) {
    pendingRemovals_.push_back(name);
    return;
  }
  if (timers_.erase(name) == 0) {
    pendingAdditions_.erase(name);
  }
}

void Scheduler::flush() {
  // The running step walks the timers; it flushes again at the start of the next one.
  if (processing_) {
    return;
  }
  for (auto& [name, info] : pendingAdditions_) {
    timers_.try_emplace(name, std::move(info));
  }
  pendingAdditions_.clear();
  for (const std::string& name : pendingRemovals_) {
    timers_.erase(name);
  }
  pendingRemovals_.clear();
}

void Scheduler::process(std::int64_t elapsed) {
  flush();
  processing_ = true;
  // A throwing callback must not leave the scheduler stuck in "processing".
  struct ProcessingGuard {
    bool& flag;
    ~ProcessingGuard() { flag = false; }
  } guard{processing_};
  for (auto& [name, info] : timers_) {
    const std::int64_t remaining = info.delay - elapsed;
    if (remaining > 0) {
      info.delay = remaining;
      continue;
    }
    info.delay = 0;
    if (info.repeat != RepeatForever) {
      --info.repeat;
    }
    // The removal is only queued while processing, so queuing it before the call is
    // the same as after, and a throwing callback cannot leave a spent timer behind.
    if (info.repeat == 0) {
      unschedule(name);
    }
    info.callback(elapsed);
  }
}

bool Scheduler::isScheduled(const std::string& name) const {
  return timers_.contains(name) || pendingAdditions_.contains(name);
}

}  // namespace engine::core
