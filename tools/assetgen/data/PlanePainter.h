#pragma once
// Paints the far and near planes of the four scenes: meadow hills, desert mesas
// and rock spires, snowy mountains and pine woods, a night skyline. Each plane
// is drawn twice end to end, so everything that crosses its right edge comes
// back in at its left edge.
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/Canvas.h"

namespace assetgen {

class PlanePainter {
 public:
  // The far (far = true) or near plane of scene 1 to 4, width x height pixels at s pixels per point.
  static Canvas paint(int scene, bool far, int width, int height, double s);

 private:
  static void hills(cairo_t* cr, int width, int height, double baseY, double amplitude, int seed, Rgb colour,
                    double outline, Rgb ink);
  static void mesas(cairo_t* cr, int width, int height, double s, Rgb colour, Rgb ink);
  static void spires(cairo_t* cr, int width, int height, double s, Rgb colour, Rgb ink);
  static void mountains(cairo_t* cr, int width, int height, double s, Rgb colour, Rgb ink);
  static void skyline(cairo_t* cr, int width, int height, double s, bool near, Rgb colour, Rgb windows, Rgb ink);
  static void treeRow(cairo_t* cr, int width, int height, double s, bool pines, Rgb colour, Rgb ink);
};

}  // namespace assetgen
