#pragma once
// The quenz command line: every flag of the desktop and headless programs, parsed
// into one record. parse() accepts "--flag value" and "--flag=value"; an unknown
// flag, a missing value or a bad value makes it fail with a one-line reason, and
// the caller prints usage() and exits 2.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/LaunchOptions.h"

namespace quenz {

struct HostOptions {
  bool headless = false;
  // --inspect FILE: print what the loader reads and exit.
  std::string inspect;
  int windowWidth = 1280;
  int windowHeight = 720;
  // Logic frames a headless run steps before it ends.
  int frames = 600;
  std::string script;
  int screenshotEvery = 0;
  std::vector<int> screenshotAt;
  std::string outDir;
  // (frame, file) pairs of --dump-tree FRAME:FILE.
  std::vector<std::pair<int, std::string>> dumpTrees;
  std::string dataDir;
  std::string assetsDir;
  std::optional<long> seed;
  std::string recordAudio;
  bool drawAll = false;
  // --renderer sdl-software: headless frames are drawn by SDL's own software
  // renderer instead of stage's (--renderer soft, the default), to compare the two.
  bool sdlSoftware = false;
  // --strict: a headless run whose summary counts an error exits 3.
  bool strict = false;
  // --show-fps: the desktop window shows its frame rate at its left edge (F3 toggles it).
  bool showFps = false;
  bool help = false;
  // --version: print the version and the asset root, then exit.
  bool version = false;
  // --replay FILE: play a recorded run back.
  std::string replay;
  // The flags the game reads.
  LaunchOptions launch;

  // Fills options from args (without the program name); false with error set on
  // the first bad flag.
  static bool parse(const std::vector<std::string>& args, HostOptions& options, std::string& error);
  // text in single quotes, cut to its first 80 characters (then "...") so that
  // a huge word never floods an error message.
  static std::string quote(const std::string& text);
  // The usage text printed on standard error for a bad command line.
  static const char* usage();
  // "quenz VERSION" and the asset root the program would read, one a line.
  static std::string versionText(const std::string& assetRoot);
};

}  // namespace quenz
