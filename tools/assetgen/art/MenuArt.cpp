// The first screens: the splash sheet and its animations, the loading bar with
// its tips, and the main menu's background, title, panels and role gallery parts.
//
// Index
//   Scenery         the meadow background (bg.jpg)
//   Title           the "Quenz Run" logo
//   Loading         bar, fill, nine tips
//   Menu panels     role panel, cost, item holder, left/right panels, badges, pips
//   Splash          splashres sheet: uiloadinga, star, splashbird
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/art/ArtSubjects.h"
#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/art/Random.h"

namespace assetgen {

using namespace kit;

namespace {

constexpr double kTwoPi = 2 * M_PI;

// ============================================================================ Scenery

void cloud(cairo_t* cr, double x, double y, double size) {
  // Each puff is an x offset, a y offset and a radius, all as fractions of size. The circles
  // overlap, which is why they are filled by shadeUnion, so no ink line crosses the cloud.
  const double puffs[][3] = {{0, 0, 0.5}, {0.45, -0.2, 0.6}, {0.95, 0, 0.48}, {0.5, 0.15, 0.5}};
  for (const auto& puff : puffs) {
    // Without a new sub-path cairo would join the end of the previous circle to the start of this
    // one with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + puff[0] * size, y + puff[1] * size, puff[2] * size, 0, kTwoPi);
  }
  shadeUnion(cr, {1, 1, 1}, 1.6);
}

// Fills everything under a sine skyline. The wave keeps the ridge between 0.2 and 1.0 of height
// above base: base 608 with height 60 gives tops from y 548 to 596. The shape closes 200 points
// below base, which in the meadow lies past the bottom edge, so the lower outline does not show.
void hill(cairo_t* cr, double width, double base, double height, double phase, Rgb colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, base + 200);
  for (double x = 0; x <= width; x += 10) {
    cairo_line_to(cr, x, base - height * (0.6 + 0.4 * std::sin(x / width * 5 + phase)));
  }
  cairo_line_to(cr, width, base + 200);
  cairo_close_path(cr);
  shade(cr, colour, 2);
}

// (x, y) is the foot of the trunk. The trunk rises 0.45 of size and is painted first, so the
// crown's circles, whose lowest point is 0.3 of size up, hide its top.
void tree(cairo_t* cr, double x, double y, double size) {
  cairo_rectangle(cr, x - size * 0.08, y - size * 0.45, size * 0.16, size * 0.45);
  shade(cr, palette::kSoil, 1.4);
  for (int layer = 0; layer < 3; ++layer) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + (layer - 1) * size * 0.22, y - size * (0.6 + (layer == 1) * 0.2), size * 0.3, 0, kTwoPi);
  }
  shadeUnion(cr, palette::kGrass, 1.6);
}

// Far snowy peaks, hazy with distance.
void mountains(cairo_t* cr, double width, double base) {
  // Each peak is a centre x, a height above base and a half-width at base. The x values are fixed
  // points suited to a picture about 1200 wide.
  const double peaks[][3] = {{120, 150, 170}, {380, 210, 200}, {640, 120, 150}, {900, 190, 220}, {1130, 140, 160}};
  for (const auto& peak : peaks) {
    double x = peak[0], height = peak[1], half = peak[2];
    Rgb rock = mix(rgb(0x8a9ad0), palette::kSky, 0.35);
    // The feet reach well below the hills' tops, so no sky shows between.
    polygon(cr, {{x - half * 1.5, base + height * 0.5}, {x, base - height}, {x + half * 1.5, base + height * 0.5}});
    shade(cr, rock, 1.6);
    // The cap's lower corners lie 0.28 of the height below the summit and 0.28 of half to each
    // side, which puts them right on the slopes. For the first peak that is 42 points down and
    // 47.6 across. The last two points make the snow's edge jagged.
    polygon(cr, {{x - half * 0.28, base - height * 0.72}, {x, base - height}, {x + half * 0.28, base - height * 0.72},
                 {x + half * 0.1, base - height * 0.66}, {x - half * 0.05, base - height * 0.74}});
    shadeFlat(cr, palette::kSnow, 1.2);
  }
}

