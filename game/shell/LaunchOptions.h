#pragma once
// What the host was asked for on its command line that the game itself reads
// (a fixed clock, a language, a run to start at once, the autoplay bot, the UI
// gallery). The host fills LaunchOptions::shared() before the launch call-in;
// empty or zero fields mean "not asked for".
#include <string>

namespace quenz {

struct LaunchOptions {
  // "YYYY-MM-DD HH:MM:SS" the game uses as the current local time, or empty.
  std::string now;
  // Language name to use instead of the saved one, or empty.
  std::string lang;
  // Role index 1..4 whose run starts right after launch, or 0.
  int runRole = 0;
  bool autoplay = false;
  bool uiGallery = false;
  // True when the host runs without a window.
  bool headless = false;

  // The process-wide options, all defaults until the host sets them.
  static LaunchOptions& shared();
};

}  // namespace quenz
