// quenz: the desktop program, or with --headless the same game with no window.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/content/Inspector.h"
#include "engine/platform/AudioInspector.h"
#include "hosts/DesktopHost.h"
#include "hosts/HeadlessHost.h"
#include "hosts/HostOptions.h"
#include "hosts/HostSetup.h"
#include "hosts/InstallLayout.h"

// Options that need no game are answered first, in the order help, version, inspect, so help wins
// when several are given. Otherwise one host runs the game and its run() result becomes the exit
// code.
int main(int argc, char** argv) {
  quenz::HostOptions options;
  std::string error;
  // The range starts at argv + 1 to leave out the program name.
  if (!quenz::HostOptions::parse({argv + 1, argv + argc}, options, error)) {
    std::fprintf(stderr, "quenz: %s\n%s", error.c_str(), quenz::HostOptions::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(quenz::HostOptions::usage(), stdout);
    return 0;
  }
  if (options.version) {
    std::string assets = options.assetsDir.empty() ? quenz::InstallLayout::defaultAssetRoot() : options.assetsDir;
    std::fputs(quenz::HostOptions::versionText(assets).c_str(), stdout);
    return 0;
  }
  if (!options.inspect.empty()) {
    int exitCode = 0;
    stage::AudioInspector::registerKinds();
    std::puts(stage::Inspector::inspectJson(options.inspect, &exitCode).c_str());
    return exitCode;
  }
  // A nonzero result ends the program with that value as its exit code, before either host is
  // constructed.
  if (int refused = quenz::HostSetup::preparePlayback(options)) return refused;
  if (options.headless) return quenz::HeadlessHost(options).run();
  return quenz::DesktopHost(options).run();
}
