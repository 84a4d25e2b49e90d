#include "tools/assetgen/data/PaintKit.h"

#include <cmath>

namespace assetgen {

Rgb PaintKit::mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void PaintKit::color(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

namespace {

void addStop(cairo_pattern_t* pattern, double offset, Rgb c) {
  cairo_pattern_add_color_stop_rgb(pattern, offset, c.r, c.g, c.b);
}

// The outline is stroked first at twice its width and the fill laid over it, so a
// shape made of overlapping parts (a cloud's puffs) shows only its outer edge.
void fillAndStroke(cairo_t* cr, cairo_pattern_t* pattern, double outline, Rgb ink) {
  if (outline > 0) {
    PaintKit::color(cr, ink);
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_fill(cr);
}

}  // namespace

void PaintKit::shade(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double outline, Rgb ink) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStop(pattern, 0, lit(base));
  addStop(pattern, 0.45, base);
  addStop(pattern, 1, shaded(base));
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

void PaintKit::glow(cairo_t* cr, double x, double y, double r0, double r1, Rgb colour, double alpha) {
  cairo_pattern_t* halo = cairo_pattern_create_radial(x, y, r0, x, y, r1);
  cairo_pattern_add_color_stop_rgba(halo, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(halo, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, halo);
  cairo_arc(cr, x, y, r1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
}

void PaintKit::ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void PaintKit::roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void PaintKit::star(cairo_t* cr, double cx, double cy, double outer, double inner, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    double angle = turn - M_PI / 2 + i * M_PI / 5;
    double radius = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void PaintKit::cloud(cairo_t* cr, double x, double baseY, double w, double h) {
  // Puffs grow toward the middle; filled with the non-zero rule over their doubled
  // outline they read as one shape.
  const int puffs = 5;
  for (int i = 0; i < puffs; ++i) {
    double t = (i + 0.5) / puffs;
    double radius = h * (0.45 + 0.55 * std::sin(M_PI * t)) * 0.62;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w * t, baseY - radius * 0.8, radius, 0, 2 * M_PI);
  }
  roundedRect(cr, x, baseY - h * 0.45, w, h * 0.45, h * 0.2);
}

}  // namespace assetgen
