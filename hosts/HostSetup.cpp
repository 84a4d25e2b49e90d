/*
 * Applies the parsed options to stage, the game and the host bridge before launch, and readies a
 * replay run. preparePlayback() edits the options and prepare() copies them out, so playback has
 * to be prepared first. Otherwise the run role and the scratch directory would come too late.
 */
#include "hosts/HostSetup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/content/Files.h"
#include "engine/runtime/Director.h"
#include "hosts/DesktopBridge.h"
#include "hosts/HostOptions.h"
#include "hosts/InstallLayout.h"
#include "game/shell/ReplayMgr.h"

namespace quenz {

std::string HostSetup::prepare(const HostOptions& options) {
  stage::Files& files = stage::Files::shared();
  files.setAssetRoot(options.assetsDir.empty() ? InstallLayout::defaultAssetRoot() : options.assetsDir);
  if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
  if (options.seed) srand48(*options.seed);
  LaunchOptions::shared() = options.launch;
  // Set after the copy above, which would otherwise overwrite it with the launch record's own
  // value.
  LaunchOptions::shared().headless = options.headless;
  std::string writable = files.writablePath();
  DesktopBridge::registerMethods(writable);
  stage::Director::shared().setWinSize(
      {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
  return writable;
}

namespace {

// The splash and the menu come before the run starts.
constexpr int kFramesBeforeRun = 1200;

std::string& scratchDir() {
  static std::string dir;
  return dir;
}

void removeScratchDir() {
  std::error_code error;
  std::filesystem::remove_all(scratchDir(), error);
}

}  // namespace

int HostSetup::preparePlayback(HostOptions& options) {
  if (options.replay.empty()) return 0;
  std::string error;
  if (!ReplayMgr::getInstance()->loadPlayback(options.replay, error)) {
    std::fprintf(stderr, "quenz: --replay: %s\n", error.c_str());
    return 2;
  }
  const RunReplay* replay = ReplayMgr::getInstance()->getPlayback();
  options.launch.runRole = replay->role;
  // A replay of 3000 frames gives at least 4200; a larger --frames stays.
  options.frames = std::max(options.frames, replay->frames + kFramesBeforeRun);
  if (!options.dataDir.empty()) return 0;
  std::string pattern = (std::filesystem::temp_directory_path() / "quenz-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "quenz: --replay: cannot make a scratch directory in %s\n", pattern.c_str());
    return 2;
  }
  // This call creates the static string before atexit() registers the handler. Exit work runs in
  // reverse order, so the string still exists when removeScratchDir() reads it.
  scratchDir() = pattern;
  std::atexit(removeScratchDir);
  options.dataDir = pattern;
  return 0;
}

}  // namespace quenz
