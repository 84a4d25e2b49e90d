/*
 * Turns a font definition into BMFont text and one page image. Each character is measured first,
 * the cells are packed, and only then is a page of the resulting size created and drawn on. The
 * glyph records carry extents and positions through these steps, so the text and the picture
 * describe the same cells. The faces come from the shared GlyphFaces, and a failure gives an empty
 * output, which write() turns into false.
 */
#include "tools/assetgen/data/BitmapFontBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/art/MaxRectsPacker.h"
#include "tools/assetgen/data/GameTexts.h"
#include "tools/assetgen/data/GlyphFaces.h"

namespace assetgen {

namespace {

constexpr int kMaxPage = 2048;
// Empty pixels kept to the right of and below each cell, so that neighbouring glyphs do not touch.
constexpr int kSpacing = 2;

struct Glyph {
  char32_t code;
  cairo_text_extents_t extents;
  int width = 0, height = 0;  // the cell, padding included; 0 for blank glyphs
  int x = 0, y = 0;           // where the cell sits on the page
};

// Pixel measures shared by all glyphs of a font. The descent is negative, as FreeType gives it
// below the baseline.
struct Metrics {
  double pixels, outline, pad, ascent, descent;
};

std::vector<char32_t> printableAscii() {
  std::vector<char32_t> chars;
  for (char32_t c = 32; c < 127; ++c) chars.push_back(c);
  return chars;
}

void selectFace(cairo_t* cr, char32_t code, double pixels) {
  cairo_set_font_face(cr, GlyphFaces::shared().cairoFaceFor(code));
  cairo_set_font_size(cr, pixels);
}

// A glyph index has meaning only within its own face, so the face looked up here must be the one
// selectFace() sets for the same code.
cairo_glyph_t glyphOf(char32_t code, double x, double y) {
  return {FT_Get_Char_Index(GlyphFaces::shared().faceFor(code), code), x, y};
}

Glyph measure(cairo_t* scratch, char32_t code, const Metrics& metrics) {
  Glyph glyph{code, {}, 0, 0, 0, 0};
  selectFace(scratch, code, metrics.pixels);
  cairo_glyph_t g = glyphOf(code, 0, 0);
  cairo_glyph_extents(scratch, &g, 1, &glyph.extents);
  // Characters without ink, such as the space, keep a cell of 0 x 0. They are not drawn, but their
  // advance still reaches the font text.
  if (glyph.extents.width > 0) {
    glyph.width = static_cast<int>(std::ceil(glyph.extents.width + 2 * metrics.pad));
    glyph.height = static_cast<int>(std::ceil(glyph.extents.height + 2 * metrics.pad));
  }
  return glyph;
}

// Lays the cells out on one page; false (logged) when they do not fit.
bool pack(std::vector<Glyph>& glyphs, int& width, int& height, const std::string& path) {
  std::vector<MaxRectsPacker::Rect> sizes;
  // Blank glyphs go in too, as 2 x 2 rectangles, so that placement i belongs to glyph i.
  for (const Glyph& glyph : glyphs) sizes.push_back({0, 0, glyph.width + kSpacing, glyph.height + kSpacing});
  std::optional<MaxRectsPacker::Packing> packing = MaxRectsPacker::pack(sizes, kMaxPage, false);
  if (!packing) {
    stage::Log::format("BitmapFontBuilder::pack,error,the glyphs of %s do not fit a page", path.c_str());
    return false;
  }
  for (size_t i = 0; i < glyphs.size(); ++i) {
    glyphs[i].x = packing->placements[i].x;
    glyphs[i].y = packing->placements[i].y;
  }
  width = packing->width;
  height = packing->height;
  return true;
}

void draw(cairo_t* cr, const Glyph& glyph, const Metrics& metrics, const BitmapFontDef& def) {
  // Places the pen so that the ink starts exactly one pad inside the cell. With x 100, pad 6 and a
  // bearing of 2, the origin is 104 and the ink begins at 106. The vertical bearing is negative
  // for ink above the baseline, so subtracting it moves the origin down.
  double originX = glyph.x + metrics.pad - glyph.extents.x_bearing;
  double originY = glyph.y + metrics.pad - glyph.extents.y_bearing;
  selectFace(cr, glyph.code, metrics.pixels);
  cairo_glyph_t g = glyphOf(glyph.code, originX, originY);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A stroke is centred on the path, so twice the outline width leaves one outline outside the
  // letter. The inner half is covered by the fill drawn afterwards.
  cairo_set_line_width(cr, 2 * metrics.outline);
  // A shadow under the outline gives the letters some depth, lit from the upper left.
  cairo_save(cr);
  cairo_translate(cr, metrics.outline * 0.35, metrics.outline * 0.6);
  cairo_glyph_path(cr, &g, 1);
  kit::setColour(cr, palette::kInk, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_glyph_path(cr, &g, 1);
  kit::setColour(cr, palette::kInk);
  // The path has to survive this stroke, because the fill below uses it again.
  cairo_stroke_preserve(cr);
  // Beyond its two ends the gradient continues in the end colours, so parts below the baseline
  // take the bottom colour.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, originY - metrics.ascent * 0.75, 0, originY);
  cairo_pattern_add_color_stop_rgb(fill, 0, def.top.r, def.top.g, def.top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, def.bottom.r, def.bottom.g, def.bottom.b);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
}

std::string charLine(const Glyph& glyph, const Metrics& metrics, int base) {
  long xOffset = std::lround(glyph.extents.x_bearing - metrics.pad);
  // Measures from the top of the line to the top of the cell: base 34, bearing -20 and pad 6 give
  // 8. The pad is taken off because the cell begins that far above the ink.
  long yOffset = std::lround(base + glyph.extents.y_bearing - metrics.pad);
  // The outline is added to the advance to make room for the ring around each letter.
  long advance = std::lround(glyph.extents.x_advance + metrics.outline);
  char line[160];
  std::snprintf(line, sizeof line,
                "char id=%u x=%d y=%d width=%d height=%d xoffset=%ld yoffset=%ld xadvance=%ld page=0 chnl=15\n",
                static_cast<unsigned>(glyph.code), glyph.x, glyph.y, glyph.width, glyph.height,
                glyph.width ? xOffset : 0, glyph.width ? yOffset : 0, advance);
  return line;
}

// Kerning between Latin letters and digits, where DejaVu lists it, rounded to whole pixels.
std::vector<std::string> kerningLines(const std::vector<Glyph>& glyphs, const Metrics& metrics) {
  std::vector<std::string> lines;
  const GlyphFaces& faces = GlyphFaces::shared();
  for (const Glyph& first : glyphs) {
    for (const Glyph& second : glyphs) {
      // Both codes must lie between 33 and 126, which leaves out the space and the Chinese
      // characters.
      if (first.code > 126 || second.code > 126 || first.code < 33 || second.code < 33) continue;
      long amount = std::lround(faces.kerning(first.code, second.code, metrics.pixels));
      if (amount == 0) continue;
      lines.push_back("kerning first=" + std::to_string(first.code) + " second=" + std::to_string(second.code) +
                      " amount=" + std::to_string(amount) + "\n");
    }
  }
  return lines;
}

std::string fntText(const BitmapFontDef& def, const std::vector<Glyph>& glyphs, const Metrics& metrics, int width,
                    int height) {
  // The baseline lies one pad below the ascent's top, which keeps the offsets in charLine() from
  // going negative for glyphs no taller than the ascent, apart from rounding.
  int base = static_cast<int>(std::lround(metrics.pad + metrics.ascent));
  int lineHeight = static_cast<int>(std::lround(metrics.ascent - metrics.descent + 2 * metrics.outline));
  std::string page = def.path.substr(def.path.rfind('/') + 1);
  // Swaps the four characters of ".fnt" for the image ending, so "fonts/uifontbig.fnt" names
  // "uifontbig.png". The folder is dropped here but kept in write(), and the two names must agree.
  page = page.substr(0, page.size() - 4) + ".png";
  char head[400];
  std::snprintf(head, sizeof head,
                "info face=\"DejaVu Sans Bold\" size=%ld bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 "
                "smooth=1 aa=1 padding=0,0,0,0 spacing=%d,%d outline=%ld\n"
                "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 redChnl=0 "
                "greenChnl=0 blueChnl=0\n"
                "page id=0 file=\"%s\"\nchars count=%zu\n",
                std::lround(metrics.pixels), kSpacing, kSpacing, std::lround(metrics.outline), lineHeight, base,
                width, height, page.c_str(), glyphs.size());
  std::string text = head;
  std::vector<Glyph> byCode = glyphs;
  std::sort(byCode.begin(), byCode.end(), [](const Glyph& a, const Glyph& b) { return a.code < b.code; });
  for (const Glyph& glyph : byCode) text += charLine(glyph, metrics, base);
  // Gathered before any is written, because the count line precedes the pairs.
  std::vector<std::string> kernings = kerningLines(byCode, metrics);
  text += "kernings count=" + std::to_string(kernings.size()) + "\n";
  for (const std::string& line : kernings) text += line;
  return text;
}

}  // namespace

std::vector<BitmapFontDef> BitmapFontBuilder::gameFonts() {
  std::vector<char32_t> latin = printableAscii();
  std::vector<char32_t> tips = latin;
  for (char32_t c : GameTexts::codePoints(GameTexts::tipIds())) {
    // The ASCII characters are already in the list, so adding only the higher codes avoids
    // duplicate glyphs.
    if (c > 126) tips.push_back(c);
  }
  return {
      {"fonts/uifontbig.fnt", 30, 2.5, {1, 1, 1}, rgb(0xffc83a), latin},
      {"fonts/uifontsmall.fnt", 24, 2, {1, 1, 1}, rgb(0xffe69a), latin},
      {"fonts/uifontintro.fnt", 28, 2.5, rgb(0xfffbe0), rgb(0xffa63a), tips},
  };
}

BitmapFontBuilder::Output BitmapFontBuilder::build(const BitmapFontDef& def, int scale) {
  const GlyphFaces& faces = GlyphFaces::shared();
  if (!faces.ready()) return {};
  Metrics metrics;
  metrics.pixels = def.pointSize * scale;
  metrics.outline = def.outlinePoints * scale;
  // Leaves room for the shadow, which is shifted down by 0.6 of the outline and reaches one
  // outline further, 1.6 in all. An outline of 2.5 pixels gives 4.25, rounded up to 5, plus 1
  // makes 6.
  metrics.pad = std::ceil(metrics.outline * 1.7) + 1;
  // Converts the face's design units to pixels at this size.
  metrics.ascent = faces.latin()->ascender * metrics.pixels / faces.latin()->units_per_EM;
  metrics.descent = faces.latin()->descender * metrics.pixels / faces.latin()->units_per_EM;
  // Serves only to measure text, since the page size is not known until the cells are packed.
  Canvas scratch(1, 1, 1);
  std::vector<Glyph> glyphs;
  for (char32_t code : def.chars) glyphs.push_back(measure(scratch.context(), code, metrics));
  int width = 0, height = 0;
  if (!pack(glyphs, width, height, def.path)) return {};
  Canvas page(width, height, 1);
  for (const Glyph& glyph : glyphs) {
    if (glyph.width) draw(page.context(), glyph, metrics, def);
  }
  return {fntText(def, glyphs, metrics, width, height), page.png()};
}

bool BitmapFontBuilder::write(const AssetContext& context, const BitmapFontDef& def) {
  Output output = build(def, context.scale);
  if (output.fnt.empty()) return false;
  std::string page = def.path.substr(0, def.path.size() - 4) + ".png";
  return writeAsset(context, def.path, output.fnt) && writeAsset(context, page, output.png);
}

}  // namespace assetgen
