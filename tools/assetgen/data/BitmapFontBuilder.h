#pragma once
// Draws a bitmap font (the BMFont text format and its one page image): each
// glyph ringed with the dark ink and filled with a gradient from `top` at the
// cap height to `bottom` at the baseline, Latin from DejaVu Sans Bold and
// Chinese from WenQuanYi Micro Hei, with the Latin kerning pairs. All metrics
// in the file are pixels at the content scale.
#include <string>
#include <vector>

#include "tools/assetgen/AssetContext.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

struct BitmapFontDef {
  // The .fnt path from the asset root; the page is the same name with ".png".
  std::string path;
  double pointSize = 24;
  double outlinePoints = 2;
  Rgb top{1, 1, 1};
  Rgb bottom{1, 0.85, 0.3};
  std::vector<char32_t> chars;
};

class BitmapFontBuilder {
 public:
  struct Output {
    std::string fnt;
    std::string png;
  };

  // The three fonts of the game: big, small and the tips' font.
  static std::vector<BitmapFontDef> gameFonts();
  static Output build(const BitmapFontDef& def, int scale);
  static bool write(const AssetContext& context, const BitmapFontDef& def);
};

}  // namespace assetgen
