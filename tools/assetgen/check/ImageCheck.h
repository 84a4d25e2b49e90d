#pragma once
// Checks the image files the screens load by name: each decodes (PNG or JPEG as
// its name says) within 4096 x 4096 and is not blank, and the start dial's
// needle pivot and start button fit inside it.
#include <string>
#include <vector>

#include "tools/assetgen/check/CheckReport.h"

namespace assetgen {

class ImageCheck {
 public:
  explicit ImageCheck(CheckReport& report) : report_(report) {}

  void images();
  // Every image file the game names, in no particular order.
  static std::vector<std::string> imageFiles();

 private:
  void image(const std::string& path, bool flatAllowed);
  void dial();

  CheckReport& report_;
};

}  // namespace assetgen
