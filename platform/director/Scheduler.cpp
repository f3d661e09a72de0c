/*
 * Steps per-frame callbacks and keyed timers held in two vectors that update() walks by index.
 * Targets are bare pointers used only as identities, never dereferenced, and both kinds of entry
 * share one pause state per target. While update() runs, removals only set a flag and new
 * per-frame updates wait in a pending list, so no entry shifts under the loops. Once the callbacks
 * are done, compact() drops the flagged entries and the pending ones are merged in order.
 */
#include "platform/director/Scheduler.h"

#include <algorithm>
#include <limits>

namespace platform {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// A target with no recorded state counts as running.
bool Scheduler::pausedTarget(void* target) const {
  auto found = paused_.find(target);
  return found != paused_.end() && found->second;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
  if (!target || !callback) return;
  unscheduleUpdate(target);
  // A state already on record wins over the paused argument, so rescheduling a paused target does
  // not wake it.
  if (paused_.find(target) == paused_.end()) paused_[target] = paused;
  UpdateEntry entry{target, priority, nextOrder_++, std::move(callback), false};
  if (updating_) {
    pendingUpdates_.push_back(std::move(entry));
    return;
  }
  // The list stays sorted without a full sort. The new entry has the latest order number, so it
  // lands behind its equals: priority 0 added to 0, 5 goes between them.
  auto at = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const UpdateEntry& a, const UpdateEntry& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
  });
  updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
  for (UpdateEntry& entry : updates_) {
    if (entry.target == target && !entry.removed) {
      entry.removed = true;
      needsCompaction_ = true;
    }
  }
  pendingUpdates_.erase(std::remove_if(pendingUpdates_.begin(), pendingUpdates_.end(),
                                       [target](const UpdateEntry& e) { return e.target == target; }),
                        pendingUpdates_.end());
  if (!updating_) compact();
}

bool Scheduler::isUpdateScheduled(void* target) const {
  for (const UpdateEntry& entry : updates_) {
    if (entry.target == target && !entry.removed) return true;
  }
  for (const UpdateEntry& entry : pendingUpdates_) {
    if (entry.target == target) return true;
  }
  return false;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
  if (!target || !callback) return;
  if (paused_.find(target) == paused_.end()) paused_[target] = paused;
  interval = std::max(0.0f, interval);
  delay = std::max(0.0f, delay);
  // A timer already flagged as removed is not revived; its key gets a new entry at the end of the
  // list.
  for (Timer& timer : timers_) {
    if (!timer.removed && timer.target == target && timer.key == key) {
      // Rescheduling keeps the timer's place but restarts its count.
      timer.callback = std::move(callback);
      timer.interval = interval;
      timer.repeat = repeat;
      timer.delay = delay;
      timer.elapsed = 0.0f;
      timer.calls = 0;
      // Without this, a timer reset by a callback earlier in the frame could still be reached by
      // the loop and be charged this frame's time.
      timer.fresh = updating_;
      return;
    }
  }
  timers_.push_back({target, key, std::move(callback), interval, repeat, delay, 0.0f, 0, false, updating_});
}

void Scheduler::unschedule(const std::string& key, void* target) {
  for (Timer& timer : timers_) {
    if (!timer.removed && timer.target == target && timer.key == key) {
      timer.removed = true;
      needsCompaction_ = true;
    }
  }
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  for (Timer& timer : timers_) {
    if (timer.target == target && !timer.removed) {
      timer.removed = true;
      needsCompaction_ = true;
    }
  }
  unscheduleUpdate(target);
  // Forgetting the state lets the next schedule call for this pointer set it afresh through its
  // paused argument.
  paused_.erase(target);
}

void Scheduler::unscheduleAll() {
  for (Timer& timer : timers_) timer.removed = true;
  for (UpdateEntry& entry : updates_) {
    // The action manager stays: it belongs to the director, not to a scene.
    if (entry.priority != kSystemPriority) entry.removed = true;
  }
  pendingUpdates_.clear();
  needsCompaction_ = true;
  if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return !t.removed && t.target == target && t.key == key; });
}

