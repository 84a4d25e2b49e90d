/*
 * Paints a backdrop in two canvases: gradient fills the whole sky with a vertical blend, and
 * details puts stars, sun or moon, clouds and aurora on a canvas of its own. Both choose by the
 * same backdrop number, so a new backdrop needs a case in each. Random placement comes from fixed
 * seeds, which keeps the pictures the same from run to run.
 */
#include "tools/assetgen/data/SkyPainter.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/data/PaintKit.h"
#include "tools/assetgen/data/Rng.h"

namespace assetgen {

namespace {

// A colour and its place down the sky, from 0 at the top to 1 at the bottom.
struct Stop {
  double at;
  Rgb colour;
};

// The stops rise from 0 to 1 in each list. In backdrop 2 on a sky 1000 pixels high, the pale blue
// is reached at 550 and the warm haze at 850.
std::vector<Stop> skyStops(int backdrop) {
  switch (backdrop) {
    case 1:
      return {{0, palette::kSkyTop}, {0.6, palette::kSky}, {1, rgb(0xe6f8ff)}};
    case 2:
      return {{0, rgb(0x4aa8e8)}, {0.55, rgb(0x9ad4f0)}, {0.85, rgb(0xffe2a8)}, {1, rgb(0xffc98a)}};
    case 3:
      return {{0, rgb(0x0e1236)}, {0.6, rgb(0x232a5a)}, {1, rgb(0x45407e)}};
    case 4:
      return {{0, rgb(0x22245e)}, {0.45, rgb(0x6a3e8e)}, {0.8, rgb(0xd8608a)}, {1, rgb(0xffa070)}};
    case 5:
      return {{0, rgb(0x081028)}, {0.6, rgb(0x14305a)}, {1, rgb(0x1f4e72)}};
    default:
      return {{0, rgb(0x2c3a7a)}, {0.6, rgb(0x5a6cae)}, {1, rgb(0x9eb0de)}};
  }
}

// Decides just whether stars are drawn, so the sunset colours of backdrop 4 count as night too.
bool isNight(int backdrop) { return backdrop >= 3; }

}  // namespace

Canvas SkyPainter::gradient(int backdrop, int width, int height) {
  Canvas canvas(width, height, 1);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, height);
  for (const Stop& stop : skyStops(backdrop)) {
    cairo_pattern_add_color_stop_rgb(pattern, stop.at, stop.colour.r, stop.colour.g, stop.colour.b);
  }
  cairo_set_source(canvas.context(), pattern);
  cairo_paint(canvas.context());
  // The context holds its own reference to the pattern, so this gives up the one from its
  // creation.
  cairo_pattern_destroy(pattern);
  return canvas;
}

Canvas SkyPainter::details(int backdrop, int width, int height, double s) {
  Canvas canvas(width, height, 1);
  cairo_t* cr = canvas.context();
  double outline = palette::kOutlinePoints * s;
  // Stars go first so that the moon and clouds cover them, and they stay in the upper 70 percent
  // of the sky. Adding the backdrop to the seed gives each one its own pattern.
  if (isNight(backdrop)) stars(cr, backdrop == 5 ? 140 : 110, width, height * 0.7, s, 100 + backdrop);
  switch (backdrop) {
    case 1:
      sun(cr, 260 * s, 150 * s, 62 * s, outline);
      clouds(cr, 7, width, 90 * s, 360 * s, s, {1, 1, 1}, 1, 7);
      break;
    case 2:
      sun(cr, 300 * s, 170 * s, 78 * s, outline);
      clouds(cr, 4, width, 80 * s, 240 * s, s, rgb(0xfff4e0), 0.9, 9);
      break;
    case 3:
      moon(cr, 330 * s, 150 * s, 52 * s, true, outline);
      break;
    case 4:
      moon(cr, 1500 * s, 120 * s, 30 * s, true, outline);
      clouds(cr, 6, width, 200 * s, 420 * s, s, rgb(0xb070a8), 0.85, 13);
      break;
    case 5:
      aurora(cr, width, s);
      moon(cr, 1700 * s, 110 * s, 34 * s, false, outline);
      break;
    default:
      moon(cr, 420 * s, 160 * s, 58 * s, false, outline);
      clouds(cr, 6, width, 120 * s, 400 * s, s, rgb(0xc8d2f0), 0.8, 17);
      break;
  }
  return canvas;
}

void SkyPainter::sun(cairo_t* cr, double x, double y, double r, double outline) {
  kit::glow(cr, x, y, r * 3, {1, 0.95, 0.6}, 0.55);
  kit::ellipse(cr, x, y, r, r);
  PaintKit::shade(cr, rgb(0xffd84a), x - r, y - r, x + r, y + r, outline, rgb(0xe89a2a));
}

