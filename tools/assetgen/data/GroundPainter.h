#pragma once
// Paints a run map's ground: the walking surface along the ground's top and the
// body below it, in one scene's look. Every pattern repeats every kPeriod pixels
// across and is the same along a row of tiles, so the ground costs few tiles and
// chained maps meet without a seam.
#include <cairo.h>

#include "tools/assetgen/data/SceneLook.h"

namespace assetgen {

class GroundPainter {
 public:
  static constexpr int kPeriod = 128;

  // Paints the ground of `scene` from pixel row `top` (the ground's top edge) down
  // to `height`, across `width` pixels; `outline` is the ink width in pixels.
  static void paint(cairo_t* cr, int scene, double width, double height, double top, double outline);

 private:
  static void meadow(cairo_t* cr, const SceneLook& look, double width, double height, double top, double outline);
  static void desert(cairo_t* cr, const SceneLook& look, double width, double height, double top, double outline);
  static void snow(cairo_t* cr, const SceneLook& look, double width, double height, double top, double outline);
  static void city(cairo_t* cr, const SceneLook& look, double width, double height, double top, double outline);
  static void pebbles(cairo_t* cr, double width, double height, double from, Rgb fill, Rgb ink, double outline,
                      int seed);
  static void body(cairo_t* cr, const SceneLook& look, double width, double height, double top);
};

}  // namespace assetgen
