#pragma once
// Checks ui/uitheme.xml the way the UI resource manager reads it: its sprite
// sheets (added to the frames), its effects (animations with their frame
// settings, alpha settings pairing their key and data entries), the themes
// "default" and "chinese" (which needs an "others" element of its own), every
// image entry and nine-part background the screens ask for, each naming a frame
// that some loaded sheet holds.
#include <map>
#include <string>

#include "tools/assetgen/check/CheckReport.h"
#include "tools/assetgen/check/SheetCheck.h"

namespace assetgen {

class ThemeCheck {
 public:
  ThemeCheck(CheckReport& report, SheetCheck& sheets) : report_(report), sheets_(sheets) {}

  void theme();

 private:
  struct Theme {
    bool hasOthers = false;
    std::map<std::string, std::string> images;
    std::map<std::string, std::map<std::string, std::string>> backgrounds;
  };

  void effectSetting(const std::string& effect);
  void entries(const Theme* selected, const Theme* fallback);

  CheckReport& report_;
  SheetCheck& sheets_;
};

}  // namespace assetgen
