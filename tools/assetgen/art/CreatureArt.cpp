// The creatures of a run: green enemies (round, soft, friendly-looking: they
// are stomped), red enemies (spiky, with the warning rim: they hurt), their
// deaths and bursts, and the bosses with their shots. Every creature faces the
// way it moves (right), bosses face the hero (left).
//
// Index
//   Shared          eyes, wings
//   Green enemies   anim1, anim2, anim1_dead, anim1_dead2
//   Red enemies     attackanim1, attackanim2, attackanim1blow, the pole
//   Ice             icebounddead
//   Bosses          boss1 (volcano), boss1attack, boss2 (storm cloud), bossfire, bossflare
//   Menu sign       uplevel
#include <cmath>

#include "tools/assetgen/art/ArtSubjects.h"
#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

constexpr double kTwoPi = 2 * M_PI;
// Shared by the animations below; the pole frame is registered under its bare name instead.
const char* const kAnim = "quenz/anim/";

// ============================================================================ Shared

void eye(cairo_t* cr, double x, double y, double r, bool angry, double look = 0.35) {
  ellipse(cr, x, y, r, r * 1.15);
  shadeFlat(cr, {1, 1, 1}, 1.2);
  // look shifts the pupil sideways in units of r: positive looks right, and the bosses pass -0.4
  // to look left. At the default the pupil reaches 0.35 + 0.55 = 0.9 r, just inside the white.
  cairo_arc(cr, x + r * look, y + r * 0.15, r * 0.55, 0, kTwoPi);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  cairo_arc(cr, x + r * look - r * 0.2, y - r * 0.15, r * 0.18, 0, kTwoPi);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
  if (angry) {
    cairo_new_path(cr);
    // The brow drops towards the right, as y grows downwards: from 1.3 r above the centre to 0.7 r
    // above it.
    cairo_move_to(cr, x - r * 1.1, y - r * 1.3);
    cairo_line_to(cr, x + r * 1.0, y - r * 0.7);
    outline(cr, r * 0.45);
  }
}

void wing(cairo_t* cr, double x, double y, double span, double flap, Rgb colour, bool spiky) {
  cairo_new_path(cr);
  // (x, y) is the wing's root and the wing reaches left to x - span. At flap 0 the tip is level
  // with the root, and at flap 1 with span 18 it is 16.2 points higher.
  double tipY = y - span * 0.9 * flap;
  cairo_move_to(cr, x, y);
  if (spiky) {
    cairo_line_to(cr, x - span * 0.5, tipY - 4);
    cairo_line_to(cr, x - span * 0.45, tipY + span * 0.35);
    cairo_line_to(cr, x - span * 0.9, tipY + span * 0.2);
    cairo_line_to(cr, x - span * 0.7, tipY + span * 0.6);
    cairo_line_to(cr, x - span, tipY + span * 0.7);
  } else {
    // Two curves run out to the tip and back to the root, while the spiky wing leaves the way back
    // to cairo_close_path.
    cairo_curve_to(cr, x - span * 0.3, tipY - 6, x - span, tipY, x - span, tipY + span * 0.4);
    cairo_curve_to(cr, x - span * 0.7, tipY + span * 0.6, x - span * 0.3, y + 4, x, y);
  }
  cairo_close_path(cr);
  shade(cr, colour);
}

// ============================================================================ Green enemies

