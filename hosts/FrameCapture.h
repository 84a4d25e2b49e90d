#pragma once
// Saves what the running scene looks like now: draws it into the current
// renderer without presenting and writes the pixels as PNG (or JPEG by the
// extension). Used for headless screenshots and the desktop's F12.
#include <string>

namespace quenz {

class FrameCapture {
 public:
  // False (one log line) when there is no renderer or the file cannot be written.
  static bool save(const std::string& path);
};

}  // namespace quenz
