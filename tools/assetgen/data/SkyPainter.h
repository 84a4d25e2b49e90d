#pragma once
// Paints the still backdrops behind the scenes: 1 a clear day, 2 a hot desert
// afternoon, and four night skies that suit both the snow and the city (3 moon
// and stars, 4 dusk, 5 aurora, 6 a cold moonlit twilight).
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/Canvas.h"

namespace assetgen {

class SkyPainter {
 public:
  // The sky gradient of backdrop n, `width` x `height` pixels; it changes only
  // from row to row, so it costs one tile per row.
  static Canvas gradient(int backdrop, int width, int height);
  // What hangs in the sky of backdrop n: sun or moon, clouds, stars, lights.
  static Canvas details(int backdrop, int width, int height, double s);

 private:
  static void sun(cairo_t* cr, double x, double y, double r, double outline);
  static void moon(cairo_t* cr, double x, double y, double r, bool crescent, double outline);
  static void stars(cairo_t* cr, int count, int width, double bottom, double s, unsigned seed);
  static void clouds(cairo_t* cr, int count, int width, double top, double bottom, double s, Rgb colour,
                     double alpha, unsigned seed);
  static void aurora(cairo_t* cr, int width, double s);
};

}  // namespace assetgen
