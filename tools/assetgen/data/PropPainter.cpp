/*
 * Draws scenery from filled shapes on a cairo context, where y grows downward, so a prop rises
 * from its base by subtracting from y. A method builds a path and hands it to PaintKit with a
 * colour, the box the shading spans and an ink width. Parts painted later cover earlier ones, so
 * the order of calls within a method decides what lies in front. Nothing here calls cairo_new_path
 * between parts, so the drawing relies on PaintKit using the path up. Positions arrive in pixels,
 * while sizes are points that p() scales.
 */
#include "tools/assetgen/data/PropPainter.h"

#include <cmath>

#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/data/PaintKit.h"

namespace assetgen {

namespace {

// Where wood lies on wood, as with fence posts over rails or the signpost's board over its post,
// the front part takes a lighter tone of this to stand out.
const Rgb kWood = rgb(0xa86a3a);
const Rgb kWhite = rgb(0xffffff);
const Rgb kIron = rgb(0x4a4e6e);

}  // namespace

// The trunk's half-width shrinks from 0.09 of the height at the foot to 0.036 at the top: 20.7 and
// 8.28 points for a height of 230. It ends at 0.6 of the height, inside a crown that reaches down
// to about 0.43, so the crown has to be painted second to hide the cut end.
void PropPainter::tree(double x, double y, double height, Rgb leaves) const {
  double trunkW = p(height * 0.09);
  cairo_move_to(cr_, x - trunkW, y);
  cairo_curve_to(cr_, x - trunkW * 0.6, y - p(height * 0.3), x - trunkW * 0.5, y - p(height * 0.5), x - trunkW * 0.4,
                 y - p(height * 0.6));
  cairo_line_to(cr_, x + trunkW * 0.4, y - p(height * 0.6));
  cairo_curve_to(cr_, x + trunkW * 0.5, y - p(height * 0.5), x + trunkW * 0.6, y - p(height * 0.3), x + trunkW, y);
  cairo_close_path(cr_);
  PaintKit::shade(cr_, kWood, x - trunkW, y - p(height * 0.6), x + trunkW, y, outline_);
  double r = p(height * 0.28);
  double cy = y - p(height * 0.68);
  // The three lobes share one path and one shading box, so the light runs across the crown as a
  // whole instead of starting afresh on each lobe.
  kit::ellipse(cr_, x - r * 0.7, cy + r * 0.25, r * 0.75, r * 0.65);
  kit::ellipse(cr_, x + r * 0.7, cy + r * 0.2, r * 0.75, r * 0.65);
  kit::ellipse(cr_, x, cy - r * 0.35, r, r * 0.85);
  PaintKit::shade(cr_, leaves, x - r * 1.4, cy - r * 1.2, x + r * 1.4, cy + r, outline_);
  kit::ellipse(cr_, x - r * 0.35, cy - r * 0.65, r * 0.3, r * 0.18);
  PaintKit::flat(cr_, kit::lighter(leaves), 0, palette::kInk, 0.7);
}

// The outer lobes dip 0.06 of the width below y, 5.4 points for a width of 90, so the bush needs
// ground painted over its foot to look planted.
void PropPainter::bush(double x, double y, double width, Rgb leaves) const {
  double w = p(width);
  kit::ellipse(cr_, x - w * 0.25, y - w * 0.18, w * 0.3, w * 0.24);
  kit::ellipse(cr_, x + w * 0.25, y - w * 0.16, w * 0.28, w * 0.22);
  kit::ellipse(cr_, x, y - w * 0.3, w * 0.3, w * 0.28);
  PaintKit::shade(cr_, leaves, x - w * 0.5, y - w * 0.55, x + w * 0.5, y, outline_);
}

// Here x is the centre of the first post, not the middle of the fence. Six posts leave five gaps
// of 34 points, so the rails are 178 points long with their 4 point overhang at both ends. At
// least one post is needed, since zero would make the rail width negative.
void PropPainter::fence(double x, double y, int posts) const {
  double gap = p(34);
  for (int rail = 0; rail < 2; ++rail) {
    kit::roundedRect(cr_, x - p(4), y - p(22 + 18 * rail), gap * (posts - 1) + p(8), p(7), p(2));
    PaintKit::shade(cr_, kWood, x, y - p(40), x + gap * posts, y, outline_);
  }
  // Posts come after the rails so that they stand in front of them.
  for (int i = 0; i < posts; ++i) {
    double px = x + gap * i;
    cairo_move_to(cr_, px - p(6), y);
    cairo_line_to(cr_, px - p(6), y - p(46));
    cairo_line_to(cr_, px, y - p(54));
    cairo_line_to(cr_, px + p(6), y - p(46));
    cairo_line_to(cr_, px + p(6), y);
    cairo_close_path(cr_);
    PaintKit::shade(cr_, kit::lighter(kWood), px - p(6), y - p(54), px + p(6), y, outline_);
  }
}

void PropPainter::flower(double x, double y, Rgb petals) const {
  cairo_move_to(cr_, x, y);
  cairo_line_to(cr_, x, y - p(16));
  kit::setColour(cr_, palette::kGrassDark);
  cairo_set_line_width(cr_, p(2));
  cairo_stroke(cr_);
  // Five petals sit 72 degrees apart on a circle of 4.5 points. With a radius of 3.4 they overlap
  // their neighbours and reach 7.9 points out, just inside the 8 point shading box; the gold
  // centre then covers the middle.
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5;
    kit::ellipse(cr_, x + p(4.5) * std::cos(a), y - p(18) + p(4.5) * std::sin(a), p(3.4), p(3.4));
  }
  PaintKit::shade(cr_, petals, x - p(8), y - p(26), x + p(8), y - p(10), outline_ * 0.6);
  kit::ellipse(cr_, x, y - p(18), p(2.6), p(2.6));
  PaintKit::flat(cr_, palette::kGold, outline_ * 0.4);
}