// A round jelly that waddles: it squashes and stretches with each step.
void drawWalker(cairo_t* cr, double t, double squash) {
  // t is the phase of one cycle: a full sine wave, so the poses at t = 0 and t = 1 match and the
  // walk can repeat without a jump.
  double step = std::sin(t * kTwoPi);
  // Width grows as height shrinks, so the jelly seems to keep its volume. A squash of 1 is the
  // normal stance; 0.4 alone widens it by 1 + 0.4 * 0.6 = 1.24 and cuts the height to 0.4.
  double w = 21 * (1 + 0.06 * step) * (1 + 0.4 * (1 - squash)), h = 19 * (1 - 0.06 * step) * squash;
  dropShadow(cr, 24, 44, 18, 3);
  for (int foot = 0; foot < 2; ++foot) {
    // The feet use opposite signs of step, and the negative half is clamped to zero, so one foot
    // at most is off the ground, by up to 3 points.
    double lift = std::max(0.0, (foot == 0 ? step : -step)) * 3;
    ellipse(cr, 16 + foot * 16, 41 - lift, 6, 3.5);
    shade(cr, palette::kGrassDark, 1.2);
  }
  // Centring at 41 - h keeps the underside at y 41 for any height. Eyes, mouth and sprout are
  // placed from h as well, so they sink with the body when it is squashed.
  ellipse(cr, 24, 41 - h, w, h);
  shadeRadial(cr, palette::kFriendly);
  gloss(cr, 18, 41 - h * 1.55, w * 0.45, h * 0.28);
  if (squash < 0.9) {
    // Flattened: dizzy crosses for eyes.
    for (double x : {26.0, 36.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, x - 3, 38 - h - 3);
      cairo_line_to(cr, x + 3, 38 - h + 3);
      cairo_move_to(cr, x + 3, 38 - h - 3);
      cairo_line_to(cr, x - 3, 38 - h + 3);
      outline(cr, 1.8);
    }
  } else {
    eye(cr, 26, 38 - h, 4.5, false);
    eye(cr, 36, 38 - h, 4.0, false);
  }
  cairo_new_path(cr);
  // With y downwards, the arc from 0.1 to 0.9 pi passes through the bottom of the circle and makes
  // a smile.
  cairo_arc(cr, 33, 44 - h * 0.8, 3.5, 0.1 * M_PI, 0.9 * M_PI);
  outline(cr, 1.3);
  // Leaf sprout on top.
  ellipse(cr, 22, 41 - 2 * h - 2, 5, 2.5);
  shade(cr, palette::kGrass, 1.1);
}

// A round bird with soft flapping wings.
void drawFlyer(cairo_t* cr, double t) {
  // Maps the sine to 0..1, the range wing uses for its flap. The second wing gets 1 - flap, so one
  // is up while the other is down.
  double flap = 0.5 + 0.5 * std::sin(t * kTwoPi);
  double bob = std::sin(t * kTwoPi) * 2;
  // Drawn before the body and thus behind it; the other wing comes last and lies in front.
  wing(cr, 22, 20 + bob, 18, flap, darker(palette::kFriendly, 0.2), false);
  cairo_arc(cr, 26, 24 + bob, 16, 0, kTwoPi);
  shadeRadial(cr, palette::kFriendly);
  polygon(cr, {{40, 22 + bob}, {49, 26 + bob}, {40, 29 + bob}});
  shade(cr, palette::kGold, 1.2);
  gloss(cr, 21, 15 + bob, 7, 4);
  eye(cr, 31, 20 + bob, 4.5, false);
  wing(cr, 26, 24 + bob, 15, 1 - flap, palette::kFriendly, false);
}

