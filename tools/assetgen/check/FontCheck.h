#pragma once
// Checks the bitmap fonts through the engine's font cache (pages loaded as
// textures): each holds the digits, "x", "-", "(", ")", "/" and the ASCII
// letters, drawn and advancing; the intro font also every character of the tips;
// every glyph lies on its page and every kerning pair names glyphs the font has.
#include <string>
#include <vector>

#include "tools/assetgen/check/CheckReport.h"

namespace assetgen {

class FontCheck {
 public:
  FontCheck(CheckReport& report, std::vector<std::string> tipTexts)
      : report_(report), tipTexts_(std::move(tipTexts)) {}

  void fonts();

 private:
  void font(const std::string& path, const std::u32string& needed);

  CheckReport& report_;
  std::vector<std::string> tipTexts_;
};

}  // namespace assetgen
