/*
 * Shares the jobs out among threads through one atomic counter, with the calling thread working
 * too.
 */
#include "tools/assetgen/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace assetgen {

bool ParallelJobs::run() {
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    for (size_t index = next++; index < jobs_.size(); index = next++) {
      // A failure is only remembered, so the remaining jobs still run.
      if (!jobs_[index]()) ok = false;
    }
  };
  // The core count may read as 0, which becomes 1.
  size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, jobs_.size() ? jobs_.size() : 1);
  std::vector<std::thread> pool;
  for (size_t i = 1; i < threads; ++i) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return ok;
}

}  // namespace assetgen
