// The small things of a run. Hazards (saws, fireballs, falling rocks and ice)
// are angular and toothed with the red-orange warning rim; pickups (coins, skill
// bubbles, hearts) are round and soft with a glow, so the two read apart by
// shape as well as colour.
//
// Index
//   Coins           gold, gold.png, the +5/+10/+50 and combo pop-ups
//   Hazards         sawroll, sawfullroll, sawdestroy, fireball, fireball_1, fireballeffect, iceboundbody
//   Pickups         skill bubbles, addhp, skillmask
//   Trails          dust, eat-gold and ice trails, the proxy
//   Prop buttons    prop*.png, propcover.png
//   Dash forms      eat-gold effect pictures, eatgoldrole.png, bigwheel.png
#include <cmath>
#include <string>

#include "tools/assetgen/art/ArtSubjects.h"
#include "tools/assetgen/art/Emblems.h"
#include "tools/assetgen/art/HeroRig.h"
#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

constexpr double kTwoPi = 2 * M_PI;
const char* const kItem = "quenz/item/";

// ============================================================================ Coins

void addCoins(ArtBook& book) {
  // The cosine runs from 1 to -1 and back to 1 as t goes from 0 to 1, so both ends of the cycle
  // draw the same coin and the repeat has no jump.
  book.animation(kGameSheet, {kItem, "gold", 0.08, -1}, book.frames(8, 28, 28, [](cairo_t* cr, double t) {
    coinShape(cr, 14, 14, 12, std::cos(t * kTwoPi));
  }));
  book.frame(kGameSheet, "gold.png", book.picture(32, 32, [](cairo_t* cr) { coinShape(cr, 16, 16, 14); }));
  const std::pair<const char*, const char*> popups[] = {
      {"quenz/gold/gold5.png", "+5"}, {"quenz/gold/gold10.png", "+10"}, {"quenz/gold/gold50.png", "+50"}};
  for (const auto& [path, label] : popups) {
    // A structured binding cannot be captured by its bare name in C++17, so the init capture
    // copies the pointer. It points to a string literal and so outlives the loop.
    book.image(path, book.picture(90, 40, [label = label](cairo_t* cr) {
      coinShape(cr, 16, 20, 12);
      text(cr, label, 58, 31, 26, palette::kGold);
    }));
  }
  for (int combo : {3, 5, 8}) {
    // The number goes into both the file name and the star, so another combo takes just another
    // entry in the list.
    book.image("quenz/gold/combo" + std::to_string(combo) + ".png", book.picture(170, 70, [combo](cairo_t* cr) {
      star(cr, 30, 35, 30, 14, 8, 0.2);
      shade(cr, palette::kUiButton, 2);
      text(cr, "x" + std::to_string(combo), 30, 44, 24, {1, 1, 1});
      caption(cr, "连击", "COMBO", 112, 35, 30, palette::kGold);
    }));
  }
}

// ============================================================================ Hazards

void sawBlade(cairo_t* cr, double cx, double cy, double r, double turn) {
  // Painted from back to front: glow, toothed rim, steel, hub, holes. At r = 30 the rim's edge
  // runs from 24 in the valleys to 32.4 at the tips and the steel's from 21 to 27, which leaves a
  // warm border round the steel. The extra 0.1 radian keeps the two sets of teeth from lining up.
  glow(cr, cx, cy, r * 1.15, palette::kDanger, 0.5);
  warningRim(cr, cx, cy, r, 16, turn);
  spikyCircle(cr, cx, cy, r * 0.7, r * 0.2, 16, turn + 0.1);
  shade(cr, palette::kSteel, 1.4);
  cairo_arc(cr, cx, cy, r * 0.28, 0, kTwoPi);
  shadeRadial(cr, rgb(0x6a6a80), 1.2);
  for (int hole = 0; hole < 3; ++hole) {
    double a = turn + hole * kTwoPi / 3;
    // An arc joins itself with a line to any current point left on the context. This works because
    // the paint call before it has emptied the path.
    cairo_arc(cr, cx + std::cos(a) * r * 0.48, cy + std::sin(a) * r * 0.48, r * 0.08, 0, kTwoPi);
    shadeFlat(cr, rgb(0x3a3a50), 0.8);
  }
}

