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
  // With --replay: loads the replay, starts its role's run at once, gives the
  // headless run frames enough for it, and (without --data) plays in a scratch
  // writable directory removed at exit, so the player's saves stay as they are.
  // The exit code 2 with a message on standard error when the replay does not
  // fit, else 0.
  static int preparePlayback(HostOptions& options);
};

}  // namespace quenz
