#pragma once
// A fixed set of helper threads that share the parts of one job with the thread
// that asks: run(parts, fn) calls fn(0) .. fn(parts - 1), each exactly once, on the
// caller and the helpers, and returns when every part is done. Parts are handed
// out in order to whichever thread is free, so fn must give the same result on any
// thread. One job runs at a time; run() is called from one thread only. The
// destructor waits for the helpers to finish and joins them.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace stage {

class WorkerPool {
 public:
  // A pool of helpers threads beside the caller (none: run() does everything itself).
  explicit WorkerPool(int helpers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Threads that work on a job: the helpers and the caller.
  int threads() const { return static_cast<int>(helpers_.size()) + 1; }
  void run(int parts, const std::function<void(int)>& part);
  // The helpers worth starting on this machine: as many threads as cores, at most
  // eight with the caller, and none on two cores or fewer (the other core is the game's).
  static int helpersForThisMachine();

 private:
  void helperLoop();
  // Takes and runs parts of the current job until none is left.
  void workOnJob(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  uint64_t generation_ = 0;
  std::atomic<uint64_t> published_{0};  // generation_, for helpers watching without the lock
  int parts_ = 0;
  int nextPart_ = 0;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace stage