// A fireball flying left: a spiky head and a flickering flame tail to the right.
void fireball(cairo_t* cr, double t, double w, double h) {
  // The head sits 1.3 radii from the left edge to leave room for its rim. At 64 by 40 the head is
  // 14.4, hx is 18.72 and the rim's tips reach about 16.3 from the centre, so some 2.4 points stay
  // free on the left.
  double cy = h / 2, head = h * 0.36, hx = head * 1.3;
  for (int layer = 0; layer < 3; ++layer) {
    // Later layers are narrower and shorter, so the earlier colours stay visible round them. At 64
    // by 40 the half widths are 15.12, 10.8 and 6.48, and the tails end at x = 62, 54 and 46.
    double spread = head * (1.05 - layer * 0.3), length = w - 2 - hx - layer * 8;
    // The layer number shifts the phase by one radian, so the flames wave out of step. A whole
    // sine period per cycle brings them back to where they began.
    double flick = std::sin(t * kTwoPi + layer) * h * 0.07;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, cy - spread);
    cairo_curve_to(cr, hx + length * 0.4, cy - spread * 1.1 + flick, hx + length * 0.7, cy - spread * 0.5 - flick,
                   hx + length, cy + flick);
    cairo_curve_to(cr, hx + length * 0.7, cy + spread * 0.5 - flick, hx + length * 0.4, cy + spread * 1.1 + flick,
                   hx, cy + spread);
    cairo_close_path(cr);
    const Rgb colours[] = {palette::kDanger, rgb(0xff8a2a), palette::kWarning};
    // The outermost flame alone gets an ink line. The inner ones pass 0, which draws no line but
    // still empties the path for the next layer.
    shade(cr, colours[layer], layer == 0 ? 1.4 : 0);
  }
  // A full cycle turns the rim by one of its 9 teeth, 40 degrees, so the last position looks like
  // the first.
  warningRim(cr, hx, cy, head * 1.05, 9, t * kTwoPi / 9);
  cairo_arc(cr, hx, cy, head * 0.6, 0, kTwoPi);
  shadeRadial(cr, palette::kFireCore, 1);
}