void SkyPainter::moon(cairo_t* cr, double x, double y, double r, bool crescent, double outline) {
  kit::glow(cr, x, y, r * 2.6, {0.85, 0.9, 1}, 0.35);
  if (crescent) {
    // A lit disc with a bite taken out toward the lower right: the lit side faces
    // the upper left, like every other thing in the game.
    double biteX = x + r * 0.5, biteY = y + r * 0.3, biteR = r * 0.82;
    // The bite is erased inside a group, because DEST_OUT on the canvas itself would also cut a
    // hole in the stars and glow behind the moon. The bite's centre is about 0.58 r away and its
    // radius 0.82 r, so it breaks through the lower right rim and leaves about 0.76 r of lit moon
    // at the upper left.
    cairo_push_group(cr);
    kit::ellipse(cr, x, y, r, r);
    PaintKit::shade(cr, rgb(0xfff6c8), x - r, y - r, x + r, y + r, outline * 0.8, rgb(0x8a7a4a));
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    kit::ellipse(cr, biteX, biteY, biteR, biteR);
    cairo_fill(cr);
    // Back to normal painting, or the ink below would erase instead of draw.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    kit::ellipse(cr, x, y, r, r);
    // Limits the ink of the bite's edge to the moon's disc; without it the whole circle would be
    // drawn out into the sky.
    cairo_clip(cr);
    kit::ellipse(cr, biteX, biteY, biteR, biteR);
    kit::setColour(cr, rgb(0x8a7a4a));
    cairo_set_line_width(cr, outline * 1.6);
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    return;
  }
  kit::ellipse(cr, x, y, r, r);
  PaintKit::shade(cr, rgb(0xf4f0dc), x - r, y - r, x + r, y + r, outline * 0.8, rgb(0x8a8a9a));
  // Offset x, offset y and radius as fractions of r: for r = 58 the first crater lies 17.4 left
  // and 11.6 up, with a radius of 11.6.
  const double craters[3][3] = {{-0.3, -0.2, 0.2}, {0.35, 0.1, 0.14}, {-0.05, 0.45, 0.12}};
  for (const auto& crater : craters) {
    kit::ellipse(cr, x + crater[0] * r, y + crater[1] * r, crater[2] * r, crater[2] * r);
    PaintKit::flat(cr, rgb(0xd8d4c4), 0);
  }
}

// Every star takes four random numbers whichever shape it gets, so changing one shape leaves the
// other stars in place. Roughly one in five becomes a star shape; the others are dots with an
// opacity from 0.5 to 0.9.
void SkyPainter::stars(cairo_t* cr, int count, int width, double bottom, double s, unsigned seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(10 * s, width - 10 * s);
    double y = rng.range(10 * s, bottom);
    double size = rng.range(1.2, 3.2) * s;
    double twinkle = rng.unit();
    if (twinkle > 0.8) {
      kit::star(cr, x, y, size * 1.8, size * 0.6, 5);
      PaintKit::flat(cr, rgb(0xfff6c8), 0);
    } else {
      kit::ellipse(cr, x, y, size * 0.6, size * 0.6);
      PaintKit::flat(cr, {1, 1, 1}, 0, palette::kInk, 0.5 + 0.5 * twinkle);
    }
  }
}

void SkyPainter::clouds(cairo_t* cr, int count, int width, double top, double bottom, double s, Rgb colour,
                        double alpha, unsigned seed) {
  Rng rng(seed);
  double slot = static_cast<double>(width) / count;
  for (int i = 0; i < count; ++i) {
    double w = rng.range(140, 260) * s;
    // Each cloud keeps to its own slot, which spreads them across the sky. With 7 clouds on 1920
    // pixels at s = 1 a slot is about 274 wide, so a cloud of 200 can shift by up to 74. The
    // minimum of 1 keeps the range from turning negative when a cloud is wider than its slot.
    double x = slot * i + rng.range(0, std::max(1.0, slot - w));
    double y = rng.range(top, bottom);
    // Drawing into a group lets the opacity apply to the finished cloud, so its fill doesn't show
    // through its own outline.
    cairo_push_group(cr);
    PaintKit::cloud(cr, x, y, w, w * 0.42);
    PaintKit::shadeVertical(cr, colour, kit::mix(colour, rgb(0x8aa0c8), 0.35), y - w * 0.5, y,
                            palette::kOutlinePoints * s * 0.8, kit::mix(colour, palette::kInk, 0.45));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_new_path(cr);
  }
}

// A ribbon runs along its lower wave to the right and back along its upper wave. The lower edge
// rises at most 40 points above base and the upper one sinks no nearer than 40, so they can touch
// but not cross.
void SkyPainter::aurora(cairo_t* cr, int width, double s) {
  const Rgb ribbons[3] = {rgb(0x5af0b0), rgb(0x4ad0e0), rgb(0xa070f0)};
  for (int band = 0; band < 3; ++band) {
    double base = (170 + 60 * band) * s;
    cairo_move_to(cr, 0, base);
    for (double x = 0; x <= width; x += 16) {
      cairo_line_to(cr, x, base + 40 * s * std::sin(x / (300 * s) + band * 1.7));
    }
    for (double x = width; x >= 0; x -= 16) {
      cairo_line_to(cr, x, base - 70 * s + 30 * s * std::sin(x / (220 * s) + band));
    }
    cairo_close_path(cr);
    Rgb colour = ribbons[band];
    // The fade covers 150 points and is strongest at 0.7, 5 points above base. It reaches full
    // transparency at the furthest dip of the lower wave, so the ribbon has no hard rim there.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, base - 110 * s, 0, base + 40 * s);
    cairo_pattern_add_color_stop_rgba(fade, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.7, colour.r, colour.g, colour.b, 0.45);
    cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
  }
}

}  // namespace assetgen
