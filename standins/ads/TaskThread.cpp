/*
 * Runs posted functions on one worker thread, taking the earliest due time first from a map that
 * the mutex guards. A post or the destructor wakes the worker, which then looks at the map afresh,
 * so a newly posted earlier task overtakes the one being waited for.
 */
#include "standins/ads/TaskThread.h"

namespace standins {

TaskThread::TaskThread() : worker_([this] { run(); }) {}

TaskThread::~TaskThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

void TaskThread::post(std::function<void()> task, Clock::duration delay) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.emplace(Clock::now() + delay, std::move(task));
  }
  wake_.notify_all();
}

void TaskThread::cancelPending() {
  std::lock_guard lock(mutex_);
  tasks_.clear();
}

std::size_t TaskThread::pendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void TaskThread::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (tasks_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto next = tasks_.begin();
    // A copy: the task may be dropped while this thread waits.
    const Clock::time_point due = next->first;
    if (due > Clock::now()) {
      wake_.wait_until(lock, due);
      continue;
    }
    std::function<void()> task = std::move(next->second);
    tasks_.erase(next);
    // Unlocked while the task runs, so the task may itself call post or cancelPending without
    // deadlock.
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace standins
