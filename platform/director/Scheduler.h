#pragma once
// Per-frame updates and keyed timers, by target.
//
// Each frame, update(dt) runs (dt scaled by the time scale):
//   1. per-frame updates in priority order (lower first, ties in scheduling order);
//      the director's action manager is one, at the lowest priority, so actions move
//      before nodes update;
//   2. timers, in scheduling order.
// Updates and timers of paused targets are skipped (their clocks stand still).
// Anything scheduled during a frame first runs in the next frame; anything unscheduled
// during a frame does not run again, not even later in the same frame.
//
// Timer timing: a timer counts the time since it was scheduled (or since its last
// call). With interval 0 it is called every frame. Otherwise its first call comes in
// the first frame in which the counted time reaches delay (or the interval when the
// delay is 0), and each later call when it reaches the interval again. The callback
// gets the counted time. A timer is called at most once per frame; the time beyond the
// interval is carried into the next count, but never more than one interval, so a long
// frame does not cause a burst of calls. After `repeat` further calls (kRepeatForever:
// never) it unschedules itself.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// The repeat count of a timer that never stops.
inline constexpr unsigned kRepeatForever = 0xfffffffeu;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  // Priority of system updates that must run before every node (the action manager).
  static constexpr int kSystemPriority = -0x7fffffff;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void update(float dt);
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // One per-frame update per target; scheduling again changes the priority.
  void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
  void unscheduleUpdate(void* target);
  bool isUpdateScheduled(void* target) const;

  // One timer per (target, key); scheduling an existing key replaces its settings.
  void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                const std::string& key);
  void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
  }
  void unschedule(const std::string& key, void* target);
  void unscheduleAllForTarget(void* target);
  void unscheduleAll();
  bool isScheduled(const std::string& key, void* target) const;

  // What the director waits for between frames. True while a per-frame update (other
  // than the system ones) or an every-frame timer of a running target is scheduled.
  bool hasPerFrameWork() const;
  // Seconds of frame time until the earliest timer of a running target is due (at the
  // current time scale); infinity when there is none.
  double secondsUntilNextTimer() const;

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(void* target) const;

 private:
  struct UpdateEntry {
    void* target;
    int priority;
    unsigned order;
    Callback callback;
    bool removed;
  };
  struct Timer {
    void* target;
    std::string key;
    Callback callback;
    float interval;
    unsigned repeat;
    float delay;
    float elapsed;
    unsigned calls;
    bool removed;
    bool fresh;  // scheduled during this frame: waits for the next one
  };

  bool pausedTarget(void* target) const;
  void compact();

  std::vector<UpdateEntry> updates_;  // sorted by (priority, order)
  std::vector<Timer> timers_;
  std::unordered_map<void*, bool> paused_;  // targets with a known pause state
  unsigned nextOrder_ = 0;
  bool updating_ = false;
  bool needsCompaction_ = false;
  float timeScale_ = 1.0f;
  std::vector<UpdateEntry> pendingUpdates_;
};

}  // namespace platform