void addGreenEnemies(ArtBook& book) {
  // The picture size belongs to the coordinates fixed in drawWalker, whose body is centred on x 24
  // of 48. Change the two together.
  book.animation(kGameSheet, {kAnim, "anim1", 0.1, -1},
                 book.frames(6, 48, 46, [](cairo_t* cr, double t) { drawWalker(cr, t, 1); }));
  book.animation(kGameSheet, {kAnim, "anim2", 0.07, -1}, book.frames(4, 52, 46, drawFlyer));
  // Stomped flat, with stars circling.
  book.animation(kGameSheet, {kAnim, "anim1_dead", 0.08, 1}, book.frames(5, 56, 46, [](cairo_t* cr, double t) {
    // Flattens fast and then holds: 1 at t = 0, 0.7 at t = 0.2, and 0.4 from t = 0.4 on. Below 0.9
    // drawWalker changes the eyes to crosses.
    double squash = 1 - 0.6 * std::min(1.0, t * 2.5);
    cairo_save(cr);
    // The frame is 56 wide for a walker drawn 48 wide; 4 points move its centre from 24 to 28, the
    // point the stars circle.
    cairo_translate(cr, 4, 0);
    // The phase is held at 0.25, so the feet stay still and squash alone changes the pose.
    drawWalker(cr, 0.25, squash);
    cairo_restore(cr);
    for (int s = 0; s < 3; ++s) {
      // The stars are a third of a turn apart on an ellipse 18 wide and 5 high, which looks like a
      // ring seen from the side.
      double a = t * kTwoPi + s * kTwoPi / 3;
      star(cr, 28 + std::cos(a) * 18, 24 + std::sin(a) * 5, 4.5, 2, 5);
      shadeFlat(cr, palette::kGold, 1);
    }
  }));
  // Dizzy and vanishing in a puff.
  book.animation(kGameSheet, {kAnim, "anim1_dead2", 0.08, 1}, book.frames(6, 56, 50, [](cairo_t* cr, double t) {
    cairo_save(cr);
    // Cairo applies the last call first: the bird's body centre (26, 24) moves to the origin, is
    // shrunk and turned there, and then goes to the frame's middle. In another order it would
    // swing round a corner instead of spinning in place.
    cairo_translate(cr, 28, 25);
    cairo_rotate(cr, t * kTwoPi);
    cairo_scale(cr, 1 - t * 0.7, 1 - t * 0.7);
    cairo_translate(cr, -26, -24);
    drawFlyer(cr, 0);
    cairo_restore(cr);
    for (int p = 0; p < 6; ++p) {
      double a = p * kTwoPi / 6;
      // The puffs move out from 8 to 26 points and grow more opaque with t, while the bird shrinks
      // to 0.3 of its size, so they cover its disappearance.
      double r = 8 + 18 * t;
      cairo_arc(cr, 28 + std::cos(a) * r, 25 + std::sin(a) * r, 3 + 5 * t, 0, kTwoPi);
      setColour(cr, {1, 1, 1}, 0.9 * t);
      cairo_fill(cr);
    }
  }));
}

// ============================================================================ Red enemies

// A spiky shell beast: teeth all round and the warning rim behind.
void drawSpiky(cairo_t* cr, double t) {
  double step = std::sin(t * kTwoPi);
  dropShadow(cr, 26, 47, 20, 3);
  for (int foot = 0; foot < 2; ++foot) {
    // Works like the walker's feet, one raised at a time, here by up to 4 points.
    double lift = std::max(0.0, foot == 0 ? step : -step) * 4;
    polygon(cr, {{14 + foot * 18.0, 38}, {10 + foot * 18.0, 46 - lift}, {22 + foot * 18.0, 46 - lift}});
    shade(cr, darker(palette::kDanger, 0.3), 1.2);
  }
  warningRim(cr, 26, 26, 23, 11, t * 0.6);
  // Takes the same t * 0.6 as the rim behind it plus a fixed 0.3, so the two stay offset by the
  // same amount through the whole cycle.
  spikyCircle(cr, 26, 26, 15, 5, 11, t * 0.6 + 0.3);
  shade(cr, palette::kDanger);
  eye(cr, 29, 22, 4.2, true);
  eye(cr, 38, 23, 3.6, true);
  polygon(cr, {{28, 32}, {40, 31}, {38, 35}, {35, 33}, {32, 36}});
  shadeFlat(cr, {1, 1, 1}, 1.1);
}

// A horned bat with jagged wings.
void drawBat(cairo_t* cr, double t) {
  double flap = 0.5 + 0.5 * std::sin(t * kTwoPi);
  // A cosine runs a quarter cycle ahead of the sine that drives the wings, so the body does not
  // rise and fall in step with them.
  double bob = std::cos(t * kTwoPi) * 2;
  wing(cr, 24, 24 + bob, 22, flap, darker(palette::kDanger, 0.35), true);
  warningRim(cr, 30, 26 + bob, 19, 9, t);
  // The horns are drawn before the head circle, which then covers their roots.
  polygon(cr, {{22, 16 + bob}, {20, 4 + bob}, {28, 12 + bob}});
  shade(cr, palette::kWarning, 1.2);
  polygon(cr, {{34, 12 + bob}, {40, 2 + bob}, {40, 15 + bob}});
  shade(cr, palette::kWarning, 1.2);
  cairo_arc(cr, 30, 26 + bob, 13, 0, kTwoPi);
  shadeRadial(cr, palette::kDanger);
  eye(cr, 33, 23 + bob, 3.8, true);
  eye(cr, 41, 24 + bob, 3.2, true);
  polygon(cr, {{32, 31 + bob}, {44, 30 + bob}, {41, 34 + bob}, {38, 32 + bob}, {35, 35 + bob}});
  shadeFlat(cr, {1, 1, 1}, 1);
  wing(cr, 30, 26 + bob, 20, 1 - flap, palette::kDanger, true);
}