// A dirt path winding from the front towards the hills.
void path(cairo_t* cr, double width, double height) {
  cairo_new_path(cr);
  cairo_move_to(cr, width * 0.36, height);
  cairo_curve_to(cr, width * 0.42, height * 0.93, width * 0.58, height * 0.92, width * 0.52, height * 0.86);
  cairo_line_to(cr, width * 0.56, height * 0.86);
  cairo_curve_to(cr, width * 0.66, height * 0.92, width * 0.6, height * 0.95, width * 0.64, height);
  cairo_close_path(cr);
  shade(cr, palette::kSand, 1.6);
}

// Petal centres sit 3.2 from the middle with radius 2.6, so neighbours overlap and shadeUnion
// gives them one outline. kind wraps over the four colours and must not be negative, as it indexes
// the table.
void flower(cairo_t* cr, double x, double y, int kind) {
  const Rgb petals[] = {{1, 1, 1}, rgb(0xff8aa8), palette::kGold, rgb(0xb98aff)};
  for (int petal = 0; petal < 5; ++petal) {
    double a = petal * kTwoPi / 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + std::cos(a) * 3.2, y + std::sin(a) * 3.2, 2.6, 0, kTwoPi);
  }
  shadeUnion(cr, petals[kind % 4], 0.7);
  cairo_arc(cr, x, y, 1.8, 0, kTwoPi);
  shadeFlat(cr, palette::kUiButton, 0.5);
}

// Paints back to front, each layer covering the one before: sky, rays, sun, clouds, mountains, far
// hill, middle hill, trees, near hill, path, flowers. Moving a call changes what hides what; the
// mountains' feet, for one, rely on the hills being painted later.
Canvas meadow(const ArtBook& book, double w, double h) {
  Canvas canvas = book.canvas(w, h);
  cairo_t* cr = canvas.context();
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0, palette::kSkyTop.r, palette::kSkyTop.g, palette::kSkyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 0.7, palette::kSky.r, palette::kSky.g, palette::kSky.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, 1, 0.95, 0.8);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Sun rays from the upper left, where the light comes from.
  for (int ray = 0; ray < 12; ++ray) {
    double a = ray * kTwoPi / 12;
    // A ray is a thin triangle 0.14 radians wide, one every 30 degrees, and the sun disc painted
    // later covers the point where they meet.
    polygon(cr, {{150, 110}, {150 + std::cos(a) * 420, 110 + std::sin(a) * 420},
                 {150 + std::cos(a + 0.14) * 420, 110 + std::sin(a + 0.14) * 420}});
    setColour(cr, {1, 1, 0.9}, 0.08);
    cairo_fill(cr);
  }
  glow(cr, 150, 110, 130, rgb(0xfff3a0), 0.9);
  cairo_arc(cr, 150, 110, 55, 0, kTwoPi);
  shadeRadial(cr, rgb(0xffd84a), 2);
  // One generator serves clouds, trees and flowers in turn, so an added or removed draw also moves
  // whatever is scattered after it.
  Random random(42);
  for (int i = 0; i < 6; ++i) cloud(cr, random.between(300, w - 100), random.between(60, 220), random.between(40, 70));
  mountains(cr, w, h * 0.62);
  hill(cr, w, h * 0.72, 120, 0.5, mix(palette::kGrass, palette::kSky, 0.45));
  hill(cr, w, h * 0.82, 90, 2.0, lighter(palette::kGrass, 0.15));
  for (int i = 0; i < 9; ++i) tree(cr, random.between(40, w - 40), h * 0.8 + random.between(-10, 20), random.between(60, 100));
  hill(cr, w, h * 0.95, 60, 3.5, palette::kGrass);
  path(cr, w, h);
  // i doubles as the flower's kind, so the four colours take turns. Petals reach 5.8 points from
  // the centre, and the h - 6 limit keeps them above the bottom edge.
  for (int i = 0; i < 40; ++i) flower(cr, random.between(0, w), random.between(h * 0.88, h - 6), i);
  return canvas;
}

// ============================================================================ Title