// The cap's lower edge lies at 14 points and the stem's top at 16, so the cap, painted second,
// hides the join.
void PropPainter::mushroom(double x, double y) const {
  kit::roundedRect(cr_, x - p(5), y - p(16), p(10), p(16), p(3));
  PaintKit::shade(cr_, rgb(0xfff0d8), x - p(5), y - p(16), x + p(5), y, outline_ * 0.7);
  cairo_move_to(cr_, x - p(15), y - p(14));
  // A cubic curve with both control points at 34 and both ends at 14 peaks three quarters of the
  // way up, at 29 points, which is why the shading box stops at 30 and not 34.
  cairo_curve_to(cr_, x - p(15), y - p(34), x + p(15), y - p(34), x + p(15), y - p(14));
  cairo_close_path(cr_);
  PaintKit::shade(cr_, palette::kDanger, x - p(15), y - p(30), x + p(15), y - p(14), outline_ * 0.7);
  for (int i = -1; i <= 1; ++i) {
    // The middle spot sits 3 points higher than its neighbours to follow the dome.
    kit::ellipse(cr_, x + p(7) * i, y - p(23 + (i == 0 ? 3 : 0)), p(2.6), p(2));
    PaintKit::flat(cr_, kWhite, 0);
  }
}

// The board runs past the post on both sides and ends in a tip 34 points to the right, so the sign
// points right.
void PropPainter::signpost(double x, double y) const {
  cairo_rectangle(cr_, x - p(4), y - p(70), p(8), p(70));
  PaintKit::shade(cr_, kWood, x - p(4), y - p(70), x + p(4), y, outline_);
  cairo_move_to(cr_, x - p(26), y - p(66));
  cairo_line_to(cr_, x + p(22), y - p(66));
  cairo_line_to(cr_, x + p(34), y - p(56));
  cairo_line_to(cr_, x + p(22), y - p(46));
  cairo_line_to(cr_, x - p(26), y - p(46));
  cairo_close_path(cr_);
  PaintKit::shade(cr_, kit::lighter(kWood), x - p(26), y - p(66), x + p(34), y - p(46), outline_);
}

// w is half the trunk's width: a height of 120 gives 19.2 points, so a trunk 38.4 points wide. An
// arm is an upright plus a crossbar that starts inside the trunk, at 0.4 w from the centre. Trunk
// and arms form one path, so they are shaded as one body.
void PropPainter::cactus(double x, double y, double height, Rgb green) const {
  double w = p(height * 0.16);
  double h = p(height);
  kit::roundedRect(cr_, x - w, y - h, 2 * w, h, w);
  kit::roundedRect(cr_, x - w * 2.6, y - h * 0.72, w * 1.1, h * 0.34, w * 0.55);
  kit::roundedRect(cr_, x - w * 2.6, y - h * 0.48, w * 2.2, w * 0.9, w * 0.45);
  kit::roundedRect(cr_, x + w * 1.5, y - h * 0.86, w * 1.1, h * 0.4, w * 0.55);
  kit::roundedRect(cr_, x + w * 0.4, y - h * 0.56, w * 2.2, w * 0.9, w * 0.45);
  PaintKit::shade(cr_, green, x - w * 2.6, y - h, x + w * 2.6, y, outline_);
  kit::setColour(cr_, kit::darker(green), 0.8);
  cairo_set_line_width(cr_, outline_ * 0.6);
  // Steps by 2 to visit -1 and 1, giving one rib on either side of the centre line.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr_, x + i * w * 0.4, y - h + w * 0.8);
    cairo_line_to(cr_, x + i * w * 0.4, y - p(4));
    cairo_stroke(cr_);
  }
}