// An explosion rising from its bottom centre (the sprite's anchor is there).
void drawBlast(cairo_t* cr, double t, double w, double h, Rgb core) {
  // Opens at 0.3 of full size, slows as it grows and is full at t = 0.625, where t * 1.6 reaches
  // 1.
  double grow = 0.3 + 0.7 * std::sin(std::min(1.0, t * 1.6) * M_PI * 0.5);
  // Stays at 1 until t = 0.6 and then falls evenly to 0 at t = 1; at t = 0.8 it is 0.5.
  double fade = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4;
  glow(cr, w / 2, h * 0.6, w * 0.5 * grow, core, 0.8 * fade);
  for (int puff = 0; puff < 7; ++puff) {
    // Seven puffs fan out round straight up (-pi / 2), with puff 3 in the middle and the outer
    // ones 1.35 radians to either side.
    double a = -M_PI / 2 + (puff - 3) * 0.45;
    // puff % 3 cycles the radii through 10, 16 and 22 points before growth, so the cloud does not
    // look regular.
    double r = (10 + puff % 3 * 6) * grow;
    double x = w / 2 + std::cos(a) * w * 0.28 * grow, y = h * 0.62 + std::sin(a) * h * 0.3 * grow;
    cairo_arc(cr, x, y, r, 0, kTwoPi);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Squaring t holds the grey back at first: its weight is 0.25 at half time.
    shadeRadial(cr, mix(core, rgb(0x9a8a8a), t * t), 1.2 * fade);
    cairo_restore(cr);
  }
  star(cr, w / 2, h * 0.6, w * 0.32 * grow + 2, w * 0.14 * grow + 1, 8, t);
  shade(cr, palette::kFireCore, 1.2 * fade);
}

void addRedEnemies(ArtBook& book) {
  book.animation(kGameSheet, {kAnim, "attackanim1", 0.1, -1}, book.frames(6, 52, 50, drawSpiky));
  book.animation(kGameSheet, {kAnim, "attackanim2", 0.07, -1}, book.frames(4, 60, 50, drawBat));
  book.animation(kGameSheet, {kAnim, "attackanim1blow", 0.06, 1}, book.frames(7, 96, 96, [](cairo_t* cr, double t) {
    drawBlast(cr, t, 96, 96, rgb(0xff8a2a));
  }));
  book.frame(kGameSheet, "attackanim1blow_pole.png", book.picture(44, 120, [](cairo_t* cr) {
    // The column is fully transparent at its tip and opaque at its foot, with 0.8 alpha halfway.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, 120);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 0.95, 0.6, 0.0);
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, 1, 0.7, 0.2, 0.8);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 0.4, 0.1, 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 120);
    cairo_curve_to(cr, 14, 70, 10, 30, 22, 2);
    cairo_curve_to(cr, 34, 30, 30, 70, 38, 120);
    cairo_close_path(cr);
    cairo_set_source(cr, pattern);
    // Preserving the path lets outline below trace the same shape. The context holds its own
    // reference to the pattern, so ours can be released right after the fill.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    outline(cr, 1.2);
    ellipse(cr, 22, 90, 6, 24);
    setColour(cr, palette::kSparkle, 0.8);
    cairo_fill(cr);
  }));
}

// ============================================================================ Ice

