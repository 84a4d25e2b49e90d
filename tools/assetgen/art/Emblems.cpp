/*
 * Draws small symbols as cairo paths whose geometry is given in fractions of one radius, so a
 * symbol grows and shrinks with r. propIcon picks a picture by number and hands three of them to
 * the wheel, coin and snowflake functions at a reduced radius, so a change to those shows in the
 * icons too. Shapes are painted back to front, which makes the order of calls part of the picture.
 * Nothing here saves the cairo state, so a colour or line width set directly stays set for the
 * caller.
 */
#include "tools/assetgen/art/Emblems.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

constexpr double kTwoPi = 2 * M_PI;

}  // namespace

// turn is in radians and is handed to the rim as well as the spokes. The six spokes stand 60
// degrees apart, so they look the same again after a turn of M_PI / 3.
void wheelShape(cairo_t* cr, double cx, double cy, double r, double turn, Rgb rim) {
  spikyCircle(cr, cx, cy, r * 0.86, r * 0.14, 14, turn);
  shade(cr, rim, r * 0.06 + 0.8);
  cairo_arc(cr, cx, cy, r * 0.66, 0, kTwoPi);
  shadeRadial(cr, palette::kPlum, 1);
  for (int spoke = 0; spoke < 6; ++spoke) {
    double a = turn + spoke * M_PI / 3;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    // Spokes end at 0.64 r, just inside the plum disc of 0.66 r, and the gold hub painted after
    // the loop hides where they meet.
    cairo_line_to(cr, cx + std::cos(a) * r * 0.64, cy + std::sin(a) * r * 0.64);
    setColour(cr, rgb(0xd8d8e8));
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, r * 0.2, 0, kTwoPi);
  shadeRadial(cr, palette::kGold, 1);
}

void snowflake(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  for (int arm = 0; arm < 6; ++arm) {
    double a = arm * M_PI / 3;
    double ex = cx + std::cos(a) * r, ey = cy + std::sin(a) * r;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, ex, ey);
    for (int side : {-1, 1}) {
      double bx = cx + std::cos(a) * r * 0.6, by = cy + std::sin(a) * r * 0.6;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + std::cos(a + side * 0.8) * r * 0.3, by + std::sin(a + side * 0.8) * r * 0.3);
    }
  }
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, r * 0.28);
  // The path is kept so that white can follow on the same lines. For r = 10 the ink is 2.8 wide
  // and the white 1.4, which leaves a 0.7 border on both sides.
  cairo_stroke_preserve(cr);
  setColour(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.14);
  cairo_stroke(cr);
}

void coinShape(cairo_t* cr, double cx, double cy, double r, double turn) {
  // The sign of turn is dropped, so front and back look alike. The floor of 0.12 keeps an edge-on
  // coin visible: r = 10 gives rx 5 at turn -0.5 and 1.2 at turn 0.
  double rx = r * std::max(0.12, std::abs(turn));
  ellipse(cr, cx, cy, rx, r);
  shadeRadial(cr, palette::kGold, r * 0.09 + 0.6);
  if (std::abs(turn) > 0.4) {
    ellipse(cr, cx, cy, rx * 0.7, r * 0.7);
    setColour(cr, palette::kGoldDark, 0.8);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    star(cr, cx, cy, r * 0.4 * std::abs(turn), r * 0.18 * std::abs(turn), 5);
    shadeFlat(cr, lighter(palette::kGold, 0.5), 0);
  }
  gloss(cr, cx - rx * 0.3, cy - r * 0.45, rx * 0.45, r * 0.25, 0.7);
}