// A long ice spike pointing down from a toothed warning crown: what falls as
// an ice hazard and what the ice-bound hero smashes down as, tall enough that
// the bottom of the smash reaches the walkers on the ground.
void iceSpike(cairo_t* cr, double t, double w, double h) {
  double c = w / 2;
  // The crown goes down first so that the spike covers its middle and leaves the teeth showing
  // round the top. On the 64 by 152 canvas the spike spans x from 6 to 58 and ends at y = 148.
  warningRim(cr, c, 30, 28, 10, t);
  polygon(cr, {{c - 26, 24}, {c - 12, 8}, {c + 12, 8}, {c + 26, 24}, {c + 6, h - 4}, {c - 6, h - 4}});
  shade(cr, palette::kIce, 1.6);
  // The lit facet on the left, the shaded one on the right.
  polygon(cr, {{c - 20, 24}, {c - 8, 12}, {c - 2, 26}, {c - 4, h - 16}});
  // The facets are translucent and have no outline, so they tint the shaded ice beneath and must
  // be painted after it.
  setColour(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
  polygon(cr, {{c + 4, 26}, {c + 20, 24}, {c + 4, h - 16}});
  setColour(cr, darker(palette::kIce, 0.25), 0.6);
  cairo_fill(cr);
  // A glint slides down the spike as it swells and shrinks. With h = 152 it moves from y = 40 to y
  // = 112, and its long points measure 3.5 at t = 0 and 7 at t = 0.25.
  star(cr, c - 6, 40 + (h - 80) * t, 7 * (0.5 + 0.5 * std::sin(t * kTwoPi)), 1.6, 4);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

void addHazards(ArtBook& book) {
  book.animation(kGameSheet, {kItem, "sawroll", 0.05, -1}, book.frames(4, 64, 64, [](cairo_t* cr, double t) {
    // One cycle turns the 16 teeth by a single pitch, 22.5 degrees, so the toothed edge meets
    // itself again at the end. Changing the tooth count in sawBlade means changing this 16 too.
    // Negative angles turn anticlockwise on screen, since y points down.
    sawBlade(cr, 32, 32, 30, -t * kTwoPi / 16);
  }));
  book.animation(kGameSheet, {kItem, "sawfullroll", 0.05, -1}, book.frames(4, 88, 88, [](cairo_t* cr, double t) {
    // The large blade is painted first so the small one lies on top of it. Their turns have
    // opposite signs, so they grind against each other.
    sawBlade(cr, 44, 44, 42, -t * kTwoPi / 16);
    sawBlade(cr, 44, 44, 22, t * kTwoPi / 16);
  }));
  book.animation(kGameSheet, {kItem, "sawdestroy", 0.06, 1}, book.frames(6, 90, 90, [](cairo_t* cr, double t) {
    glow(cr, 45, 45, 40 * (1 - t) + 5, palette::kFireCore, 0.8);
    for (int piece = 0; piece < 6; ++piece) {
      double a = piece * kTwoPi / 6 + 0.3;
      // The six pieces fly out from 6 to 38 points from the centre. The t * t term adds a drop
      // that speeds up, reaching 12 points at t = 1, while the glow shrinks from 45 to 5.
      double r = 6 + t * 32;
      double x = 45 + std::cos(a) * r, y = 45 + std::sin(a) * r + t * t * 12;
      polygon(cr, {{x - 7, y - 5}, {x + 8, y - 7}, {x + 4, y + 7}, {x - 6, y + 4}});
      shade(cr, piece % 2 ? palette::kSteel : palette::kFlame, 1.2);
    }
  }));
  book.animation(kGameSheet, {kItem, "fireball", 0.06, -1},
                 book.frames(4, 64, 40, [](cairo_t* cr, double t) { fireball(cr, t, 64, 40); }));
  // A still of the same drawing, taken at t = 0.3 so that the flames are caught in mid-wave.
  book.frame(kGameSheet, "fireball_1.png", book.picture(64, 40, [](cairo_t* cr) { fireball(cr, 0.3, 64, 40); }));
  book.frame(kGameSheet, "fireballeffect.png", book.picture(56, 56, [](cairo_t* cr) {
    warningRim(cr, 28, 28, 26, 10, 0.2);
    polygon(cr, {{10, 30}, {16, 14}, {32, 10}, {46, 20}, {44, 40}, {28, 46}, {14, 42}});
    shade(cr, rgb(0x7a5a48), 1.6);
    for (int crack = 0; crack < 3; ++crack) {
      // The cracks are open lines, stroked one by one over the shaded rock. Crack 0 runs through
      // (20, 18), (24, 30) and (20, 40).
      cairo_new_path(cr);
      cairo_move_to(cr, 20 + crack * 8, 18 + crack * 3);
      cairo_line_to(cr, 24 + crack * 7, 30);
      cairo_line_to(cr, 20 + crack * 9, 40);
      setColour(cr, rgb(0xffb02a));
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
    }
  }));
  book.animation(kGameSheet, {"quenz/role/", "iceboundbody", 0.08, -1},
                 book.frames(4, 64, 152, [](cairo_t* cr, double t) { iceSpike(cr, t, 64, 152); }));
}

// ============================================================================ Pickups

void bubble(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  glow(cr, cx, cy, r * 1.25, colour, 0.7);
  cairo_arc(cr, cx, cy, r, 0, kTwoPi);
  shadeRadial(cr, lighter(colour, 0.55), 1.6);
}

void addPickups(ArtBook& book) {
  // The numbers are propIcon ids, the same that addPropButtons counts from 1, so a bubble shows
  // the same icon as the button: 4 is drawn on propbigwheel and 7 on propicebound. The tints below
  // match these entries by position, and the loop's 4 must follow the length of both lists.
  const std::pair<const char*, int> skills[] = {
      {"godruneffect.png", 1}, {"bigwheeleffect.png", 4}, {"eatgoldeffect.png", 6}, {"iceboundeffect.png", 7}};
  const Rgb tints[] = {palette::kGold, rgb(0xb0b0c8), palette::kGold, palette::kIce};
  for (int i = 0; i < 4; ++i) {
    // The arrays are captured by reference and the index by copy, so this drawing may not be run
    // after the function has returned.
    book.frame(kGameSheet, skills[i].first, book.picture(64, 64, [&, i](cairo_t* cr) {
      bubble(cr, 32, 32, 24, tints[i]);
      propIcon(cr, skills[i].second, 32, 33, 17);
      gloss(cr, 25, 18, 11, 5);
    }));
  }
  book.frame(kGameSheet, "addhp.png", book.picture(64, 64, [](cairo_t* cr) {
    bubble(cr, 32, 32, 24, rgb(0xff9aa8));
    propIcon(cr, 9, 32, 33, 17);
    gloss(cr, 25, 18, 11, 5);
  }));
  book.frame(kGameSheet, "skillmask.png", book.picture(96, 96, [](cairo_t* cr) {
    glow(cr, 48, 48, 47, {1, 1, 0.85}, 0.9);
    for (int ray = 0; ray < 12; ++ray) {
      double a = ray * kTwoPi / 12;
      // A ray is a thin triangle with its base 14 points from the centre and its tip at 46. The
      // twelve stand 30 degrees apart.
      polygon(cr, {{48 + std::cos(a - 0.08) * 14, 48 + std::sin(a - 0.08) * 14},
                   {48 + std::cos(a) * 46, 48 + std::sin(a) * 46},
                   {48 + std::cos(a + 0.08) * 14, 48 + std::sin(a + 0.08) * 14}});
      setColour(cr, {1, 1, 1}, 0.7);
      cairo_fill(cr);
    }
  }));
}

// ============================================================================ Trails

void addTrails(ArtBook& book) {
  book.frame(kGameSheet, "role1dust.png", book.picture(32, 22, [](cairo_t* cr) {
    const double puffs[][3] = {{9, 14, 7}, {18, 10, 8}, {25, 15, 6}};
    for (const auto& puff : puffs) {
      // Without a new sub-path the arcs would be linked by straight lines, which would show up in
      // the outline.
      cairo_new_sub_path(cr);
      cairo_arc(cr, puff[0], puff[1], puff[2], 0, kTwoPi);
    }
    // The puffs overlap, so they are painted as one shape; shading them one at a time would draw
    // ink lines through the cloud.
    shadeUnion(cr, rgb(0xf0e6d6), 1.1);
  }));
  book.frame(kGameSheet, "eatgoldtail.png", book.picture(32, 32, [](cairo_t* cr) {
    glow(cr, 16, 16, 15, palette::kGold, 0.9);
    star(cr, 16, 16, 11, 3.5, 4);
    shadeFlat(cr, palette::kSparkle, 0.8);
  }));
  book.frame(kGameSheet, "iceboundtail.png", book.picture(32, 32, [](cairo_t* cr) {
    glow(cr, 16, 16, 15, palette::kIce, 0.9);
    snowflake(cr, 16, 16, 9);
  }));
  // The invisible body the hero's animations hang from: a transparent frame of the hero's size.
  book.frame(kGameSheet, "roleproxy.png", book.canvas(64, 80));
}

// ============================================================================ Prop buttons

void addPropButtons(ArtBook& book) {
  // The position in this list is the prop id less one, and the rims follow the same order. A new
  // prop needs an entry in both, a higher loop limit and an icon that propIcon can draw for its
  // id.
  const char* const names[] = {"propbiggod", "propmagnet", "proptwojump", "propbigwheel", "propspeed",
                               "propeatgold", "propicebound", "propironskin", "proprevive"};
  const Rgb rims[] = {palette::kGold, palette::kDanger, palette::kFriendly, rgb(0x9a9ab8), palette::kWarning,
                      palette::kGold, palette::kIce, rgb(0x8fb0e0), rgb(0xff8a9a)};
  for (int id = 1; id <= 9; ++id) {
    book.frame(kGameSheet, std::string(names[id - 1]) + ".png", book.picture(80, 80, [&, id](cairo_t* cr) {
      // The coloured disc of radius 36 lies under a cream one of radius 29, which leaves a rim 7
      // points wide.
      cairo_arc(cr, 40, 40, 36, 0, kTwoPi);
      shadeRadial(cr, rims[id - 1], 2);
      cairo_arc(cr, 40, 40, 29, 0, kTwoPi);
      shadeRadial(cr, rgb(0xfff8e8), 1.2);
      propIcon(cr, id, 40, 41, 22);
      gloss(cr, 32, 20, 16, 7, 0.5);
    }));
  }
  book.image("quenz/propcover.png", book.picture(80, 80, [](cairo_t* cr) {
    // Same canvas, centre and radius as the coloured disc of a button, so the cover fits when laid
    // over it at the same place. Its ink is translucent and lets the icon show through.
    cairo_arc(cr, 40, 40, 36, 0, kTwoPi);
    setColour(cr, palette::kInk, 0.6);
    cairo_fill(cr);
  }));
}

// ============================================================================ Dash forms

void goldRocket(cairo_t* cr, double x, double y, double size) {
  // Everything is laid out round the origin and then scaled, line widths included, so a rocket at
  // size 2.4 has a 1.5 outline drawn 3.6 wide. The hull spans x from -32 to 42 and the fins reach
  // back to -40; a canvas must leave room for that times size.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size, size);
  // Body pointing right, fins behind, the pilot (of no role, so that every role
  // may ride it) crouched on top, leaning into the wind.
  HeroRig pilot(6);
  HeroPose ride;
  ride.lean = 24;
  ride.rise = -8;
  ride.hipFront = 85;
  ride.kneeFront = 100;
  ride.hipBack = 70;
  ride.kneeBack = 95;
  ride.shoulderFront = 95;
  ride.elbowFront = 10;
  ride.shoulderBack = 60;
  // The pilot is painted before the hull, which then hides whatever part of the legs falls inside
  // it. At 0.75 a standing hero of 72 points would be 54 tall, and the -8 offset becomes -6.
  cairo_save(cr);
  cairo_scale(cr, 0.75, 0.75);
  pilot.draw(cr, 0, -8, ride);
  cairo_restore(cr);
  // The fins come before the hull as well, so that their roots disappear under its edge.
  polygon(cr, {{-30, -6}, {-40, -20}, {-20, -8}});
  shade(cr, palette::kDanger, 1.2);
  polygon(cr, {{-30, 6}, {-40, 20}, {-20, 8}});
  shade(cr, palette::kDanger, 1.2);
  cairo_new_path(cr);
  cairo_move_to(cr, -32, -9);
  cairo_curve_to(cr, 10, -14, 34, -8, 42, 0);
  cairo_curve_to(cr, 34, 8, 10, 14, -32, 9);
  cairo_close_path(cr);
  shade(cr, palette::kGold, 1.5);
  cairo_arc(cr, 18, 0, 4.5, 0, kTwoPi);
  shadeRadial(cr, palette::kIce, 1.2);
  cairo_restore(cr);
}

void addDashForms(ArtBook& book) {
  const std::string folder = "quenz/effect/eatgoldeffect/eatgoldeffect";
  book.image(folder + "1.png", book.picture(220, 120, [](cairo_t* cr) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 220, 0);
    // Clear at the left and strongest at the right, the colour fades out as a streak trailing
    // behind something that moves right.
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 0.8, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 0.85, 0.3, 0.85);
    ellipse(cr, 110, 60, 108, 44);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
  }));
  book.image(folder + "2.png", book.picture(200, 90, [](cairo_t* cr) {
    for (int s = 0; s < 9; ++s) {
      // The sine of a step that fits no simple fraction of a turn scatters the stars yet gives the
      // same picture on each run. Sizes cycle through 5, 7 and 9.
      star(cr, 20 + s * 20, 45 + std::sin(s * 1.7) * 30, 5 + s % 3 * 2, 1.8, 4);
      shadeFlat(cr, palette::kSparkle, 0.7);
    }
  }));
  book.image(folder + "3.png", book.picture(70, 110, [](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 55, 52, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    // The colour forms a bow-shaped band: clear up to radius 20, strongest at 20 + 0.8 * 32 = 45.6
    // and clear again at 52, where the half disc ends.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 55, 20, 0, 55, 52);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(pattern, 0.8, 1, 0.9, 0.4, 0.7);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 0.8, 0.2, 0);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
  }));
  book.image(folder + "4.png", book.picture(110, 96, [](cairo_t* cr) {
    glow(cr, 60, 54, 48, palette::kGold, 0.6);
    goldRocket(cr, 58, 62, 1.15);
  }));
  book.image("quenz/role/eatgoldrole.png", book.picture(260, 200, [](cairo_t* cr) {
    glow(cr, 130, 110, 110, palette::kGold, 0.7);
    goldRocket(cr, 130, 150, 2.4);
  }));
  book.image("quenz/role/bigwheel.png", book.picture(200, 200, [](cairo_t* cr) {
    glow(cr, 100, 100, 99, palette::kDanger, 0.4);
    wheelShape(cr, 100, 100, 92, 0, rgb(0xe8a040));
    HeroRig hero(1);
    HeroPose pose;
    // A running stride: arms and legs swing in opposition, with the front leg at 45 and the front
    // arm at -40, the back leg at -40 and the back arm at 50.
    pose.lean = 25;
    pose.hipFront = 45;
    pose.kneeFront = 60;
    pose.hipBack = -40;
    pose.kneeBack = 70;
    pose.shoulderFront = -40;
    pose.shoulderBack = 50;
    pose.elbowFront = 80;
    pose.face = Face::Determined;
    cairo_save(cr);
    cairo_scale(cr, 1.55, 1.55);
    // The scale applies to the position too, so dividing by 1.55 puts the feet at (100, 154) in
    // picture points. Change the factor in all three places.
    hero.draw(cr, 100 / 1.55, 154 / 1.55, pose);
    cairo_restore(cr);
  }));
}

}  // namespace

// The helpers above are private to this file, so their pictures reach the book through this call
// alone. A new group of items has to be added here.
void addItemArt(ArtBook& book) {
  addCoins(book);
  addHazards(book);
  addPickups(book);
  addTrails(book);
  addPropButtons(book);
  addDashForms(book);
}

}  // namespace assetgen