void addIceShatter(ArtBook& book) {
  book.animation(kGameSheet, {kAnim, "icebounddead", 0.08, 1}, book.frames(5, 80, 72, [](cairo_t* cr, double t) {
    double spread = t * 30;
    glow(cr, 40, 50, 38, palette::kIce, 0.7 * (1 - t));
    for (int shard = 0; shard < 9; ++shard) {
      // Nine shards cover the upper half circle from left to right in steps of pi / 8, with shard
      // 4 pointing straight up. At t = 0.5 the spread is 15, which puts shard 4 at (40, 62 - 26) =
      // (40, 36).
      double a = -M_PI + shard * M_PI / 8;
      double x = 40 + std::cos(a) * (6 + spread), y = 62 + std::sin(a) * (8 + spread * 1.2);
      // Sizes cycle through 11, 9 and 7 points.
      double s = 11 - shard % 3 * 2;
      polygon(cr, {{x, y - s}, {x + s * 0.6, y}, {x, y + s * 0.6}, {x - s * 0.5, y}});
      shade(cr, shard % 2 ? palette::kIce : lighter(palette::kIce, 0.5), 1.1);
    }
    if (t < 0.3) {
      // The frozen foe shows through its block before it shatters.
      cairo_push_group(cr);
      // Drawing in a group lets the foe fade as one picture; fading each part would let
      // overlapping shapes show through. Popping the group also undoes this translation, so the
      // ice block below is in frame coordinates again.
      cairo_translate(cr, 17, 26);
      drawWalker(cr, 0, 1);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.85);
      polygon(cr, {{16, 72}, {20, 30}, {40, 18}, {62, 28}, {66, 72}});
      cairo_pattern_t* ice = cairo_pattern_create_linear(16, 18, 66, 72);
      cairo_pattern_add_color_stop_rgba(ice, 0, 0.9, 0.98, 1, 0.75);
      cairo_pattern_add_color_stop_rgba(ice, 1, 0.45, 0.8, 0.95, 0.6);
      cairo_set_source(cr, ice);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(ice);
      outline(cr, 1.6);
      polygon(cr, {{24, 34}, {36, 26}, {28, 48}});
      setColour(cr, {1, 1, 1}, 0.8);
      cairo_fill(cr);
    }
  }));
}

// ============================================================================ Bosses

// The volcano golem: a rock mountain with a fiery crater mouth at its peak
// (131, 263 points from the frame's lower left), eyes and stubby arms.
void drawVolcano(cairo_t* cr, double t, double lunge) {
  constexpr double kW = 270, kH = 300;
  double breathe = std::sin(t * kTwoPi) * 3;
  cairo_save(cr);
  // The lunge leans the mountain towards the hero (left), its base kept on the ground.
  cairo_matrix_t lean;
  // A horizontal shear: x moves by 0.3 * lunge * (y - 300). At full lunge the ground line y = 300
  // stays put, while a point at y = 40 shifts 78 points left.
  cairo_matrix_init(&lean, 1, 0, lunge * 0.3, 1, -lunge * 0.3 * kH, 0);
  cairo_transform(cr, &lean);
  dropShadow(cr, 135, kH - 6, 120, 8);
  // Arms.
  for (int side = 0; side < 2; ++side) {
    // The arms swing in opposite directions: at full lunge the left one rises 40 points and the
    // right one drops 40. The side terms in the points below mirror the outline for the right arm.
    double x = side == 0 ? 30 : 232, swing = (side == 0 ? -1 : 1) * (breathe * 2 + lunge * 40);
    polygon(cr, {{x, 170}, {x - 24 + (side ? 48 : 0), 200 + swing}, {x - 10 + (side ? 20 : 0), 236 + swing},
                 {x + 16 - (side ? 32 : 0), 226}});
    shade(cr, rgb(0x7a5a48));
  }
  // The peak's corners rise and sink with breathe, while the foot stays fixed at kH - 8.
  polygon(cr, {{14, kH - 8}, {70, 110}, {104, 44 - breathe}, {158, 44 - breathe}, {196, 110}, {kW - 10, kH - 8}});
  shade(cr, rgb(0xa0603a), 2.5);
  glow(cr, 131, 60, 90, palette::kFlame, 0.35);
  // Lava veins and the warning glow of the peak.
  for (int vein = 0; vein < 4; ++vein) {
    double x = 96 + vein * 22;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 60);
    cairo_curve_to(cr, x - 12 + vein * 6, 110, x + 10, 150, x - 8 + vein * 8, 200 + vein * 10);
    setColour(cr, palette::kFlame);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // The crater follows the peak. Its centre lies 37 to 43 points below the frame's top, which is
  // 257 to 263 above the bottom, so moving it also moves the mouth position given above.
  ellipse(cr, 131, 40 - breathe, 30, 11);
  shade(cr, rgb(0xffb02a), 2);
  ellipse(cr, 131, 40 - breathe, 20, 6);
  setColour(cr, palette::kFireCore);
  cairo_fill(cr);
  for (int flame = 0; flame < 5; ++flame) {
    // The remainder makes each flame climb and snap back at its own moment, between 14 and 26
    // points high. Flame 2 at t = 0.5 has 34 mod 12 = 10, hence a height of 24.
    double x = 110 + flame * 10.5, h = 14 + std::fmod(flame * 7 + t * 40, 12);
    polygon(cr, {{x - 5, 38 - breathe}, {x, 38 - breathe - h}, {x + 5, 38 - breathe}});
    shade(cr, rgb(0xff8a2a), 1.2);
  }
  // Face.
  eye(cr, 106, 150, 13, true, -0.4);
  eye(cr, 156, 150, 13, true, -0.4);
  polygon(cr, {{96, 196}, {166, 196}, {156, 214}, {144, 204}, {131, 216}, {118, 204}, {106, 214}});
  shadeFlat(cr, rgb(0x4a1a1a), 2);
  gloss(cr, 100, 90, 20, 26, 0.35);
  cairo_restore(cr);
}

