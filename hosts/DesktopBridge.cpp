/*
 * Answers the game's calls to its Java-named helper class on the desktop. registerMethods() puts
 * two handlers on the shared HostBridge; the share handler passes its two strings to shareGame(),
 * which makes the shares directory, picks an unused name and copies the picture there.
 */
#include "hosts/DesktopBridge.h"

#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/HostBridge.h"

namespace quenz {
namespace {

namespace fs = std::filesystem;

// "share-YYYYMMDD-HHMMSS[-n]<ext>" that does not exist yet in dir.
fs::path freeShareName(const fs::path& dir, const std::string& extension) {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "share-%Y%m%d-%H%M%S", std::localtime(&now));
  fs::path candidate = dir / (stamp + extension);
  // The suffix starts at 2: a second share in the same second gets "-2" before its extension, a
  // third gets "-3".
  for (int n = 2; fs::exists(candidate); ++n) candidate = dir / (std::string(stamp) + "-" + std::to_string(n) + extension);
  return candidate;
}

}  // namespace

std::string DesktopBridge::shareGame(const std::string& writableDir, const std::string& text,
                                     const std::string& imagePath) {
  fs::path shares = fs::path(writableDir) / "shares";
  std::error_code error;
  fs::create_directories(shares, error);
  fs::path target = freeShareName(shares, fs::path(imagePath).extension().string());
  // With an error code given, copy_file() returns false instead of throwing, so a failed copy and
  // a missing picture share one log line.
  if (!fs::is_regular_file(imagePath) || !fs::copy_file(imagePath, target, error)) {
    stage::Log::format("DesktopBridge::shareGame,error,cannot copy the picture '%s'", imagePath.c_str());
    return {};
  }
  stage::Log::format("DesktopBridge::shareGame,%s,%s", text.c_str(), target.c_str());
  return target.string();
}

void DesktopBridge::registerMethods(const std::string& writableDir) {
  auto& bridge = stage::HostBridge::shared();
  bridge.registerStaticMethod(kClassName, "showBanner", "()V",
                              [](const std::vector<std::string>&) { stage::Log::line("DesktopBridge::showBanner,banner shown"); });
  bridge.registerStaticMethod(kClassName, "shareGame", "(Ljava/lang/String;Ljava/lang/String;)V",
                              [writableDir](const std::vector<std::string>& args) {
                                // The handler runs after registerMethods() has returned, so it
                                // holds its own copy of writableDir. Calls without exactly two
                                // arguments are ignored.
                                if (args.size() == 2) shareGame(writableDir, args[0], args[1]);
                              });
}

}  // namespace quenz
