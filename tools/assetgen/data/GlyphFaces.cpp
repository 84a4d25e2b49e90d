/*
 * Opens two font files once per process and picks between them by asking the Latin face for a
 * glyph index, where 0 means it has no such glyph. The Chinese face is the fallback. Callers check
 * ready() before the other calls, since a file that fails to open leaves its face null.
 */
#include "tools/assetgen/data/GlyphFaces.h"

#include "engine/core/Log.h"

namespace assetgen {

namespace {

constexpr const char* kLatinFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kChineseFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

FT_Face open(FT_Library library, const char* file) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file, 0, &face) != 0) {
    stage::Log::format("GlyphFaces::open,error,cannot open %s", file);
    return nullptr;
  }
  return face;
}

}  // namespace

const GlyphFaces& GlyphFaces::shared() {
  static const GlyphFaces faces;
  return faces;
}

GlyphFaces::GlyphFaces() {
  if (FT_Init_FreeType(&library_) != 0) return;
  latin_ = open(library_, kLatinFile);
  chinese_ = open(library_, kChineseFile);
  if (latin_) cairoLatin_ = cairo_ft_font_face_create_for_ft_face(latin_, 0);
  if (chinese_) cairoChinese_ = cairo_ft_font_face_create_for_ft_face(chinese_, 0);
}

FT_Face GlyphFaces::faceFor(char32_t code) const { return FT_Get_Char_Index(latin_, code) ? latin_ : chinese_; }

cairo_font_face_t* GlyphFaces::cairoFaceFor(char32_t code) const {
  return faceFor(code) == latin_ ? cairoLatin_ : cairoChinese_;
}

double GlyphFaces::kerning(char32_t first, char32_t second, double pixels) const {
  FT_Vector delta{};
  // Unscaled kerning comes back in font units, so no face size has to be set first. With 2048
  // units per em, -128 units at 32 pixels give -2 pixels.
  FT_Get_Kerning(latin_, FT_Get_Char_Index(latin_, first), FT_Get_Char_Index(latin_, second), FT_KERNING_UNSCALED,
                 &delta);
  return static_cast<double>(delta.x) * pixels / latin_->units_per_EM;
}

}  // namespace assetgen