bool Scheduler::hasPerFrameWork() const {
  for (const UpdateEntry& entry : updates_) {
    if (!entry.removed && entry.priority != kSystemPriority && !pausedTarget(entry.target)) return true;
  }
  for (const UpdateEntry& entry : pendingUpdates_) {
    if (entry.priority != kSystemPriority && !pausedTarget(entry.target)) return true;
  }
  for (const Timer& timer : timers_) {
    if (timer.removed || pausedTarget(timer.target)) continue;
    // The delay applies only before the first call. The result is 0 only for a zero interval with
    // no delay outstanding.
    const float due = timer.calls == 0 && timer.delay > 0.0f ? timer.delay : timer.interval;
    if (due <= 0.0f) return true;
  }
  return false;
}

double Scheduler::secondsUntilNextTimer() const {
  double next = std::numeric_limits<double>::infinity();
  // Frame time does not move forward at such a scale, so no timer comes closer, and the division
  // below is avoided.
  if (timeScale_ <= 0.0f) return next;
  for (const Timer& timer : timers_) {
    if (timer.removed || pausedTarget(timer.target)) continue;
    const float due = timer.calls == 0 && timer.delay > 0.0f ? timer.delay : timer.interval;
    next = std::min(next, std::max(0.0, static_cast<double>(due) - timer.elapsed));
  }
  // Converts scaled time back to unscaled: 1 second left at scale 2 is due in 0.5.
  return next / timeScale_;
}

// The state is recorded even if nothing is scheduled yet, and later schedule calls respect it.
void Scheduler::pauseTarget(void* target) { paused_[target] = true; }
void Scheduler::resumeTarget(void* target) { paused_[target] = false; }
bool Scheduler::isTargetPaused(void* target) const { return pausedTarget(target); }

// Must not run while update() is looping, since erasing shifts the indexes. The survivors keep
// their relative order, so updates_ stays sorted.
void Scheduler::compact() {
  if (!needsCompaction_) return;
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
                 updates_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                timers_.end());
  needsCompaction_ = false;
}

void Scheduler::update(float dt) {
  dt *= timeScale_;
  updating_ = true;
  // Indexes, not iterators: callbacks may schedule (into pending lists) or unschedule.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    if (updates_[i].removed || pausedTarget(updates_[i].target)) continue;
    Callback callback = updates_[i].callback;  // the entry may be replaced meanwhile
    callback(dt);
  }
  std::size_t timerCount = timers_.size();
  for (std::size_t i = 0; i < timerCount; ++i) {
    // The fresh flag also covers timers added by the per-frame updates above, which the count
    // already includes.
    if (timers_[i].removed || timers_[i].fresh || pausedTarget(timers_[i].target)) continue;
    Timer& timer = timers_[i];
    timer.elapsed += dt;
    float due = timer.calls == 0 && timer.delay > 0.0f ? timer.delay : timer.interval;
    if (timer.elapsed < due) continue;
    float counted = timer.elapsed;
    // With interval 0.5 and 1.2 counted, 0.7 is left over and cut to 0.5, so the timer is due
    // again next frame.
    timer.elapsed = timer.interval > 0.0f ? std::min(timer.elapsed - due, timer.interval) : 0.0f;
    ++timer.calls;
    // The first call is not a repeat: repeat 0 gives one call, repeat 2 gives three.
    bool last = timer.repeat != kRepeatForever && timer.calls > timer.repeat;
    if (last) {
      // Flagged before the callback runs, so a callback that schedules the same key gets a new
      // timer.
      timer.removed = true;
      needsCompaction_ = true;
    }
    // Copied because the callback may add timers, which can move the vector's storage, or replace
    // its own entry while running.
    Callback callback = timer.callback;
    callback(counted);
  }
  updating_ = false;
  for (Timer& timer : timers_) timer.fresh = false;
  compact();
  // Order numbers were given at scheduling time, so ties still run in the order they were
  // scheduled.
  for (UpdateEntry& entry : pendingUpdates_) {
    auto at = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const UpdateEntry& a, const UpdateEntry& b) {
      return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    updates_.insert(at, std::move(entry));
  }
  pendingUpdates_.clear();
}

}  // namespace platform