// The storm cloud: a dark thundercloud with its mouth at (122, 151 points from
// the lower left) and lightning tentacles beneath.
void drawStorm(cairo_t* cr, double t) {
  double puff = std::sin(t * kTwoPi) * 3;
  for (int bolt = 0; bolt < 4; ++bolt) {
    // Adding the bolt index shifts the phase, so the tentacles ripple instead of swaying together.
    // The lowest point moves by 1.5 times the sway, up to 12 points. They are drawn first so that
    // the cloud covers their upper ends.
    double x = 60 + bolt * 42, sway = std::sin(t * kTwoPi + bolt) * 8;
    polygon(cr, {{x - 6, 120}, {x + 6, 120}, {x + 2 + sway, 150}, {x + 12 + sway, 150}, {x - 4 + sway * 1.5, 196},
                 {x + sway, 160}, {x - 10 + sway, 160}});
    shade(cr, rgb(0xffe14a), 1.4);
  }
  // A toothed warning rim round the cloud: it is a hazard, whatever its puffs suggest.
  cairo_save(cr);
  cairo_translate(cr, 125, 84);
  // Stretches the round rim to fit the wide cloud: its 84 becomes about 109 across and 71 down.
  // The small factor on puff merely rocks it by 0.06 radians each way.
  cairo_scale(cr, 1.3, 0.85);
  warningRim(cr, 0, 0, 84, 22, puff * 0.02);
  cairo_restore(cr);
  // Each entry is a centre x, centre y and radius.
  const double lobes[][3] = {{50, 80, 40}, {100, 56, 52}, {160, 62, 48}, {200, 90, 36}, {120, 100, 56}, {70, 108, 34},
                             {180, 110, 34}};
  // The puffs are drawn a little smaller than laid out, so the rim's teeth show round them.
  cairo_save(cr);
  // Scales about (122, 90), which stays in place: the lobe at x 200 moves to about 189 and its
  // radius of 36 becomes about 31.
  cairo_translate(cr, 122, 90);
  cairo_scale(cr, 0.86, 0.86);
  cairo_translate(cr, -122, -90);
  for (const auto& lobe : lobes) {
    // Without a new sub-path cairo would join each circle to the previous one with a straight
    // line.
    cairo_new_sub_path(cr);
    // Lobes right of x 120 move against the others, so the cloud billows instead of bobbing as a
    // whole.
    cairo_arc(cr, lobe[0], lobe[1] - puff * (lobe[0] > 120 ? 1 : -1), lobe[2], 0, kTwoPi);
  }
  // Restoring brings back the unscaled coordinates but keeps the path, which cairo does not save
  // with the state. The lobes therefore stay shrunk and are shaded together as one shape.
  cairo_restore(cr);
  shadeUnion(cr, rgb(0x5a5f8a), 2.5);
  gloss(cr, 90, 34, 34, 12, 0.4);
  eye(cr, 98, 28, 11, true, -0.4);
  eye(cr, 146, 28, 11, true, -0.4);
  // The mouth opens and closes with the puffs, between 9 and 15 points. Its centre at y 49 in a
  // 200-point frame is the 151 from the bottom named above.
  ellipse(cr, 122, 49, 22, 12 + puff);
  shadeFlat(cr, rgb(0x3a0f1a), 2);
  polygon(cr, {{104, 42}, {110, 50}, {116, 42}, {122, 50}, {128, 42}, {134, 50}, {140, 42}});
  shadeFlat(cr, {1, 1, 1}, 1);
}