// The two curves meet at 0.15 of the width right of the centre, which keeps the stone lopsided.
void PropPainter::boulder(double x, double y, double width, Rgb stone) const {
  double w = p(width);
  cairo_move_to(cr_, x - w * 0.5, y);
  cairo_curve_to(cr_, x - w * 0.55, y - w * 0.5, x - w * 0.1, y - w * 0.7, x + w * 0.15, y - w * 0.6);
  cairo_curve_to(cr_, x + w * 0.45, y - w * 0.5, x + w * 0.55, y - w * 0.3, x + w * 0.5, y);
  cairo_close_path(cr_);
  PaintKit::shade(cr_, stone, x - w * 0.5, y - w * 0.65, x + w * 0.5, y, outline_);
}

void PropPainter::rockArch(double x, double y, double width, Rgb stone) const {
  double w = p(width);
  double h = w * 0.7;
  cairo_move_to(cr_, x - w * 0.5, y);
  cairo_curve_to(cr_, x - w * 0.52, y - h * 0.8, x - w * 0.3, y - h, x, y - h);
  cairo_curve_to(cr_, x + w * 0.3, y - h, x + w * 0.52, y - h * 0.8, x + w * 0.5, y);
  cairo_line_to(cr_, x + w * 0.28, y);
  cairo_curve_to(cr_, x + w * 0.26, y - h * 0.55, x + w * 0.12, y - h * 0.66, x, y - h * 0.66);
  cairo_curve_to(cr_, x - w * 0.12, y - h * 0.66, x - w * 0.26, y - h * 0.55, x - w * 0.28, y);
  cairo_close_path(cr_);
  PaintKit::shade(cr_, stone, x - w * 0.5, y - h, x + w * 0.5, y, outline_);
  kit::setColour(cr_, kit::darker(stone), 0.7);
  cairo_set_line_width(cr_, outline_ * 0.7);
  // Rock layers are marked at 0.3 and 0.6 of the height, on the legs. Those on the right sit 6
  // points lower so that the two sides don't mirror each other.
  for (int i = 1; i <= 2; ++i) {
    cairo_move_to(cr_, x - w * 0.48, y - h * 0.3 * i);
    cairo_line_to(cr_, x - w * 0.32, y - h * 0.3 * i);
    cairo_move_to(cr_, x + w * 0.32, y - h * 0.3 * i + p(6));
    cairo_line_to(cr_, x + w * 0.48, y - h * 0.3 * i + p(6));
  }
  cairo_stroke(cr_);
}

// The tip ends above the given height: the top tier starts at 0.65 and is 0.4 tall, so a height of
// 230 draws 241.5 points.
void PropPainter::pine(double x, double y, double height, Rgb green) const {
  double h = p(height);
  cairo_rectangle(cr_, x - h * 0.05, y - h * 0.2, h * 0.1, h * 0.2);
  PaintKit::shade(cr_, kWood, x - h * 0.05, y - h * 0.2, x + h * 0.05, y, outline_);
  // Tiers go from the bottom up, narrowing as they rise. Each of the upper two starts 0.15 of the
  // height below the tip of the one beneath and so covers it.
  for (int tier = 0; tier < 3; ++tier) {
    double base = y - h * (0.15 + 0.25 * tier);
    double half = h * (0.36 - 0.09 * tier);
    double top = base - h * 0.4;
    cairo_move_to(cr_, x - half, base);
    cairo_line_to(cr_, x, top);
    cairo_line_to(cr_, x + half, base);
    cairo_close_path(cr_);
    PaintKit::shade(cr_, green, x - half, top, x + half, base, outline_);
    // Snow lying on the tier.
    cairo_move_to(cr_, x - half * 0.45, top + (base - top) * 0.45);
    cairo_line_to(cr_, x, top + p(2));
    cairo_line_to(cr_, x + half * 0.45, top + (base - top) * 0.45);
    // The snow's ends lie 0.45 of the way down the tier, where its sloping sides are 0.45 of the
    // half-width out. One control point lies lower and the other higher, which gives the snow a
    // wavy lower edge.
    cairo_curve_to(cr_, x + half * 0.2, top + (base - top) * 0.6, x - half * 0.2, top + (base - top) * 0.35,
                   x - half * 0.45, top + (base - top) * 0.45);
    cairo_close_path(cr_);
    PaintKit::flat(cr_, palette::kSnow, 0);
  }
}

