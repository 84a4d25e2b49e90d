#pragma once
// Drawing helpers in the shared style: soft shading lit from the upper left,
// clean dark outlines, rounded shapes. All measures are in pixels.
#include <cairo.h>

#include "tools/assetgen/Palette.h"

namespace assetgen {

class PaintKit {
 public:
  static Rgb mix(Rgb a, Rgb b, double t);
  static Rgb lit(Rgb base) { return mix(base, {1, 1, 1}, palette::kHighlightMix); }
  static Rgb shaded(Rgb base) { return mix(base, palette::kInk, palette::kShadeMix); }
  static void color(cairo_t* cr, Rgb c, double alpha = 1);

  // Fills the current path with `base`, lit toward the upper left of the box
  // (x0, y0)-(x1, y1) and shaded toward its lower right, then strokes it with
  // `ink` `outline` pixels wide (none when 0) and clears the path.
  static void shade(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double outline,
                    Rgb ink = palette::kInk);
  // The same with light from the top only, so a fill repeats along a row of tiles.
  static void shadeVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double outline,
                            Rgb ink = palette::kInk);
  // Fills the current path flat and outlines it.
  static void flat(cairo_t* cr, Rgb base, double outline, Rgb ink = palette::kInk, double alpha = 1);

  // A soft halo: `colour` at `alpha` at radius r0 fading to nothing at r1.
  static void glow(cairo_t* cr, double x, double y, double r0, double r1, Rgb colour, double alpha);

  static void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
  static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
  // A five-pointed star centred at (cx, cy).
  static void star(cairo_t* cr, double cx, double cy, double outer, double inner, double turn = 0);
  // A puffy cloud: overlapping circles along a flat base of width w at (x, baseY).
  static void cloud(cairo_t* cr, double x, double baseY, double w, double h);
};

}  // namespace assetgen
