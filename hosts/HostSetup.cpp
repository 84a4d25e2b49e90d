#include "hosts/HostSetup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "hosts/DesktopBridge.h"
#include "hosts/HostOptions.h"
#include "hosts/InstallLayout.h"

namespace quenz {

std::string HostSetup::assetRoot(const HostOptions& options) {
  return options.assetsDir.empty() ? InstallLayout::defaultAssetRoot() : options.assetsDir;
}

bool HostSetup::checkAssetRoot(const std::string& root, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const char* expected = "expected the asset tree quenz-assetgen writes, with Setting.xml and the quenz/ folder";
  if (!fs::is_directory(root, ignored)) {
    error = "the asset root " + HostOptions::quote(root) + " is not a folder; " + expected;
    return false;
  }
  if (!fs::is_directory(fs::path(root) / "quenz", ignored)) {
    error = "the asset root " + HostOptions::quote(root) + " holds no game; " + expected;
    return false;
  }
  return true;
}

std::string HostSetup::prepare(const HostOptions& options) {
  stage::Files& files = stage::Files::shared();
  files.setAssetRoot(assetRoot(options));
  // Without it every picture would be read at scale 1 and the run changes.
  if (!files.exists(files.assetRoot() + "content-scale"))
    stage::Log::format("HostSetup::prepare,error,%scontent-scale is missing; the art is read at scale 1",
                       files.assetRoot().c_str());
  if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
  if (options.seed) srand48(*options.seed);
  LaunchOptions::shared() = options.launch;
  LaunchOptions::shared().headless = options.headless;
  std::string writable = files.writablePath();
  DesktopBridge::registerMethods(writable);
  stage::Director::shared().setWinSize(
      {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
  return writable;
}

}  // namespace quenz
