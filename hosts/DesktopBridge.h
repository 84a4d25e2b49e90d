#pragma once
// What this host answers through stage::HostBridge, under the class name the
// game asks for: "showBanner" writes one log line (there are no adverts on the
// desktop), "shareGame" copies the picture into <writable>/shares/ under a
// time-stamped name and prints the text.
#include <string>

namespace quenz {

class DesktopBridge {
 public:
  static constexpr const char* kClassName = "com/qv/trevaldo/JniTestHelper";

  // Registers both methods on HostBridge::shared(); shares go below writableDir.
  static void registerMethods(const std::string& writableDir);
  // Copies imagePath to a new file in <writableDir>shares/ and logs text with it;
  // the path of the copy, or empty (one log line) when the picture is missing.
  static std::string shareGame(const std::string& writableDir, const std::string& text,
                               const std::string& imagePath);
};

}  // namespace quenz
