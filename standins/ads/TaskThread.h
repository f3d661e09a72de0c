#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace standins {

// One worker thread running tasks at their due time, in due order (ties in the
// order posted). Destroying it drops the tasks not yet started and joins.
class TaskThread {
 public:
  using Clock = std::chrono::steady_clock;

  TaskThread();
  ~TaskThread();
  TaskThread(const TaskThread&) = delete;
  TaskThread& operator=(const TaskThread&) = delete;

  void post(std::function<void()> task, Clock::duration delay = Clock::duration::zero());
  // Drops every task not yet started.
  void cancelPending();
  std::size_t pendingCount() const;
  bool isWorkerThread() const { return std::this_thread::get_id() == worker_.get_id(); }

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace standins
