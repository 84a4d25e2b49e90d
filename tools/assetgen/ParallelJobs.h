#pragma once
// Runs independent generator jobs on a few threads and reports whether all of
// them succeeded. Each job writes its own files, so the jobs share nothing; the
// bytes written do not depend on the order in which the jobs run.
#include <functional>
#include <vector>

namespace assetgen {

class ParallelJobs {
 public:
  using Job = std::function<bool()>;

  void add(Job job) { jobs_.push_back(std::move(job)); }
  // Runs every job (on up to the machine's cores) and answers true when all succeeded.
  bool run();

 private:
  std::vector<Job> jobs_;
};

}  // namespace assetgen