// The balls are stacked from the ground up, and their centres are kept because the face, scarf and
// hat are placed from them.
void PropPainter::snowman(double x, double y) const {
  const double radii[3] = {26, 19, 14};
  double cy = y;
  double centres[3];
  for (int i = 0; i < 3; ++i) {
    // The first ball is lifted by its full radius, the others by 1.7 of their own, so that they
    // sink into the ball below. The centres come out at 26, 58.3 and 82.1 points above y.
    cy -= p(radii[i]) * (i == 0 ? 1 : 1.7);
    centres[i] = cy;
    kit::ellipse(cr_, x, cy, p(radii[i]), p(radii[i]) * 0.95);
    PaintKit::shade(cr_, palette::kSnow, x - p(radii[i]), cy - p(radii[i]), x + p(radii[i]), cy + p(radii[i]),
                    outline_);
  }
  double head = centres[2];
  cairo_move_to(cr_, x + p(2), head);
  cairo_line_to(cr_, x + p(16), head + p(3));
  cairo_line_to(cr_, x + p(2), head + p(5));
  cairo_close_path(cr_);
  PaintKit::flat(cr_, rgb(0xff8a2a), outline_ * 0.5);
  for (int i = -1; i <= 1; i += 2) {
    kit::ellipse(cr_, x + p(5) * i - p(1), head - p(4), p(2), p(2));
    PaintKit::flat(cr_, palette::kInk, 0);
  }
  // The scarf is painted after both balls because it hides the seam between the head and the
  // middle one.
  kit::roundedRect(cr_, x - p(16), centres[1] - p(18), p(32), p(7), p(3));
  PaintKit::flat(cr_, palette::kDanger, outline_ * 0.6);
  // Crown and brim overlap by 1 point and are filled together, so no line shows between them.
  cairo_rectangle(cr_, x - p(10), head - p(30), p(20), p(16));
  cairo_rectangle(cr_, x - p(15), head - p(15), p(30), p(4));
  PaintKit::flat(cr_, palette::kInk, outline_ * 0.4);
}

// The middle shard has the full height and stands upright because its i is 0; the outer two have
// 0.62 of it and lean outward. A height of 70 gives 70 and 43.4 points, with centres 15.4 points
// apart.
void PropPainter::iceCrystal(double x, double y, double height) const {
  double h = p(height);
  for (int i = -1; i <= 1; ++i) {
    double tip = h * (i == 0 ? 1 : 0.62);
    double cx = x + i * h * 0.22;
    cairo_move_to(cr_, cx - h * 0.1, y);
    cairo_line_to(cr_, cx - h * 0.1 + i * h * 0.06, y - tip * 0.8);
    cairo_line_to(cr_, cx + i * h * 0.1, y - tip);
    cairo_line_to(cr_, cx + h * 0.1 + i * h * 0.06, y - tip * 0.8);
    cairo_line_to(cr_, cx + h * 0.1, y);
    cairo_close_path(cr_);
    PaintKit::shade(cr_, palette::kIce, cx - h * 0.1, y - tip, cx + h * 0.1, y, outline_);
  }
}

// The glow has to come after the post and before the lamp head, so that it lights the post's top
// but leaves the head crisp.
void PropPainter::lampPost(double x, double y) const {
  cairo_rectangle(cr_, x - p(4), y - p(150), p(8), p(150));
  PaintKit::shade(cr_, kIron, x - p(4), y - p(150), x + p(4), y, outline_);
  kit::roundedRect(cr_, x - p(9), y - p(20), p(18), p(20), p(3));
  PaintKit::shade(cr_, kIron, x - p(9), y - p(20), x + p(9), y, outline_);
  // The glow, then the lamp head.
  kit::glow(cr_, x, y - p(158), p(60), {1, 0.92, 0.6}, 0.55);
  cairo_move_to(cr_, x - p(14), y - p(150));
  cairo_line_to(cr_, x - p(10), y - p(168));
  cairo_line_to(cr_, x + p(10), y - p(168));
  cairo_line_to(cr_, x + p(14), y - p(150));
  cairo_close_path(cr_);
  PaintKit::flat(cr_, rgb(0xfff2b0), outline_);
  cairo_move_to(cr_, x - p(16), y - p(168));
  cairo_line_to(cr_, x, y - p(178));
  cairo_line_to(cr_, x + p(16), y - p(168));
  cairo_close_path(cr_);
  PaintKit::shade(cr_, kIron, x - p(16), y - p(178), x + p(16), y - p(168), outline_);
}

