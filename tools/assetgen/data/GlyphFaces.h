#pragma once
// The two typefaces the bitmap fonts are drawn from: DejaVu Sans Bold for Latin
// and WenQuanYi Micro Hei for Chinese, opened with FreeType and wrapped for
// cairo. Opened once and kept until the process ends (cairo may hold on to a
// face after its last use). One thread at a time: FreeType faces are not shared
// across threads.
#include <cairo-ft.h>

namespace assetgen {

class GlyphFaces {
 public:
  // The faces, opened on first use.
  static const GlyphFaces& shared();

  // True when both faces opened (a missing font file is logged).
  bool ready() const { return latin_ && chinese_; }
  // The face that draws the code point: Latin when it has the glyph, else Chinese.
  FT_Face faceFor(char32_t code) const;
  cairo_font_face_t* cairoFaceFor(char32_t code) const;
  FT_Face latin() const { return latin_; }
  // The kerning between two code points drawn in Latin, in pixels at `pixels` per em.
  double kerning(char32_t first, char32_t second, double pixels) const;

 private:
  GlyphFaces();

  FT_Library library_ = nullptr;
  FT_Face latin_ = nullptr;
  FT_Face chinese_ = nullptr;
  cairo_font_face_t* cairoLatin_ = nullptr;
  cairo_font_face_t* cairoChinese_ = nullptr;
};

}  // namespace assetgen