void propIcon(cairo_t* cr, int id, double cx, double cy, double r) {
  switch (id) {
    case 1:  // crown
      polygon(cr, {{cx - r * 0.7, cy + r * 0.45}, {cx - r * 0.8, cy - r * 0.4}, {cx - r * 0.35, cy},
                   {cx, cy - r * 0.65}, {cx + r * 0.35, cy}, {cx + r * 0.8, cy - r * 0.4}, {cx + r * 0.7, cy + r * 0.45}});
      shade(cr, palette::kGold, r * 0.08);
      cairo_arc(cr, cx, cy + r * 0.15, r * 0.12, 0, kTwoPi);
      shadeFlat(cr, palette::kDanger, r * 0.05);
      break;
    case 2: {  // horseshoe magnet
      cairo_new_path(cr);
      cairo_arc_negative(cr, cx, cy, r * 0.55, M_PI, 0);
      setColour(cr, palette::kInk);
      cairo_set_line_width(cr, r * 0.42);
      cairo_stroke_preserve(cr);
      setColour(cr, palette::kDanger);
      cairo_set_line_width(cr, r * 0.3);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_arc_negative(cr, cx, cy, r * 0.55, M_PI, 0);
      for (int side : {-1, 1}) {
        cairo_rectangle(cr, cx + side * r * 0.55 - r * 0.17, cy - r * 0.05, r * 0.34, r * 0.45);
        shadeFlat(cr, rgb(0xe8e8f0), r * 0.06);
      }
      break;
    }
    case 3:  // two arrows up
      for (int k = 0; k < 2; ++k) {
        // The step of 0.6 r equals an arrow's height, so the lower tip, at cy - 0.25 r, is level
        // with the upper arrow's bottom corners.
        double y = cy - r * 0.5 + k * r * 0.6;
        polygon(cr, {{cx, y - r * 0.35}, {cx + r * 0.6, y + r * 0.25}, {cx + r * 0.25, y + r * 0.25},
                     {cx, y}, {cx - r * 0.25, y + r * 0.25}, {cx - r * 0.6, y + r * 0.25}});
        shade(cr, palette::kFriendly, r * 0.07);
      }
      break;
    case 4:
      wheelShape(cr, cx, cy, r * 0.85, 0.2, rgb(0xb0b0c8));
      break;
    case 5:  // lightning bolt
      polygon(cr, {{cx + r * 0.15, cy - r * 0.85}, {cx - r * 0.5, cy + r * 0.1}, {cx - r * 0.05, cy + r * 0.1},
                   {cx - r * 0.2, cy + r * 0.85}, {cx + r * 0.5, cy - r * 0.15}, {cx + r * 0.05, cy - r * 0.15}});
      shade(cr, rgb(0xffe14a), r * 0.08);
      break;
    case 6:  // a stack of coins
      // Counting down paints the upper right coin first and the lower left one last, in front.
      for (int k = 2; k >= 0; --k) coinShape(cr, cx - r * 0.25 + k * r * 0.25, cy + r * 0.2 - k * r * 0.22, r * 0.45);
      break;
    case 7:
      snowflake(cr, cx, cy, r * 0.75);
      break;
    case 8:  // shield
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy - r * 0.8);
      cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.6, cx + r * 0.7, cy - r * 0.6, cx + r * 0.7, cy - r * 0.55);
      cairo_curve_to(cr, cx + r * 0.7, cy + r * 0.2, cx + r * 0.4, cy + r * 0.6, cx, cy + r * 0.85);
      cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.6, cx - r * 0.7, cy + r * 0.2, cx - r * 0.7, cy - r * 0.55);
      cairo_curve_to(cr, cx - r * 0.7, cy - r * 0.6, cx - r * 0.4, cy - r * 0.6, cx, cy - r * 0.8);
      cairo_close_path(cr);
      shade(cr, rgb(0x8fb0e0), r * 0.08);
      star(cr, cx, cy, r * 0.32, r * 0.14, 5);
      shadeFlat(cr, palette::kGold, r * 0.04);
      break;
    // Id 9 lands here, and so does a number outside 1..9.
    default:  // heart with a plus
      heart(cr, cx, cy + r * 0.05, r * 1.4);
      shadeRadial(cr, palette::kDanger, r * 0.08);
      cairo_rectangle(cr, cx - r * 0.08, cy - r * 0.35, r * 0.16, r * 0.6);
      cairo_rectangle(cr, cx - r * 0.3, cy - r * 0.13, r * 0.6, r * 0.16);
      setColour(cr, {1, 1, 1});
      cairo_fill(cr);
      break;
  }
}

}  // namespace assetgen