void PropPainter::bench(double x, double y) const {
  for (int i = -1; i <= 1; i += 2) {
    cairo_rectangle(cr_, x + i * p(24) - p(3), y - p(20), p(6), p(20));
    PaintKit::flat(cr_, kIron, outline_ * 0.8);
  }
  kit::roundedRect(cr_, x - p(34), y - p(24), p(68), p(7), p(2));
  PaintKit::shade(cr_, kWood, x - p(34), y - p(24), x + p(34), y - p(17), outline_);
  for (int i = 0; i < 2; ++i) {
    kit::roundedRect(cr_, x - p(34), y - p(44 - 10 * i), p(68), p(6), p(2));
    // Both planks use the same box, from 44 to 28 points, so the shading runs on from the upper to
    // the lower one.
    PaintKit::shade(cr_, kWood, x - p(34), y - p(44), x + p(34), y - p(28), outline_);
  }
}

// Barrel and side outlets are one path; the domed cap is painted last to cover the barrel's top
// edge.
void PropPainter::hydrant(double x, double y) const {
  kit::roundedRect(cr_, x - p(9), y - p(30), p(18), p(30), p(4));
  kit::roundedRect(cr_, x - p(14), y - p(22), p(28), p(7), p(3));
  PaintKit::shade(cr_, palette::kDanger, x - p(14), y - p(36), x + p(14), y, outline_);
  kit::ellipse(cr_, x, y - p(31), p(9), p(7));
  PaintKit::shade(cr_, palette::kDanger, x - p(9), y - p(38), x + p(9), y - p(24), outline_);
}

// The body narrows from 28 points at the rim to 22 at the foot, and the lid overlaps the rim by 1
// point so no gap opens.
void PropPainter::bin(double x, double y) const {
  cairo_move_to(cr_, x - p(14), y - p(36));
  cairo_line_to(cr_, x - p(11), y);
  cairo_line_to(cr_, x + p(11), y);
  cairo_line_to(cr_, x + p(14), y - p(36));
  cairo_close_path(cr_);
  PaintKit::shade(cr_, rgb(0x5aa86a), x - p(14), y - p(36), x + p(14), y, outline_);
  kit::roundedRect(cr_, x - p(16), y - p(42), p(32), p(7), p(3));
  PaintKit::shade(cr_, rgb(0x4a8a5a), x - p(16), y - p(42), x + p(16), y - p(35), outline_);
}

// Unlike the standing props, this one reaches 5 points above and below y, so a caller has to place
// it below the ground's edge.
void PropPainter::drain(double x, double y) const {
  kit::roundedRect(cr_, x - p(16), y - p(5), p(32), p(10), p(3));
  PaintKit::flat(cr_, rgb(0x4a4e6e), outline_ * 0.6);
  kit::setColour(cr_, rgb(0x2a2e4a));
  cairo_set_line_width(cr_, p(1.5));
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr_, x + p(5) * i, y - p(3));
    cairo_line_to(cr_, x + p(5) * i, y + p(3));
  }
  cairo_stroke(cr_);
}

// Three blades form one outline with tips at 11, 14 and 10 points. It starts and ends 2 points
// below y so that the roots reach into the ground.
void PropPainter::tuft(double x, double y, Rgb grass) const {
  cairo_move_to(cr_, x - p(7), y + p(2));
  cairo_curve_to(cr_, x - p(6), y - p(4), x - p(9), y - p(8), x - p(10), y - p(11));
  cairo_curve_to(cr_, x - p(5), y - p(8), x - p(3), y - p(5), x - p(2), y - p(2));
  cairo_curve_to(cr_, x - p(1), y - p(8), x, y - p(11), x + p(1), y - p(14));
  cairo_curve_to(cr_, x + p(3), y - p(9), x + p(3), y - p(5), x + p(3), y - p(2));
  cairo_curve_to(cr_, x + p(5), y - p(6), x + p(8), y - p(9), x + p(11), y - p(10));
  cairo_curve_to(cr_, x + p(9), y - p(6), x + p(8), y - p(2), x + p(7), y + p(2));
  cairo_close_path(cr_);
  PaintKit::shade(cr_, grass, x - p(10), y - p(14), x + p(10), y, outline_ * 0.6);
}

// The ellipse spans from 7 points above y to 1 below it.
void PropPainter::pebble(double x, double y, Rgb stone) const {
  kit::ellipse(cr_, x, y - p(3), p(7), p(4));
  PaintKit::shade(cr_, stone, x - p(7), y - p(7), x + p(7), y, outline_ * 0.6);
}

}  // namespace assetgen