void logo(cairo_t* cr, double w) {
  // letters and colours are read by the same index, so the space needs a colour slot of its own.
  const char* const letters[] = {"Q", "u", "e", "n", "z", " ", "R", "u", "n"};
  const Rgb colours[] = {palette::kRole1, palette::kGold, palette::kFriendly, palette::kRole2, palette::kRole3,
                         {1, 1, 1}, palette::kDanger, palette::kUiButton, palette::kRole4};
  double size = 64, total = 0;
  for (const char* letter : letters) total += textWidth(cr, letter, size) * 0.95;
  // Shrink the letters until the word fits with room for the outline.
  size *= std::min(1.0, (w - 30) / total);
  // Centres the scaled word. With w 420 and a total of 500 the factor is 0.78, the word 390 wide
  // and x 15.
  double x = (w - total * std::min(1.0, (w - 30) / total)) / 2;
  for (int i = 0; i < 9; ++i) {
    double advance = textWidth(cr, letters[i], size) * 0.95;
    cairo_save(cr);
    // The origin moves to the middle of the letter's slot because text centres on cx. Odd letters
    // sit lower and tilt clockwise, even ones higher and the other way; save and restore keep each
    // tilt from adding to the next.
    cairo_translate(cr, x + advance / 2, 66 + (i % 2 ? 4 : -3));
    cairo_rotate(cr, (i % 2 ? 0.06 : -0.07));
    text(cr, letters[i], 0, 0, size, colours[i]);
    cairo_restore(cr);
    x += advance;
  }
  // Ribbon with the Chinese name.
  double rw = 210, rx = (w - rw) / 2;
  // The tails reach 6 points under the band, so they must be painted before it for their inner
  // ends to be hidden.
  polygon(cr, {{rx - 24, 82}, {rx + 6, 82}, {rx + 6, 110}, {rx - 24, 110}, {rx - 13, 96}});
  shade(cr, darker(palette::kUiButtonRed, 0.2), 1.8);
  polygon(cr, {{rx + rw + 24, 82}, {rx + rw - 6, 82}, {rx + rw - 6, 110}, {rx + rw + 24, 110}, {rx + rw + 13, 96}});
  shade(cr, darker(palette::kUiButtonRed, 0.2), 1.8);
  roundedRect(cr, rx, 76, rw, 30, 8);
  shade(cr, palette::kUiButtonRed, 2);
  text(cr, "昆兹快跑", w / 2, 100, 23, palette::kGold);
}

// ============================================================================ Loading

void addLoading(ArtBook& book) {
  book.image("quenz/loading/loading_b.png", book.picture(520, 40, [](cairo_t* cr) {
    roundedRect(cr, 2, 2, 516, 36, 18);
    shade(cr, palette::kUiPanelEdge, 2);
    // The groove is 504 x 24 with radius 12, the same shape as the fill picture below, so the two
    // must be resized together.
    roundedRect(cr, 8, 8, 504, 24, 12);
    setColour(cr, darker(palette::kUiPanelEdge, 0.5));
    cairo_fill(cr);
  }));
  book.image("quenz/loading/loading_p.png", book.picture(504, 24, [](cairo_t* cr) {
    roundedRect(cr, 0, 0, 504, 24, 12);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 24);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, palette::kGold.r, palette::kGold.g, palette::kGold.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, palette::kGoldDark.r, palette::kGoldDark.g, palette::kGoldDark.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    for (double x = -20; x < 504; x += 28) {
      polygon(cr, {{x, 24}, {x + 12, 0}, {x + 22, 0}, {x + 10, 24}});
      setColour(cr, {1, 1, 1}, 0.25);
      cairo_fill(cr);
    }
  }));
  // Drawn light: the loading screen tints the tips yellow-green.
  static const char* const kTips[][2] = {
      {"点击屏幕跳跃", "Tap the screen to jump"},
      {"踩扁绿色小怪", "Stomp the green critters"},
      {"小心红色尖刺怪", "Keep clear of the red spiky ones"},
      {"连续吃金币有连击奖励", "Coins in a row give a combo bonus"},
      {"二段跳让你在空中再跳一次", "Two-jump lets you jump again in the air"},
      {"磁铁把附近的金币吸过来", "The magnet pulls nearby coins to you"},
      {"冰冻时点击屏幕砸碎敌人", "Tap while ice-bound to smash foes"},
      {"升级角色获得更多生命", "Level up heroes for more life"},
      {"每天登录都有奖励", "Log in every day for a reward"},
  };
  for (int i = 0; i < 9; ++i) {
    // The splash centres a tip 30 points under the bar's middle at scale 1.2, so
    // the words sit in the lower half of the picture, clear of the bar.
    book.image("quenz/loading/tip" + std::to_string(i + 1) + ".png", book.picture(560, 110, [i](cairo_t* cr) {
      caption(cr, kTips[i][0], kTips[i][1], 280, 80, 26, {1, 1, 1});
    }));
  }
}

