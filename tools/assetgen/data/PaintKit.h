#pragma once
// The scenery's own fills on top of the shared drawing kit: gradients over a
// given box or along rows only (so a fill repeats along a row of tiles), and
// outlines in any ink, for the paler lines of distant planes. The outline is
// stroked under the fill, so a shape of overlapping parts shows only its outer
// edge. Measures are in the context's units.
#include <cairo.h>

#include "tools/assetgen/Palette.h"

namespace assetgen {

class PaintKit {
 public:
  // Fills the current path with `base`, lit toward the upper left of the box
  // (x0, y0)-(x1, y1) and shaded toward its lower right, ringed with `ink`
  // `outline` wide (none when 0), and clears the path.
  static void shade(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double outline,
                    Rgb ink = palette::kInk);
  // The same with a gradient from `top` at y0 to `bottom` at y1.
  static void shadeVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double outline,
                            Rgb ink = palette::kInk);
  // A flat fill at `alpha`, ringed the same way.
  static void flat(cairo_t* cr, Rgb base, double outline, Rgb ink = palette::kInk, double alpha = 1);
  // A puffy cloud path: overlapping circles along a flat base of width w at (x, baseY).
  static void cloud(cairo_t* cr, double x, double baseY, double w, double h);
};

}  // namespace assetgen
