/*
 * Draws the ground in layers, back to front: the shaded body first, then the buried details of the
 * scene, then the surface band and its highlight line. Details are placed inside one 128 pixel
 * period and repeated by eachPeriod(), or follow a sine of that period, while random values vary
 * only with depth or within the period. Each pattern seeds its own generator, so a repaint gives
 * the same ground, and changing one pattern leaves the others alone.
 */
#include "tools/assetgen/data/GroundPainter.h"

#include <cmath>

#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/data/PaintKit.h"
#include "tools/assetgen/data/Rng.h"

namespace assetgen {

namespace {

// Calls draw(x) at every period start that touches [0, width), plus one before,
// so shapes that hang over a period's edge are drawn on both sides.
template <typename Draw>
void eachPeriod(double width, Draw draw) {
  // A width of 256 gives starts at -128, 0, 128 and 256. The last one matters for shapes that
  // reach left of their start.
  for (double x = -GroundPainter::kPeriod; x < width + GroundPainter::kPeriod; x += GroundPainter::kPeriod) draw(x);
}

// A band from `top` to `bottom` whose lower edge bulges down in arcs every `step` pixels.
void scallopedBand(cairo_t* cr, double width, double top, double bottom, double step, double depth) {
  // Only builds the path; the caller fills it. The ends lie 20 pixels outside the canvas so that
  // their outline does not show as a vertical line where maps meet.
  cairo_move_to(cr, -20, top);
  cairo_line_to(cr, width + 20, top);
  cairo_line_to(cr, width + 20, bottom);
  // Arcs run right to left between multiples of step, so they line up with the period as long as
  // step divides 128. For width 256 and step 32 the first x is 256, and the short arc from 276
  // falls off the canvas. A curve reaches three quarters of depth: 14 bulges 10.5 pixels.
  for (double x = width + 20 - std::fmod(width + 20, step); x >= -step; x -= step) {
    cairo_curve_to(cr, x + step * 0.75, bottom + depth, x + step * 0.25, bottom + depth, x, bottom);
  }
  cairo_line_to(cr, -20, bottom);
  cairo_close_path(cr);
}

void highlightLine(cairo_t* cr, Rgb base, double width, double y, double thickness) {
  kit::setColour(cr, kit::lighter(base), 0.8);
  cairo_set_line_width(cr, thickness);
  cairo_move_to(cr, -20, y);
  cairo_line_to(cr, width + 20, y);
  cairo_stroke(cr);
}

}  // namespace

// The body has to come first because the scene painters draw over it. A scene number without its
// own case gets the meadow.
void GroundPainter::paint(cairo_t* cr, int scene, double width, double height, double top, double outline) {
  SceneLook look = SceneLook::of(scene);
  body(cr, look, width, height, top);
  switch (scene) {
    case 2:
      desert(cr, look, width, height, top, outline);
      break;
    case 3:
      snow(cr, look, width, height, top, outline);
      break;
    case 4:
      city(cr, look, width, height, top, outline);
      break;
    default:
      meadow(cr, look, width, height, top, outline);
      break;
  }
}

void GroundPainter::body(cairo_t* cr, const SceneLook& look, double width, double height, double top) {
  // The rectangle runs past the sides and the bottom. Below height the gradient simply continues
  // its last colour.
  cairo_rectangle(cr, -20, top, width + 40, height - top + 20);
  PaintKit::shadeVertical(cr, look.body, look.bodyDark, top, height, 0);
}

void GroundPainter::pebbles(cairo_t* cr, double width, double height, double from, Rgb fill, Rgb ink,
                            double outline, int seed) {
  // Pebbles sit at the same places in every period, a few per row of tiles.
  Rng rng(seed);
  // The random values are drawn once per row, before eachPeriod(), so each copy of the period gets
  // the same pebbles. Drawing them inside the lambda would make the copies differ and break the
  // repeat. Rows are 64 apart and lifts stay within 18, which keeps neighbouring rows from
  // touching.
  for (double y = from; y < height - 10; y += 64) {
    double offsets[3] = {rng.range(8, 40), rng.range(50, 80), rng.range(90, 120)};
    double sizes[3] = {rng.range(6, 11), rng.range(4, 8), rng.range(5, 10)};
    double lifts[3] = {rng.range(-18, 18), rng.range(-18, 18), rng.range(-18, 18)};
    eachPeriod(width, [&](double x) {
      for (int i = 0; i < 3; ++i) {
        kit::ellipse(cr, x + offsets[i], y + lifts[i], sizes[i] * 1.4, sizes[i]);
        PaintKit::shade(cr, fill, x + offsets[i] - sizes[i], y + lifts[i] - sizes[i], x + offsets[i] + sizes[i],
                        y + lifts[i] + sizes[i], outline * 0.6, ink);
      }
    });
  }
}

void GroundPainter::meadow(cairo_t* cr, const SceneLook& look, double width, double height, double top,
                           double outline) {
  pebbles(cr, width, height, top + 70, look.accent, look.bodyDark, outline, 11);
  // The arcs end at about top + 36.5, so the gradient to top + 40 covers the whole band.
  scallopedBand(cr, width, top, top + 26, 32, 14);
  PaintKit::shadeVertical(cr, kit::lighter(look.surface), look.surfaceDark, top, top + 40, outline);
  highlightLine(cr, look.surface, width, top + outline * 1.6, outline * 0.8);
}

void GroundPainter::desert(cairo_t* cr, const SceneLook& look, double width, double height, double top,
                           double outline) {
  // Sandstone strata: wavy bands whose waves repeat every period.
  Rng rng(23);
  // The gap to the next stratum is drawn after the body of the loop, so the order of draws is
  // amplitude, shade, gap. Another draw in between would change the strata below it.
  for (double y = top + 60; y < height + 40; y += rng.range(44, 70)) {
    double amplitude = rng.range(3, 7);
    bool dark = rng.below(2) == 0;
    cairo_move_to(cr, -20, y);
    for (double x = -20; x <= width + 20; x += 8) {
      cairo_line_to(cr, x, y + amplitude * std::sin(2 * M_PI * x / kPeriod));
    }
    cairo_line_to(cr, width + 20, y + 14);
    for (double x = width + 20; x >= -20; x -= 8) {
      // The lower wave runs one radian ahead of the upper one, so the thickness varies around 14.
      // At amplitude 7 it stays between roughly 7 and 21, and the edges do not cross.
      cairo_line_to(cr, x, y + 14 + amplitude * std::sin(2 * M_PI * x / kPeriod + 1));
    }
    cairo_close_path(cr);
    PaintKit::flat(cr, dark ? look.bodyDark : look.accent, 0, palette::kInk, 0.55);
  }
  scallopedBand(cr, width, top, top + 34, 64, 8);
  PaintKit::shadeVertical(cr, kit::lighter(look.surface), look.surfaceDark, top, top + 42, outline);
  // Ripples in the sand.
  kit::setColour(cr, look.surfaceDark, 0.9);
  cairo_set_line_width(cr, outline * 0.6);
  eachPeriod(width, [&](double x) {
    for (int i = 0; i < 2; ++i) {
      // Centres at 32 and 96 give an even spacing of 64 across period borders as well.
      double cx = x + 32 + 64 * i;
      cairo_move_to(cr, cx - 18, top + 20);
      cairo_curve_to(cr, cx - 8, top + 14, cx + 8, top + 14, cx + 18, top + 20);
      cairo_stroke(cr);
    }
  });
  highlightLine(cr, look.surface, width, top + outline * 1.5, outline * 0.7);
}

void GroundPainter::snow(cairo_t* cr, const SceneLook& look, double width, double height, double top,
                         double outline) {
  // Frozen stones and frost crystals in the earth.
  pebbles(cr, width, height, top + 100, kit::mix(look.body, look.accent, 0.35), look.bodyDark, outline, 13);
  Rng rng(37);
  // Shares no generator with the pebbles, and uses one offset and size per row for the same reason
  // as there.
  for (double y = top + 80; y < height - 10; y += 64) {
    double offset = rng.range(10, 110);
    double size = rng.range(5, 9);
    eachPeriod(width, [&](double x) {
      kit::star(cr, x + offset, y, size, size * 0.35, 5);
      PaintKit::flat(cr, look.accent, 0, palette::kInk, 0.7);
    });
  }
  // The snow cap with icicles hanging from it.
  scallopedBand(cr, width, top, top + 30, 64, 10);
  PaintKit::shadeVertical(cr, look.surface, look.surfaceDark, top, top + 40, outline);
  // Lengths are fixed before the periods are drawn so that the four icicles repeat exactly.
  Rng icicles(41);
  double lengths[4] = {icicles.range(14, 30), icicles.range(8, 18), icicles.range(18, 34), icicles.range(8, 20)};
  eachPeriod(width, [&](double x) {
    for (int i = 0; i < 4; ++i) {
      double cx = x + 16 + 32 * i;
      // The roots at top + 32 lie inside the cap's bulging edge, so the icicles must be painted
      // after the cap to overlap it.
      cairo_move_to(cr, cx - 6, top + 32);
      cairo_line_to(cr, cx, top + 32 + lengths[i]);
      cairo_line_to(cr, cx + 6, top + 32);
      cairo_close_path(cr);
      PaintKit::shadeVertical(cr, look.accent, kit::lighter(look.accent), top + 32, top + 32 + lengths[i],
                              outline * 0.6);
    }
  });
  highlightLine(cr, {1, 1, 1}, width, top + outline * 1.6, outline);
}

void GroundPainter::city(cairo_t* cr, const SceneLook& look, double width, double height, double top,
                         double outline) {
  // Bricks, every other row shifted by half a brick.
  int row = 0;
  // The first row starts at top + 44, where the kerb ends.
  for (double y = top + 44; y < height + 32; y += 32, ++row) {
    double shift = row % 2 ? 32 : 0;
    eachPeriod(width, [&](double x) {
      for (int i = 0; i < 2; ++i) {
        // A 58 by 26 brick in a 64 by 32 cell leaves 6 pixel joints in which the body shows. In
        // shifted rows the second brick spans 99 to 157, past the period's end, and the
        // neighbouring copies fill the gap this leaves at the left edge.
        kit::roundedRect(cr, x + shift + 64 * i + 3, y + 3, 58, 26, 4);
        PaintKit::shadeVertical(cr, kit::lighter(look.body), look.bodyDark, y, y + 32, 0);
      }
    });
  }
  // The kerb, then the pavement slabs on top.
  cairo_rectangle(cr, -20, top + 28, width + 40, 16);
  PaintKit::shadeVertical(cr, look.surfaceDark, kit::darker(look.surfaceDark), top + 28, top + 44, outline);
  cairo_rectangle(cr, -20, top, width + 40, 28);
  PaintKit::shadeVertical(cr, kit::lighter(look.surface), look.surface, top, top + 28, outline);
  kit::setColour(cr, look.surfaceDark);
  cairo_set_line_width(cr, outline * 0.7);
  eachPeriod(width, [&](double x) {
    for (int i = 0; i < 2; ++i) {
      // Joints fall at 0 and 64 in each period and stop short of both slab edges, so they do not
      // cut through the outline.
      cairo_move_to(cr, x + 64 * i, top + 4);
      cairo_line_to(cr, x + 64 * i, top + 27);
      cairo_stroke(cr);
    }
  });
  highlightLine(cr, look.surface, width, top + outline * 1.5, outline * 0.7);
}

}  // namespace assetgen
