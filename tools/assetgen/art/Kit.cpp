/*
 * Builds outlines and paints them on a cairo context, giving the art one light direction, one ink
 * colour and one style of lettering. The basic shape functions append a closed sub-path to the
 * context's current path; the shade functions then colour that path and leave it empty for the
 * next shape. Larger pieces such as glows, rims, panels and captions do both steps themselves. The
 * current path, source, line width and font are state shared through the context, so a path left
 * unpainted would leak into the next drawing.
 */
#include "tools/assetgen/art/Kit.h"

#include <algorithm>
#include <cmath>

namespace assetgen::kit {

namespace {

constexpr double kPi = 3.14159265358979323846;

void addStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, alpha);
}

// Takes over the pattern: cairo holds its own reference once it is the source, so the caller's can
// be dropped here. The path is kept so that an outline can follow.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

// True for any byte outside ASCII, not just for Chinese. The cast matters where char is signed,
// since such bytes would then be negative and fail the test.
bool hasWideCharacters(const std::string& utf8) {
  return std::any_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// One font serves the whole string, so a single non-ASCII character moves the Latin letters beside
// it to the Chinese font as well.
void selectFont(cairo_t* cr, const std::string& utf8, double size) {
  if (hasWideCharacters(utf8)) {
    cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  } else {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  }
  cairo_set_font_size(cr, size);
}

// The light falls from the upper left. The slant shrinks as a shape widens, so
// a long bar is lit along its whole length rather than darkening to one end.
cairo_pattern_t* lightGradient(double x1, double y1, double x2, double y2) {
  // The floor of 1 keeps h / w from dividing by zero on flat or empty shapes. A 40 by 40 shape
  // gets a slant of 18 points, a 100 by 20 bar just 0.45 * 20 * 0.2 = 1.8.
  double w = std::max(x2 - x1, 1.0), h = std::max(y2 - y1, 1.0);
  return cairo_pattern_create_linear(x1, y1, x1 + 0.45 * std::min(w, h) * std::min(1.0, h / w), y2);
}

}  // namespace

// ============================================================================ Colours

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// An amount of 0 keeps the colour and 1 gives white; a channel of 0.2 at 0.5 becomes 0.6. Nothing
// clamps the result, so keep amounts between 0 and 1.
Rgb lighter(Rgb colour, double amount) { return mix(colour, {1, 1, 1}, amount); }

// Shadows lean towards the ink colour rather than black, so they match the outlines.
Rgb darker(Rgb colour, double amount) { return mix(colour, palette::kInk, amount); }

void setColour(cairo_t* cr, Rgb colour, double alpha) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha); }

