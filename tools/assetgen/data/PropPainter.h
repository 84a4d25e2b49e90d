#pragma once
// Scenery props that stand on a run map's ground, each drawn with its base at
// (x, y) in pixels. `s` is pixels per point; `outline` the ink width in pixels.
#include <cairo.h>

#include "tools/assetgen/data/SceneLook.h"

namespace assetgen {

class PropPainter {
 public:
  PropPainter(cairo_t* cr, double s, double outline) : cr_(cr), s_(s), outline_(outline) {}

  // Meadow.
  void tree(double x, double y, double height, Rgb leaves) const;
  void bush(double x, double y, double width, Rgb leaves) const;
  void fence(double x, double y, int posts) const;
  void flower(double x, double y, Rgb petals) const;
  void mushroom(double x, double y) const;
  void signpost(double x, double y) const;
  // Desert.
  void cactus(double x, double y, double height, Rgb green) const;
  void boulder(double x, double y, double width, Rgb stone) const;
  void rockArch(double x, double y, double width, Rgb stone) const;
  // Snow.
  void pine(double x, double y, double height, Rgb green) const;
  void snowman(double x, double y) const;
  void iceCrystal(double x, double y, double height) const;
  // Night city.
  void lampPost(double x, double y) const;
  void bench(double x, double y) const;
  void hydrant(double x, double y) const;
  void bin(double x, double y) const;
  // A drain grate set into the pavement, centred at (x, y).
  void drain(double x, double y) const;
  // Small things along the ground's edge.
  void tuft(double x, double y, Rgb grass) const;
  void pebble(double x, double y, Rgb stone) const;

 private:
  double p(double points) const { return points * s_; }

  cairo_t* cr_;
  double s_;
  double outline_;
};

}  // namespace assetgen