// A lobbed lava ball: a spiky molten core with the warning rim.
void drawFireShot(cairo_t* cr, double t, double size) {
  double c = size / 2;
  glow(cr, c, c, c, palette::kFlame, 0.9);
  // The rim turns by a fifth of a circle during one cycle.
  warningRim(cr, c, c, c * 0.8, 10, t * kTwoPi / 5);
  cairo_arc(cr, c, c, c * 0.45, 0, kTwoPi);
  shadeRadial(cr, palette::kWarning, 1.2);
}

void addBosses(ArtBook& book) {
  book.animation(kBossSheet, {kAnim, "boss1", 0.12, -1},
                 book.frames(6, 270, 300, [](cairo_t* cr, double t) { drawVolcano(cr, t, 0); }));
  book.animation(kBossSheet, {kAnim, "boss1attack", 0.08, -1}, book.frames(6, 270, 300, [](cairo_t* cr, double t) {
    // The lunge goes 0, 1, 0 over the cycle, so the attack starts and ends in the upright pose of
    // boss1.
    drawVolcano(cr, t, std::sin(t * M_PI));
  }));
  book.animation(kBossSheet, {kAnim, "boss2", 0.12, -1}, book.frames(6, 250, 200, drawStorm));
  book.animation(kBossSheet, {kAnim, "bossfire", 0.06, -1},
                 book.frames(4, 48, 48, [](cairo_t* cr, double t) { drawFireShot(cr, t, 48); }));
  book.animation(kBossSheet, {kAnim, "bossflare", 0.06, 1}, book.frames(8, 80, 80, [](cairo_t* cr, double t) {
    double grow = std::sin(t * M_PI);
    glow(cr, 40, 40, 40 * grow + 4, rgb(0xff9a2a), 0.95);
    // The added 4 and 2 keep the star from collapsing to a point when grow is 0 at the start.
    star(cr, 40, 40, 30 * grow + 4, 10 * grow + 2, 8, t * 2);
    shade(cr, palette::kFireCore, 1.2);
  }));
  book.animation(kBossSheet, {kAnim, "uplevel", 0.1, -1}, book.frames(8, 80, 80, [](cairo_t* cr, double t) {
    // Positive values move the arrow down. The label uses the same lift and so stays on the arrow.
    double lift = std::sin(t * kTwoPi) * 5;
    glow(cr, 40, 40, 36, palette::kFriendly, 0.6);
    polygon(cr, {{40, 8 + lift}, {68, 38 + lift}, {52, 38 + lift}, {52, 64 + lift}, {28, 64 + lift}, {28, 38 + lift},
                 {12, 38 + lift}});
    shade(cr, palette::kFriendly, 2);
    text(cr, "UP", 40, 56 + lift, 14, {1, 1, 1});
    for (int s = 0; s < 3; ++s) {
      // 2.1 is close to a third of a turn (2.094), so the three sparkles are spread almost evenly.
      double a = t * kTwoPi + s * 2.1;
      star(cr, 40 + std::cos(a) * 30, 40 + std::sin(a) * 30, 5, 1.8, 4);
      shadeFlat(cr, palette::kGold, 0.8);
    }
  }));
}

}  // namespace

void addCreatureArt(ArtBook& book) {
  // The first three groups go to the game sheet; addBosses fills the boss sheet, including the
  // uplevel sign.
  addGreenEnemies(book);
  addRedEnemies(book);
  addIceShatter(book);
  addBosses(book);
}

}  // namespace assetgen