// ============================================================================ Menu panels

void statRow(cairo_t* cr, double y, bool heart, const char* label) {
  // One line of a stat panel, centred on y: a red heart or a green disc with a plus, then the word
  // centred at x 58. The heart flag hides the function of that name, hence the kit:: in the call.
  if (heart) {
    kit::heart(cr, 24, y, 22);
    shadeRadial(cr, palette::kDanger, 1.4);
  } else {
    cairo_arc(cr, 24, y, 10, 0, kTwoPi);
    shadeRadial(cr, palette::kFriendly, 1.4);
    text(cr, "+", 24, y + 6, 16, {1, 1, 1});
  }
  text(cr, label, 58, y + 7, 18, palette::kUiButton);
}

// Left and right panels: labels go at (0.592, 0.439) and (0.731, 0.682) of them.
Canvas statPanel(const ArtBook& book, const char* chinese, const char* english, Rgb colour) {
  return book.picture(190, 100, [=](cairo_t* cr) {
    panel(cr, 2, 2, 186, 96, palette::kUiPanel, colour);
    text(cr, chinese, 60, 27, 16, colour);
    text(cr, english, 140, 26, 12, darker(colour, 0.2));
    // Rows at y 44 and 68 match the label heights, 0.439 and 0.682 of a 100 high panel; move them
    // together.
    statRow(cr, 44, true, "生命");
    statRow(cr, 68, false, "复活");
  });
}

