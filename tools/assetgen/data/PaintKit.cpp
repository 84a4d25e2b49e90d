/*
 * Paints whatever path the caller has built, using a gradient or a flat colour with an optional
 * ring of ink. The fills differ only in the pattern they make; they share one routine that
 * strokes, fills and releases it. The cloud only adds to the path and leaves the painting to one
 * of the fills.
 */
#include "tools/assetgen/data/PaintKit.h"

#include <cmath>

#include "tools/assetgen/art/Kit.h"

namespace assetgen {

namespace {

void addStop(cairo_pattern_t* pattern, double offset, Rgb c) {
  cairo_pattern_add_color_stop_rgb(pattern, offset, c.r, c.g, c.b);
}

// Takes over the caller's reference to the pattern. The filled path is cleared, but the pattern
// stays set as the source, so a caller that strokes next must set its colour again.
void fillAndStroke(cairo_t* cr, cairo_pattern_t* pattern, double outline, Rgb ink) {
  if (outline > 0) {
    kit::setColour(cr, ink);
    // The stroke is centred on the path and the fill then covers its inner half: an outline of 3
    // strokes 6 wide and leaves 3 showing outside. A translucent fill would let the inner half
    // show through.
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_set_source(cr, pattern);
  // The context holds its own reference after cairo_set_source, so dropping ours here keeps the
  // pattern alive for the fill.
  cairo_pattern_destroy(pattern);
  cairo_fill(cr);
}

}  // namespace

void PaintKit::shade(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double outline, Rgb ink) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStop(pattern, 0, kit::lighter(base));
  addStop(pattern, 0.45, base);
  addStop(pattern, 1, kit::darker(base));
  fillAndStroke(cr, pattern, outline, ink);
}

void PaintKit::shadeVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double outline, Rgb ink) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(pattern, 0, top);
  addStop(pattern, 1, bottom);
  fillAndStroke(cr, pattern, outline, ink);
}

void PaintKit::flat(cairo_t* cr, Rgb base, double outline, Rgb ink, double alpha) {
  fillAndStroke(cr, cairo_pattern_create_rgba(base.r, base.g, base.b, alpha), outline, ink);
}

void PaintKit::cloud(cairo_t* cr, double x, double baseY, double w, double h) {
  // Puffs grow toward the middle; filled over their doubled outline they read as one shape.
  const int puffs = 5;
  for (int i = 0; i < puffs; ++i) {
    double t = (i + 0.5) / puffs;
    double radius = h * (0.45 + 0.55 * std::sin(M_PI * t)) * 0.62;
    // Without a new sub-path cairo would join each arc to the end of the previous one with a line.
    // The middle radius is 0.62 h, the outer ones about 0.38 h.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w * t, baseY - radius * 0.8, radius, 0, 2 * M_PI);
  }
  kit::roundedRect(cr, x, baseY - h * 0.45, w, h * 0.45, h * 0.2);
}

}  // namespace assetgen