// ============================================================================ Paths

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capped at half the shorter side so that the corners cannot overlap: a 40 by 10 box asked for
  // radius 8 gets 5 and becomes a pill. The straight sides are the lines cairo adds between one
  // arc and the next.
  double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A scale of zero would put the context into an error state and stop later drawing, hence the
  // floor.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // Restored before anything is painted: the path keeps its oval form, but an outline stroked
  // later has an even width.
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // The quarter turn back puts the first point at the top. Outer and inner corners alternate, so
    // 5 points make 10 corners, 36 degrees apart.
    double angle = turn - kPi / 2 + i * kPi / points;
    double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void spikyCircle(cairo_t* cr, double cx, double cy, double r, double tooth, int count, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < count; ++i) {
    double a0 = turn + i * 2 * kPi / count;
    double a1 = a0 + kPi / count;
    cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
    // The tip stands 0.7 of a half pitch after its valley, so the teeth lean like a saw's. With 16
    // teeth it comes 7.9 degrees after one valley and 14.6 before the next.
    cairo_line_to(cr, cx + (r + tooth) * std::cos(a1 - kPi / count * 0.3),
                  cy + (r + tooth) * std::sin(a1 - kPi / count * 0.3));
  }
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<Point>& points) {
  cairo_new_sub_path(cr);
  for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  cairo_new_sub_path(cr);
  // Starts at the lower tip, climbs the left lobe to the notch and returns by the mirrored right
  // one. At size 20 the tip is 9.5 below the centre and the notch 4.5 above.
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

// ============================================================================ Paint

void shade(cairo_t* cr, Rgb base, double outlineWidth) {
  double x1, y1, x2, y2;
  // Fitting the gradient to the path's own bounds lights large and small shapes alike.
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  cairo_pattern_t* pattern = lightGradient(x1, y1, x2, y2);
  addStop(pattern, 0, lighter(base));
  addStop(pattern, 0.5, base);
  addStop(pattern, 1, darker(base));
  fillWith(cr, pattern);
  outline(cr, outlineWidth);
}

void shadeRadial(cairo_t* cr, Rgb base, double outlineWidth) {
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  double w = x2 - x1, h = y2 - y1;
  double r = std::max(w, h);
  cairo_pattern_t* pattern =
      cairo_pattern_create_radial(x1 + w * 0.33, y1 + h * 0.3, r * 0.05, x1 + w * 0.45, y1 + h * 0.45, r * 0.75);
  addStop(pattern, 0, lighter(base, 0.6));
  addStop(pattern, 0.45, base);
  addStop(pattern, 1, darker(base, 0.4));
  fillWith(cr, pattern);
  outline(cr, outlineWidth);
}

void shadeFlat(cairo_t* cr, Rgb base, double outlineWidth) {
  setColour(cr, base);
  cairo_fill_preserve(cr);
  outline(cr, outlineWidth);
}

void shadeUnion(cairo_t* cr, Rgb base, double outlineWidth) {
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  setColour(cr, palette::kInk);
  // The line goes down first, at double width, and the fill then covers its inner half along with
  // the lines where shapes overlap. What remains is an outer edge of outlineWidth.
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* pattern = lightGradient(x1, y1, x2, y2);
  addStop(pattern, 0, lighter(base));
  addStop(pattern, 0.5, base);
  addStop(pattern, 1, darker(base));
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void outline(cairo_t* cr, double width) {
  if (width <= 0) {
    // Even with no line to draw the path has to be emptied, or it would join the caller's next
    // shape.
    cairo_new_path(cr);
    return;
  }
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  addStop(pattern, 0, {1, 1, 1}, alpha);
  addStop(pattern, 1, {1, 1, 1}, 0.0);
  ellipse(cr, cx, cy, rx, ry);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // Half way out the strength is already down to 0.45 of the centre's, 0.225 for an alpha of 0.5,
  // so the light gathers in the middle and has no visible edge.
  addStop(pattern, 0, lighter(colour, 0.5), alpha);
  addStop(pattern, 0.5, colour, alpha * 0.45);
  addStop(pattern, 1, colour, 0.0);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void warningRim(cairo_t* cr, double cx, double cy, double r, int teeth, double turn) {
  // The tips reach r * 1.08, slightly beyond the given radius: 32.4 for r = 30.
  spikyCircle(cr, cx, cy, r * 0.8, r * 0.28, teeth, turn);
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r * 1.1);
  addStop(pattern, 0, palette::kWarning);
  addStop(pattern, 0.6, palette::kFlame);
  addStop(pattern, 1, palette::kDanger);
  fillWith(cr, pattern);
  outline(cr);
}

void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale turns a round gradient into an oval one. It must still be in force when the source
  // is set, because cairo fixes a pattern to the current transform at that moment. Both radii must
  // be above zero.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(pattern, 0, palette::kInk, 0.35);
  addStop(pattern, 1, palette::kInk, 0.0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
}

// ============================================================================ Interface

void panel(cairo_t* cr, double x, double y, double w, double h, Rgb face, Rgb rim) {
  // A 200 by 100 panel gets radius 20 and border 6, so its face is 188 by 88. The border is at
  // least 4, so sides must exceed 8 to leave any face.
  double radius = std::min(w, h) * 0.16 + 4;
  double border = std::max(4.0, std::min(w, h) * 0.06);
  roundedRect(cr, x, y, w, h, radius);
  shade(cr, rim, 2);
  roundedRect(cr, x + border, y + border, w - 2 * border, h - 2 * border, radius * 0.7);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(pattern, 0, lighter(face, 0.5));
  addStop(pattern, 1, face);
  fillWith(cr, pattern);
  outline(cr, 1.2);
}

void speechBubble(cairo_t* cr, double x, double y, double w, double h) {
  // The tail is part of w, and x is its tip. At 200 by 80 the body starts at x + 24 and the tip is
  // at y + 72. The lower left corner stops half way round so that the tail can branch off.
  double tail = std::min(28.0, w * 0.12);
  double r = std::min(h * 0.45, 26.0);
  double left = x + tail, right = x + w, top = y, bottom = y + h;
  cairo_new_path(cr);
  cairo_move_to(cr, left + r, top);
  cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
  cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
  cairo_arc(cr, left + r, bottom - r, r, M_PI / 2, M_PI * 0.75);
  cairo_line_to(cr, x, bottom - h * 0.1);
  cairo_line_to(cr, left + 2, bottom - h * 0.42);
  cairo_arc(cr, left + r, top + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  setColour(cr, {1, 1, 1});
  cairo_fill_preserve(cr);
  outline(cr, 2.2);
}

// ============================================================================ Text

double textWidth(cairo_t* cr, const std::string& utf8, double size) {
  selectFont(cr, utf8, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  // The advance rather than the inked width, so spaces at the ends count. The font stays selected
  // on the context afterwards.
  return extents.x_advance;
}

void text(cairo_t* cr, const std::string& utf8, double cx, double y, double size, Rgb fill, Rgb ink) {
  // Measuring also selects the font that the text path below uses, so it has to come first.
  double width = textWidth(cr, utf8, size);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - width / 2, y);
  cairo_text_path(cr, utf8.c_str());
  setColour(cr, ink);
  // The fill hides the inner half of this line: size 30 strokes 6 wide and shows about 3 outside
  // the letters.
  cairo_set_line_width(cr, std::max(1.5, size * 0.2));
  cairo_stroke_preserve(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y - size * 0.8, 0, y);
  addStop(pattern, 0, lighter(fill, 0.7));
  addStop(pattern, 0.55, fill);
  addStop(pattern, 1, darker(fill, 0.12));
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void caption(cairo_t* cr, const std::string& chinese, const std::string& english, double cx, double cy,
             double size, Rgb fill) {
  // The lines are centred on cy as one block. At size 30 with English the block is 47.25 high,
  // with baselines 25.8 and 45 below its top; without English it is 30 high.
  double small = size * 0.5;
  double total = size + (english.empty() ? 0 : small * 1.15);
  double top = cy - total / 2;
  text(cr, chinese, cx, top + size * 0.86, size, fill);
  if (!english.empty()) text(cr, english, cx, top + size + small * 1.0, small, lighter(fill, 0.4));
}

}  // namespace assetgen::kit
