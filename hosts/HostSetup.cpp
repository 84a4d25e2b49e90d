#include "hosts/HostSetup.h"

#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/runtime/Director.h"
#include "hosts/DesktopBridge.h"
#include "hosts/HostOptions.h"
#include "hosts/InstallLayout.h"

namespace quenz {

std::string HostSetup::prepare(const HostOptions& options) {
  stage::Files& files = stage::Files::shared();
  files.setAssetRoot(options.assetsDir.empty() ? InstallLayout::defaultAssetRoot() : options.assetsDir);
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
