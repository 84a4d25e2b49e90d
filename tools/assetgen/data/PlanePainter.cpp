/*
 * Paints one background plane, near or far, onto a canvas whose left and right edges meet when the
 * plane is repeated. Three means keep that join: ridges made of whole sine cycles, shapes drawn a
 * second time when they cross an edge, and buildings that end exactly at the border. Fixed seeds
 * make each plane the same on every run, so adding or reordering random draws changes what
 * follows. Sizes are multiplied by s, and heights are measured up from the bottom edge and
 * subtracted from height.
 */
#include "tools/assetgen/data/PlanePainter.h"

#include <cmath>
#include <functional>

#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/data/PaintKit.h"
#include "tools/assetgen/data/Rng.h"
#include "tools/assetgen/data/SceneLook.h"

namespace assetgen {

namespace {

// The skyline picks an entry with below(4), so the table size and that bound change together.
const Rgb kFacades[4] = {rgb(0x8a4a6a), rgb(0x3f6a8a), rgb(0x9a5a4a), rgb(0x5a4a9a)};

// A ridge line that repeats exactly over the plane's width: whole sine cycles only.
struct Ridge {
  double base, amplitude;
  double phase[3];
  // The curves make 2, 5 and 9 full cycles over the width, so height and slope agree at both ends.
  // The weights add up to 1, which keeps the result within amplitude of base: 190 with amplitude
  // 30 stays between 160 and 220.
  double at(double x, double width) const {
    double t = 2 * M_PI * x / width;
    return base + amplitude * (0.5 * std::sin(2 * t + phase[0]) + 0.3 * std::sin(5 * t + phase[1]) +
                               0.2 * std::sin(9 * t + phase[2]));
  }
};

Ridge ridge(double base, double amplitude, int seed) {
  Rng rng(seed);
  // Braced values are evaluated left to right, so a seed gives the same three phases each time.
  // They span almost a full turn.
  return {base, amplitude, {rng.range(0, 6.28), rng.range(0, 6.28), rng.range(0, 6.28)}};
}

// Calls draw at x and again one width to the left or right when the shape of
// half-width `reach` crosses an edge.
void wrapped(double x, double reach, int width, const std::function<void(double)>& draw) {
  // With width 1000, a shape at 30 with reach 100 is drawn at 30 and again at 1030. The callback
  // may run more than once, so it must not draw random numbers, or the two halves at the join
  // would differ.
  draw(x);
  if (x - reach < 0) draw(x + width);
  if (x + reach > width) draw(x - width);
}


void fillBelow(cairo_t* cr, int width, int height, const std::function<double(double)>& topAt, Rgb colour,
               double outline, Rgb ink) {
  // The outline of the area starts and ends 4 pixels outside the canvas, which keeps its vertical
  // sides out of view. topAt is therefore also asked for positions just beyond the edges.
  cairo_move_to(cr, -4, height);
  for (double x = -4; x <= width + 4; x += 4) cairo_line_to(cr, x, topAt(x));
  cairo_line_to(cr, width + 4, height);
  cairo_close_path(cr);
  double top = height;
  // Finds the highest point of the edge, the smallest y, as the start of the gradient. Samples
  // every 16 pixels are close enough for shading.
  for (double x = 0; x <= width; x += 16) top = std::min(top, topAt(x));
  PaintKit::shadeVertical(cr, kit::lighter(colour), kit::darker(colour), top, height, 0);
  // The fill cleared the path, so the edge is traced again, open this time. Stroking it alone inks
  // the ridge and leaves the sides and bottom bare. Unlike in PaintKit, the line lies half on each
  // side of the edge.
  cairo_move_to(cr, -4, topAt(-4));
  for (double x = -4; x <= width + 4; x += 4) cairo_line_to(cr, x, topAt(x));
  kit::setColour(cr, ink);
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

}  // namespace

// The canvas has scale 1, so the painters work directly in pixels and s carries the scale. Scene 4
// maps to case 8 near and 9 far; values without a case, including the near plane of scene 1, get a
// row of leafy trees.
Canvas PlanePainter::paint(int scene, bool far, int width, int height, double s) {
  Canvas canvas(width, height, 1);
  cairo_t* cr = canvas.context();
  SceneLook look = SceneLook::of(scene);
  Rgb colour = far ? look.farHills : look.nearHills;
  // Distant things are drawn with paler lines.
  Rgb ink = kit::mix(colour, palette::kInk, far ? 0.45 : 0.7);
  // Used only by the far hills of scene 1; the other painters work out their line widths from s.
  double outline = palette::kOutlinePoints * s * (far ? 0.7 : 1);
  // One case per plane: scene * 2, plus 1 for the far plane.
  switch (scene * 2 + (far ? 1 : 0)) {
    case 2 * 2 + 1:
      mesas(cr, width, height, s, colour, ink);
      break;
    case 2 * 2:
      spires(cr, width, height, s, colour, ink);
      break;
    case 3 * 2 + 1:
      mountains(cr, width, height, s, colour, ink);
      break;
    case 3 * 2:
      treeRow(cr, width, height, s, true, colour, ink);
      break;
    case 4 * 2 + 1:
      skyline(cr, width, height, s, false, colour, kit::mix(look.foliage, colour, 0.55), ink);
      break;
    case 4 * 2:
      skyline(cr, width, height, s, true, colour, look.foliage, ink);
      break;
    case 1 * 2 + 1:
      // The back range comes first. It stays between 310 and 410 above the bottom (times s), the
      // front one between 260 and 340, so the back range shows above most of it.
      hills(cr, width, height, 360 * s, 50 * s, 3, kit::mix(colour, rgb(0xbfe4ff), 0.35), outline, ink);
      hills(cr, width, height, 300 * s, 40 * s, 5, colour, outline * 1.15, ink);
      break;
    default:
      treeRow(cr, width, height, s, false, colour, ink);
      break;
  }
  return canvas;
}

void PlanePainter::hills(cairo_t* cr, int width, int height, double baseY, double amplitude, int seed, Rgb colour,
                         double outline, Rgb ink) {
  Ridge line = ridge(baseY, amplitude, seed);
  fillBelow(cr, width, height, [&](double x) { return height - line.at(x, width); }, colour, outline, ink);
}

void PlanePainter::mesas(cairo_t* cr, int width, int height, double s, Rgb colour, Rgb ink) {
  // Drawn first so that the mesas, at least 300 high against at most 220, stand in front of it.
  hills(cr, width, height, 200 * s, 20 * s, 21, kit::darker(colour), palette::kOutlinePoints * s * 0.7, ink);
  Rng rng(29);
  const int count = 6;
  for (int i = 0; i < count; ++i) {
    // Each shape gets its own slot of width / count and a random place in the middle part of it.
    // With width 3000 and 6 slots, the first centre lies between 100 and 400. This spreads the
    // shapes without visible regularity.
    double cx = (i + rng.range(0.2, 0.8)) * width / count;
    double half = rng.range(90, 170) * s;
    double top = height - rng.range(300, 400) * s;
    // The reach is the half-width at the foot, the widest part, so a mesa whose foot alone crosses
    // an edge is still repeated.
    wrapped(cx, half * 1.3, width, [&](double x) {
      cairo_move_to(cr, x - half * 1.3, height);
      cairo_line_to(cr, x - half * 1.05, top + 50 * s);
      cairo_line_to(cr, x - half, top);
      cairo_line_to(cr, x + half, top);
      cairo_line_to(cr, x + half * 1.05, top + 50 * s);
      cairo_line_to(cr, x + half * 1.3, height);
      cairo_close_path(cr);
      PaintKit::shadeVertical(cr, kit::lighter(colour), colour, top, height, palette::kOutlinePoints * s * 0.7, ink);
      kit::setColour(cr, kit::darker(colour), 0.5);
      cairo_set_line_width(cr, 3 * s);
      for (double y = top + 40 * s; y < height; y += 46 * s) {
        // Follows the sloping side: the inset grows from 0.05 of half at the top to 0.3 at the
        // foot, and the 8 * s pulls the ends in from the outline.
        double inset = half * 0.05 + (y - top) / (height - top) * half * 0.25;
        cairo_move_to(cr, x - half - inset + 8 * s, y);
        cairo_line_to(cr, x + half + inset - 8 * s, y);
      }
      cairo_stroke(cr);
    });
  }
}

void PlanePainter::spires(cairo_t* cr, int width, int height, double s, Rgb colour, Rgb ink) {
  Rng rng(31);
  const int count = 9;
  for (int i = 0; i < count; ++i) {
    double cx = (i + rng.range(0.2, 0.8)) * width / count;
    double half = rng.range(28, 50) * s;
    double top = height - rng.range(230, 330) * s;
    wrapped(cx, half * 1.6, width, [&](double x) {
      // The column flares to 1.6 times half at the foot, which is the reach passed to wrapped().
      cairo_move_to(cr, x - half * 1.6, height);
      cairo_curve_to(cr, x - half, height - 60 * s, x - half * 1.1, top + 60 * s, x - half * 0.8, top + 20 * s);
      cairo_curve_to(cr, x - half * 0.6, top - 8 * s, x + half * 0.6, top - 8 * s, x + half * 0.8, top + 20 * s);
      cairo_curve_to(cr, x + half * 1.1, top + 60 * s, x + half, height - 60 * s, x + half * 1.6, height);
      cairo_close_path(cr);
      PaintKit::shade(cr, colour, x - half, top, x + half, height, palette::kOutlinePoints * s, ink);
    });
  }
  // Painted last to hide the feet. The hills reach at most 188 * s and the lowest spire 230 * s,
  // so each tip still stands clear.
  hills(cr, width, height, 170 * s, 18 * s, 33, kit::darker(colour), palette::kOutlinePoints * s, ink);
}

void PlanePainter::mountains(cairo_t* cr, int width, int height, double s, Rgb colour, Rgb ink) {
  Rng rng(43);
  const int count = 7;
  for (int i = 0; i < count; ++i) {
    double cx = (i + rng.range(0.2, 0.8)) * width / count;
    double half = rng.range(200, 300) * s;
    double peak = height - rng.range(360, 470) * s;
    // Below the foot the sides run straight down. The hills painted at the end never drop under
    // 134 * s and so cover this corner at 120 * s.
    double foot = height - 120 * s;
    wrapped(cx, half, width, [&](double x) {
      cairo_move_to(cr, x - half, height);
      cairo_line_to(cr, x - half, foot);
      cairo_line_to(cr, x - half * 0.15, peak + 12 * s);
      cairo_curve_to(cr, x - half * 0.05, peak, x + half * 0.05, peak, x + half * 0.15, peak + 12 * s);
      cairo_line_to(cr, x + half, foot);
      cairo_line_to(cr, x + half, height);
      cairo_close_path(cr);
      PaintKit::shade(cr, colour, x - half * 0.6, peak, x + half * 0.6, foot, palette::kOutlinePoints * s * 0.7, ink);
      // The snow cap, with a ragged lower edge.
      double capY = peak + (foot - peak) * 0.32;
      // The cap ends 32 percent of the way from peak to foot. The same share of the slope's
      // spread, added to the blunt top's 0.15, gives its half-width: for half = 250 that is about
      // 105, close to the mountain's side at that height.
      double capHalf = half * 0.15 + (half * 0.85) * 0.32;
      cairo_move_to(cr, x - capHalf, capY);
      cairo_line_to(cr, x - half * 0.15, peak + 12 * s);
      cairo_curve_to(cr, x - half * 0.05, peak, x + half * 0.05, peak, x + half * 0.15, peak + 12 * s);
      cairo_line_to(cr, x + capHalf, capY);
      // Runs from right to left, continuing from the right end of the cap. Odd points drop by 14 *
      // s and even ones rise by 4 * s, which makes the teeth.
      for (int k = 5; k >= 0; --k) {
        double t = k / 5.0;
        cairo_line_to(cr, x - capHalf + 2 * capHalf * t, capY + (k % 2 ? 14 : -4) * s);
      }
      cairo_close_path(cr);
      PaintKit::shade(cr, palette::kSnow, x - capHalf, peak, x + capHalf, capY, palette::kOutlinePoints * s * 0.6,
                      ink);
    });
  }
  hills(cr, width, height, 150 * s, 16 * s, 47, kit::mix(colour, palette::kSnow, 0.5),
        palette::kOutlinePoints * s * 0.7, ink);
}

void PlanePainter::skyline(cairo_t* cr, int width, int height, double s, bool near, Rgb colour, Rgb windows,
                           Rgb ink) {
  Rng rng(near ? 53 : 59);
  double x = 0;
  double outline = palette::kOutlinePoints * s * (near ? 1 : 0.7);
  // Buildings are laid side by side so that the last one ends exactly at the right edge.
  while (x < width - 1) {
    // The width is limited to the space that is left.
    double w = std::min(width - x, rng.range(near ? 90 : 60, near ? 160 : 120) * s);
    // Avoids a sliver at the end. With s = 1, width 1000 and x = 800, a building 160 wide would
    // leave 40, so it takes the full 200. The loop's margin of one pixel absorbs rounding in x.
    if (width - x - w < 50 * s) w = width - x;
    double top = height - rng.range(near ? 200 : 260, near ? 330 : 420) * s;
    // Near buildings come in a few facade colours; far ones are one dim silhouette.
    Rgb facade = near ? kit::mix(colour, kFacades[rng.below(4)], 0.55) : colour;
    // Extends below the canvas by the outline so that no ink line appears along the bottom.
    cairo_rectangle(cr, x, top, w, height - top + outline);
    PaintKit::shadeVertical(cr, kit::lighter(facade, near ? 0.25 : 0.12), kit::darker(facade), top, height, outline, ink);
    double cell = (near ? 26 : 18) * s;
    for (double wy = top + cell * 0.6; wy < height - cell; wy += cell) {
      for (double wx = x + cell * 0.5; wx < x + w - cell * 0.8; wx += cell) {
        // One draw per window, lit or not. Changing the window grid therefore changes the
        // buildings further right as well.
        bool lit = rng.unit() < (near ? 0.35 : 0.25);
        cairo_rectangle(cr, wx, wy, cell * 0.5, cell * 0.55);
        PaintKit::flat(cr, lit ? windows : kit::darker(facade), 0);
      }
    }
    // About three in ten buildings get a mast with a red lamp on the roof.
    if (rng.unit() < 0.3) {
      cairo_rectangle(cr, x + w * 0.5 - 2 * s, top - 40 * s, 4 * s, 40 * s);
      PaintKit::flat(cr, kit::darker(colour), outline * 0.5, ink);
      kit::ellipse(cr, x + w * 0.5, top - 42 * s, 4 * s, 4 * s);
      PaintKit::flat(cr, palette::kDanger, 0);
    }
    x += w;
  }
}

void PlanePainter::treeRow(cairo_t* cr, int width, int height, double s, bool pines, Rgb colour, Rgb ink) {
  Ridge line = ridge(190 * s, 30 * s, pines ? 61 : 67);
  Rng rng(pines ? 71 : 73);
  const int count = pines ? 26 : 18;
  for (int i = 0; i < count; ++i) {
    double cx = (i + rng.range(0.1, 0.9)) * width / count;
    double size = rng.range(70, 130) * s;
    // The foot is set 20 * s below the ridge at the tree's own centre, and the ground painted last
    // covers it. A copy at the other edge keeps this height, since the ridge repeats over the
    // width.
    double base = height - line.at(cx, width) + 20 * s;
    Rgb leaves = kit::mix(colour, pines ? rgb(0x1e5a50) : rgb(0x2f8a3a), rng.range(0, 0.5));
    wrapped(cx, size * 0.6, width, [&](double x) {
      if (pines) {
        cairo_move_to(cr, x - size * 0.3, base);
        cairo_line_to(cr, x, base - size * 1.4);
        cairo_line_to(cr, x + size * 0.3, base);
        cairo_close_path(cr);
        PaintKit::shade(cr, leaves, x - size * 0.3, base - size * 1.4, x + size * 0.3, base,
                        palette::kOutlinePoints * s, ink);
        // The snow starts at the tip and reaches down 0.4 of size. Its half-width there, 0.1 of
        // size, is slightly more than the tree's 0.086, so it covers both sides.
        cairo_move_to(cr, x - size * 0.1, base - size * 1.0);
        cairo_line_to(cr, x, base - size * 1.4);
        cairo_line_to(cr, x + size * 0.1, base - size * 1.0);
        cairo_close_path(cr);
        PaintKit::flat(cr, palette::kSnow, 0);
      } else {
        cairo_rectangle(cr, x - size * 0.07, base - size * 0.5, size * 0.14, size * 0.5);
        PaintKit::shadeVertical(cr, rgb(0x9a6a44), rgb(0x6a4a30), base - size * 0.5, base, palette::kOutlinePoints * s, ink);
        // The crown's lower edge is at 0.3 of size and the trunk rises to 0.5, so the crown must
        // be painted second to hide the trunk's top.
        kit::ellipse(cr, x, base - size * 0.75, size * 0.5, size * 0.45);
        PaintKit::shade(cr, leaves, x - size * 0.5, base - size * 1.2, x + size * 0.5, base - size * 0.3,
                        palette::kOutlinePoints * s, ink);
      }
    });
  }
  Rgb ground = pines ? kit::mix(palette::kSnow, colour, 0.25) : colour;
  // Uses the same ridge as the tree feet, which is what keeps the trees rooted in this ground.
  fillBelow(cr, width, height, [&](double x) { return height - line.at(x, width); }, ground,
            palette::kOutlinePoints * s, ink);
}

}  // namespace assetgen
