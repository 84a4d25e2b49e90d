#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace stage {
namespace {

constexpr int kMostThreads = 8;
// How long a helper watches for the next job before it sleeps.
constexpr std::chrono::microseconds kWatchFor{100};

}  // namespace

WorkerPool::WorkerPool(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { helperLoop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

int WorkerPool::helpersForThisMachine() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  if (cores <= 2) return 0;
  return std::min(cores, kMostThreads) - 1;
}

void WorkerPool::run(int parts, const std::function<void(int)>& part) {
  if (parts <= 0) return;
  std::unique_lock<std::mutex> lock(mutex_);
  job_ = &part;
  parts_ = parts;
  nextPart_ = 0;
  published_.store(++generation_, std::memory_order_release);
  // Only as many helpers as there are parts beside the caller's first: waking
  // the others would cost each a trip through the scheduler for nothing.
  int wanted = std::min(parts - 1, static_cast<int>(helpers_.size()));
  for (int i = 0; i < wanted; ++i) wake_.notify_one();
  workOnJob(lock);
  done_.wait(lock, [this] { return nextPart_ >= parts_ && running_ == 0; });
  job_ = nullptr;
}

void WorkerPool::workOnJob(std::unique_lock<std::mutex>& lock) {
  const std::function<void(int)>* job = job_;
  while (job_ == job && nextPart_ < parts_) {
    int part = nextPart_++;
    ++running_;
    lock.unlock();
    (*job)(part);
    lock.lock();
    --running_;
  }
  if (nextPart_ >= parts_ && running_ == 0) done_.notify_all();
}

void WorkerPool::helperLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  uint64_t seen = generation_;
  for (;;) {
    if (!stopping_ && generation_ == seen) {
      // Jobs often come in quick succession (a frame's plan, then its bands):
      // watching for the next one a moment saves a sleep and a wake-up.
      lock.unlock();
      auto until = std::chrono::steady_clock::now() + kWatchFor;
      while (published_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
      lock.lock();
    }
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    if (job_) workOnJob(lock);
  }
}

}  // namespace stage