void addMenuPanels(ArtBook& book) {
  // The gallery hero stands at its middle, 40 points above the bottom; the intro card fills the left.
  book.image("quenz/menu/rolepanel.png", book.picture(380, 240, [](cairo_t* cr) {
    panel(cr, 2, 2, 376, 236, rgb(0xfff8e6), palette::kUiPanelEdge);
    glow(cr, 190, 130, 110, {1, 1, 0.8}, 0.7);
    // y 200 is the hero's ground line, 40 points above the bottom of this 240 high picture.
    ellipse(cr, 196, 200, 86, 14);
    shade(cr, palette::kGrass, 1.6);
    ellipse(cr, 196, 197, 66, 8);
    setColour(cr, lighter(palette::kGrass, 0.4), 0.7);
    cairo_fill(cr);
  }));
  book.image("quenz/menu/costpanel.png", book.picture(130, 40, [](cairo_t* cr) {
    roundedRect(cr, 14, 6, 112, 28, 14);
    shade(cr, rgb(0x5a3a2a), 1.6);
    cairo_arc(cr, 20, 20, 16, 0, kTwoPi);
    shadeRadial(cr, palette::kGold, 1.6);
    star(cr, 20, 20, 8, 3.5, 5);
    shadeFlat(cr, lighter(palette::kGold, 0.5), 0.6);
  }));
  book.image("quenz/menu/itembg.png", book.picture(190, 54, [](cairo_t* cr) {
    roundedRect(cr, 20, 9, 166, 36, 18);
    setColour(cr, palette::kInk, 0.55);
    // Keeps the path alive so outline can ring the same shape; a plain fill would clear it.
    cairo_fill_preserve(cr);
    outline(cr, 2);
    roundedRect(cr, 26, 13, 154, 8, 4);
    setColour(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
  }));
  book.image("quenz/menu/leftpanel.png", statPanel(book, "当前", "NOW", palette::kUiButton));
  book.image("quenz/menu/rightpanel.png", statPanel(book, "下一级", "NEXT", palette::kFriendly));
  book.image("quenz/menu/maxlevel.png", book.picture(210, 64, [](cairo_t* cr) {
    star(cr, 30, 32, 28, 12, 5);
    shade(cr, palette::kGold, 2);
    roundedRect(cr, 52, 12, 152, 40, 20);
    shade(cr, palette::kUiButtonRed, 2);
    caption(cr, "已满级", "MAX LEVEL", 128, 32, 22, palette::kGold);
  }));
  book.image("quenz/menu/tilired.png", book.picture(30, 36, [](cairo_t* cr) {
    roundedRect(cr, 3, 3, 24, 30, 7);
    shade(cr, palette::kDanger, 1.6);
    polygon(cr, {{17, 7}, {9, 19}, {15, 19}, {12, 29}, {21, 15}, {15, 15}});
    shadeFlat(cr, palette::kGold, 1);
  }));
  // The head's info plaque: the name is laid along its top, the level and hit
  // points at 0.6 and 0.84 of its height right of the icons that mark the rows.
  book.image("quenz/menu/role_prop.png", book.picture(170, 110, [](cairo_t* cr) {
    roundedRect(cr, 2, 2, 166, 106, 14);
    setColour(cr, palette::kInk, 0.5);
    cairo_fill_preserve(cr);
    outline(cr, 2);
    roundedRect(cr, 10, 6, 150, 10, 5);
    setColour(cr, {1, 1, 1}, 0.2);
    cairo_fill(cr);
    // Star and heart stand at 0.6 and 0.84 of the 110 height, y 66 and 92, level with the numbers;
    // text baselines are 5 lower to centre the letters on them.
    star(cr, 22, 66, 11, 5, 5);
    shade(cr, palette::kGold, 1.2);
    text(cr, "Lv", 48, 71, 13, palette::kGold);
    heart(cr, 22, 92, 16);
    shadeRadial(cr, palette::kDanger, 1.2);
    text(cr, "HP", 48, 97, 13, rgb(0xff9aa8));
  }));
  book.image("quenz/menu/bg.jpg", meadow(book, 1200, 640));
  book.image("quenz/menu/titlelogo.png", book.picture(420, 112, [](cairo_t* cr) { logo(cr, 420); }));
}

// ============================================================================ Splash

void addSplash(ArtBook& book) {
  book.animation(kSplashSheet, {"splash/", "uiloadinga", 0.08, -1}, book.frames(8, 64, 64, [](cairo_t* cr, double t) {
    for (int dot = 0; dot < 8; ++dot) {
      // The ring turns once as t goes from 0 to 1. Later dots are larger, more golden and more
      // opaque, and lie ahead in the turning direction, so the fainter ones trail behind like a
      // tail.
      double a = dot * kTwoPi / 8 + t * kTwoPi;
      double fade = (dot + 1) / 8.0;
      cairo_arc(cr, 32 + std::cos(a) * 22, 32 + std::sin(a) * 22, 3 + 3 * fade, 0, kTwoPi);
      setColour(cr, mix(palette::kUiPanelEdge, palette::kGold, fade), 0.4 + 0.6 * fade);
      cairo_fill_preserve(cr);
      outline(cr, 1);
    }
  }));
  book.animation(kSplashSheet, {"splash/", "star", 0.08, -1}, book.frames(6, 40, 40, [](cairo_t* cr, double t) {
    // Swings between 0 and 1 and drives halo and star together: the tips reach from 8 to 16
    // points, inside the 19 point halo.
    double pulse = 0.5 + 0.5 * std::sin(t * kTwoPi);
    glow(cr, 20, 20, 19, palette::kGold, 0.5 + 0.4 * pulse);
    star(cr, 20, 20, 8 + 8 * pulse, 3 + 2 * pulse, 4, t);
    shadeFlat(cr, palette::kSparkle, 1);
  }));
  book.animation(kSplashSheet, {"splash/", "splashbird", 0.08, -1}, book.frames(6, 80, 60, [](cairo_t* cr, double t) {
    double flap = std::sin(t * kTwoPi);
    ellipse(cr, 40, 34, 18, 12);
    shadeRadial(cr, palette::kRole2, 1.6);
    polygon(cr, {{56, 31}, {68, 34}, {56, 38}});
    shade(cr, palette::kGold, 1.2);
    cairo_arc(cr, 50, 30, 3.2, 0, kTwoPi);
    shadeFlat(cr, {1, 1, 1}, 1);
    polygon(cr, {{30, 30}, {18 - flap * 4, 8 + flap * 20}, {44, 28}});
    shade(cr, lighter(palette::kRole2, 0.3), 1.4);
  }));
  book.frame(kSplashSheet, "splashlogo.png", book.picture(420, 112, [](cairo_t* cr) { logo(cr, 420); }));
}

}  // namespace

// Loading and menu pictures are registered as single images, while the splash pieces go onto
// kSplashSheet as animations and a frame.
void addMenuArt(ArtBook& book) {
  addLoading(book);
  addMenuPanels(book);
  addSplash(book);
}

}  // namespace assetgen
