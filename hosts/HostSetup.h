#pragma once
// What both hosts set up the same way before the launch call-in: the asset root
// and writable directory, the random seed, the options the game reads, the host
// bridge methods and the design resolution (the window size in points).
#include <string>

namespace quenz {

struct HostOptions;

class HostSetup {
 public:
  // Applies options to stage and the game; returns the writable directory.
  static std::string prepare(const HostOptions& options);
};

}  // namespace quenz
