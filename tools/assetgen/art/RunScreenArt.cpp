// The screens over a run: the head-up panel, the praise banners, the start dial,
// the skill preview backdrop, the revive offer and the finish page with its
// verdicts, titles and ranks.
//
// Index
//   Head-up panel   hp/mp bars, icons, flare, praise banners
//   Start page      dial, needle, start button
//   Revive          heart, ring, the three offers
//   Boards          wonbg.png (the pop-up board), blackbg.png
//   Finish page     score/gold/title words, verdict bubbles, title badges, rank badges
#include <cmath>
#include <string>

#include "tools/assetgen/art/ArtSubjects.h"
#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

// Draws the pictures with cairo and files each one in the ArtBook under the path it is stored by.
// addRunScreenArt is the way in: it hands the same book to one function per group of screens, and
// these share no other state. Each picture is a lambda given to book.picture with its width and
// height, and the result goes to book.image. Inside a lambda the order of calls is the stacking
// order: a shape is laid down as a path, then painted, and later shapes cover earlier ones.
// Coordinates start at the top left with y growing downwards.
constexpr double kTwoPi = 2 * M_PI;

// ============================================================================ Head-up panel

void barFill(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  // A corner radius of half the height makes both ends full half circles; a 222 x 20 bar gets
  // radius 10.
  roundedRect(cr, 0, 0, w, h, h / 2);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  // The context holds its own reference to its source, so this only gives up the one from the
  // create call; without it each bar would leak a pattern.
  cairo_pattern_destroy(pattern);
  // The highlight scales with the height: for 222 x 20 it is a strip 206 wide and 5 high, starting
  // at (8, 3), which keeps it clear of the round ends.
  roundedRect(cr, h * 0.4, h * 0.15, w - h * 0.8, h * 0.25, h * 0.12);
  setColour(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void addHeadUpPanel(ArtBook& book) {
  book.image("quenz/hp/hpbg.png", book.picture(240, 34, [](cairo_t* cr) {
    roundedRect(cr, 2, 2, 236, 30, 15);
    shade(cr, palette::kPlum, 2);
    // The dark groove is 222 x 20 with radius 10, exactly the size and shape of hpbar.png and
    // mpbar.png, so a bar laid at (9, 7) covers it. Change the three together.
    roundedRect(cr, 9, 7, 222, 20, 10);
    setColour(cr, palette::kInk, 0.8);
    cairo_fill(cr);
  }));
  book.image("quenz/hp/hpbar.png", book.picture(222, 20, [](cairo_t* cr) {
    barFill(cr, 222, 20, rgb(0xff7a6a), rgb(0xc8202a));
  }));
  book.image("quenz/hp/mpbar.png", book.picture(222, 20, [](cairo_t* cr) {
    barFill(cr, 222, 20, rgb(0x7ad8ff), rgb(0x2a60d8));
  }));
  book.image("quenz/hp/bgflare.png", book.picture(280, 70, [](cairo_t* cr) {
    cairo_save(cr);
    // Moving to the centre has to come before the stretch, or the offset of 140 would be
    // multiplied by 4 as well. The glow of 34 then reaches 136 sideways and 34 up and down, just
    // inside the 280 x 70 picture.
    cairo_translate(cr, 140, 35);
    cairo_scale(cr, 4, 1);
    glow(cr, 0, 0, 34, {1, 1, 0.7}, 0.9);
    cairo_restore(cr);
  }));
  book.image("quenz/hp/hpicon.png", book.picture(44, 44, [](cairo_t* cr) {
    heart(cr, 22, 23, 38);
    shadeRadial(cr, palette::kDanger, 2);
    gloss(cr, 15, 14, 6, 4);
  }));
  book.image("quenz/hp/mpicon.png", book.picture(44, 44, [](cairo_t* cr) {
    star(cr, 22, 23, 20, 9, 5);
    shadeRadial(cr, rgb(0x4aa8ff), 2);
    gloss(cr, 17, 15, 6, 4);
  }));
  // Praise banners: the text is a bitmap-font label laid on top.
  book.image("data/goodbg.png", book.picture(380, 84, [](cairo_t* cr) {
    // Star centres fall at x 24, 190 and 356, the middle one raised from y 42 to 12. They are
    // painted before the banner, which spans y 14 to 70, so only the parts beyond its edge stay
    // visible.
    for (int i = 0; i < 3; ++i) {
      star(cr, 24 + i * 166, 42 + (i == 1 ? -30 : 0), 14, 6, 5, i);
      shade(cr, palette::kGold, 1.4);
    }
    roundedRect(cr, 20, 14, 340, 56, 28);
    shade(cr, palette::kFriendly, 2.5);
    gloss(cr, 190, 26, 150, 8, 0.5);
  }));
  book.image("data/badbg.png", book.picture(380, 84, [](cairo_t* cr) {
    roundedRect(cr, 20, 14, 340, 56, 28);
    shade(cr, rgb(0x8a7aa8), 2.5);
    gloss(cr, 190, 26, 150, 8, 0.4);
    // The drops, at x 30 and 350, come after the banner and so lie on top of it, unlike the stars
    // of goodbg.png.
    for (int drop = 0; drop < 2; ++drop) {
      ellipse(cr, 30 + drop * 320, 30, 6, 9);
      shadeFlat(cr, palette::kIce, 1.2);
    }
  }));
}

// ============================================================================ Start page

// The dial: 296 x 310 points, the needle's pivot at (133, 149) from its lower
// left, the start button over it. A needle pointing up (turned 180 degrees)
// gives the longest dash, pointing down the shortest.
void addStartPage(ArtBook& book) {
  // The pivot's height is given from the bottom but cairo counts y from the top, hence 310 - 149 =
  // 161. Everything on the dial is placed relative to (kCx, kCy), so it follows if the pivot
  // moves.
  constexpr double kW = 296, kH = 310, kCx = 133, kCy = kH - 149;
  book.image("quenz/startpage/startbg.png", book.picture(kW, kH, [=](cairo_t* cr) {
    cairo_arc(cr, kCx, kCy, 128, 0, kTwoPi);
    shadeRadial(cr, palette::kPlum, 3);
    // Zones: red at the bottom rising through orange to gold at the top.
    for (int segment = 0; segment < 36; ++segment) {
      double from = segment * kTwoPi / 36, to = (segment + 1) * kTwoPi / 36;
      // The two quarter turns add up to half a turn, which flips the cosine: this equals 0.5 + 0.5
      // * cos(middle angle), with angle 0 at the top. Segment 0 (middle 5 degrees) gives about
      // 0.998, segment 18 (185 degrees) about 0.002.
      double upness = 0.5 - 0.5 * std::cos((from + to) / 2 + M_PI / 2 + M_PI / 2);
      // cairo_arc draws a line from the current point if there is one, so a leftover path would be
      // joined to the segment.
      cairo_new_path(cr);
      cairo_arc(cr, kCx, kCy, 118, from - M_PI / 2, to - M_PI / 2);
      // Runs back along the inner radius in the opposite direction; cairo adds the straight side
      // between the arcs, and closing the path adds the other, which makes a ring piece between
      // radii 72 and 118.
      cairo_arc_negative(cr, kCx, kCy, 72, to - M_PI / 2, from - M_PI / 2);
      cairo_close_path(cr);
      // Above 0.9 the middle angle is within about 36 degrees of the top, which holds for four
      // segments on each side, so the gold zone covers 80 degrees.
      Rgb colour = upness > 0.9 ? palette::kGold : mix(palette::kDanger, palette::kUiButton, upness);
      setColour(cr, colour);
      // Keeps the path after filling, so that the thin line below can trace the same segment.
      cairo_fill_preserve(cr);
      setColour(cr, palette::kInk, 0.5);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kCy, 118, 0, kTwoPi);
    outline(cr, 2);
    star(cr, kCx, kCy - 96, 15, 6.5, 5);
    shade(cr, palette::kFireCore, 1.6);
    text(cr, "MAX", kCx, kCy - 76, 11, {1, 1, 1});
    // The side labels sit 95 from the pivot, midway between the ring's radii of 72 and 118.
    text(cr, "x0.5", kCx - 95, kCy + 5, 13, {1, 1, 1});
    text(cr, "x0.5", kCx + 95, kCy + 5, 13, {1, 1, 1});
    text(cr, "x0.2", kCx, kCy + 102, 13, {1, 1, 1});
    gloss(cr, kCx - 40, kCy - 90, 60, 22, 0.3);
    caption(cr, "点击开始", "TAP TO GO", kCx, kH - 16, 15, {1, 1, 1});
  }));
  // The needle hangs from its top centre, the pivot.
  book.image("quenz/startpage/starthand.png", book.picture(26, 116, [](cairo_t* cr) {
    polygon(cr, {{13, 2}, {23, 20}, {15, 112}, {11, 112}, {3, 20}});
    shade(cr, palette::kDanger, 1.6);
    // The hub is painted after the blade so that it covers the blade's wide end.
    cairo_arc(cr, 13, 13, 6, 0, kTwoPi);
    shadeRadial(cr, palette::kGold, 1.2);
  }));
  book.image("quenz/startpage/startbutton.png", book.picture(124, 124, [](cairo_t* cr) {
    // A darker disc 4 lower than the face shows only as a rim under it, which makes the button
    // look raised. Its lowest point, 121, still fits the height of 124.
    cairo_arc(cr, 62, 65, 56, 0, kTwoPi);
    setColour(cr, darker(palette::kFriendly, 0.5));
    cairo_fill(cr);
    cairo_arc(cr, 62, 61, 56, 0, kTwoPi);
    shadeRadial(cr, palette::kFriendly, 3);
    gloss(cr, 62, 34, 36, 14, 0.6);
    caption(cr, "开跑", "GO!", 62, 62, 34, {1, 1, 1});
  }));
}

// ============================================================================ Revive

void offer(ArtBook& book, const std::string& path, const char* chinese, const char* english, Rgb colour) {
  // The lambda copies the colour and the two text pointers, not the texts, so callers should pass
  // strings that outlive it, as the literals in addRevive do.
  book.image(path, book.picture(260, 64, [=](cairo_t* cr) {
    roundedRect(cr, 3, 3, 254, 58, 29);
    shade(cr, colour, 2.2);
    gloss(cr, 130, 16, 110, 7, 0.5);
    caption(cr, chinese, english, 130, 32, 26, {1, 1, 1});
  }));
}

void addRevive(ArtBook& book) {
  book.image("quenz/revivered.png", book.picture(150, 140, [](cairo_t* cr) {
    // Painted first so that the glow lies behind the heart.
    glow(cr, 75, 70, 70, rgb(0xff8a9a), 0.7);
    heart(cr, 75, 74, 110);
    shadeRadial(cr, palette::kDanger, 3);
    // No mark on the heart: the offer's countdown is written on it.
    gloss(cr, 52, 44, 18, 10, 0.6);
  }));
  book.image("quenz/reviverot.png", book.picture(260, 260, [](cairo_t* cr) {
    for (int ray = 0; ray < 16; ++ray) {
      double a = ray * kTwoPi / 16;
      // Each ray is a triangle 0.2 radians wide at its base while rays are about 0.39 apart, so
      // gaps remain between them. Tips at 128 stay inside the half width of 130, and an even
      // number of rays lets the two colours alternate all the way round.
      polygon(cr, {{130 + std::cos(a - 0.1) * 70, 130 + std::sin(a - 0.1) * 70},
                   {130 + std::cos(a) * 128, 130 + std::sin(a) * 128},
                   {130 + std::cos(a + 0.1) * 70, 130 + std::sin(a + 0.1) * 70}});
      setColour(cr, ray % 2 ? palette::kGold : Rgb{1, 1, 0.85}, 0.75);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 130, 130, 76, 0, kTwoPi);
    setColour(cr, palette::kGold, 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }));
  offer(book, "quenz/revive/freerevive.png", "免费复活", "FREE REVIVE", palette::kUiButtonGreen);
  offer(book, "quenz/revive/itemrevive.png", "道具复活", "USE A REVIVE PROP", palette::kRole2);
  offer(book, "quenz/revive/moneyrevive.png", "金币复活", "REVIVE WITH GOLD", palette::kUiButton);
}

// ============================================================================ Boards

void addBoards(ArtBook& book) {
  // 960 x 528: the pop-up pages centre a 703 x 510 panel on it.
  book.image("quenz/map/wonbg.png", book.picture(960, 528, [](cairo_t* cr) {
    // The outer radius of 560 is a little more than the distance from the centre to a corner
    // (about 548), so the gradient runs over the whole board.
    cairo_pattern_t* sky = cairo_pattern_create_radial(480, 264, 40, 480, 264, 560);
    cairo_pattern_add_color_stop_rgba(sky, 0, 1, 0.95, 0.75, 0.95);
    cairo_pattern_add_color_stop_rgba(sky, 1, 0.95, 0.7, 0.35, 0.95);
    cairo_rectangle(cr, 0, 0, 960, 528);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    for (int ray = 0; ray < 20; ++ray) {
      double a = ray * kTwoPi / 20;
      // Wedges are 0.15 radians wide at a spacing of about 0.31, so light and plain stripes are
      // nearly equal. The length of 700 carries them past the corners, and the picture's edge cuts
      // them off.
      polygon(cr, {{480, 264}, {480 + std::cos(a) * 700, 264 + std::sin(a) * 700},
                   {480 + std::cos(a + 0.15) * 700, 264 + std::sin(a + 0.15) * 700}});
      setColour(cr, {1, 1, 1}, 0.12);
      cairo_fill(cr);
    }
    // Margins of 130 at the sides and 12 above and below centre the panel. It follows the rays so
    // that it lies over them.
    panel(cr, 130, 12, 700, 504);
    roundedRect(cr, 150, 32, 660, 86, 18);
    setColour(cr, palette::kUiPanelEdge, 0.25);
    cairo_fill(cr);
  }));
  book.image("quenz/map/blackbg.png", book.picture(640, 360, [](cairo_t* cr) {
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, 360);
    // All four stops have the same colour and differ only in alpha, so the band fades without
    // changing hue: clear at y 0, full from 72 to 288, clear again at 360.
    cairo_pattern_add_color_stop_rgba(band, 0, 0.1, 0.08, 0.2, 0.0);
    // Dark enough to set the skill's hero apart, clear enough that it shows through (the band lies over it).
    cairo_pattern_add_color_stop_rgba(band, 0.2, 0.1, 0.08, 0.2, 0.6);
    cairo_pattern_add_color_stop_rgba(band, 0.8, 0.1, 0.08, 0.2, 0.6);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.1, 0.08, 0.2, 0.0);
    cairo_rectangle(cr, 0, 0, 640, 360);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    for (int streak = 0; streak < 14; ++streak) {
      // The remainder scatters the streaks without a random generator, so each run gives the same
      // picture: x goes 0, 173, 346, 19 and so on. Rows from y 80 to 275 stay in the band's full
      // part, and the furthest right end is 403 + 210 = 613, within 640.
      double y = 80 + streak * 15, x = std::fmod(streak * 173.0, 500);
      roundedRect(cr, x, y, 120 + streak % 4 * 30, 3, 1.5);
      setColour(cr, {1, 1, 1}, 0.25);
      cairo_fill(cr);
    }
  }));
}

// ============================================================================ Finish page

void word(ArtBook& book, const std::string& path, const char* chinese, const char* english, Rgb colour) {
  book.image(path, book.picture(150, 64, [=](cairo_t* cr) { caption(cr, chinese, english, 75, 32, 34, colour); }));
}

// The caption is centred at x 138, to the right of the bubble's middle at 124, so a long text
// comes near the right edge first.
void verdict(ArtBook& book, const std::string& path, const char* chinese, const char* english, Rgb colour) {
  book.image(path, book.picture(250, 104, [=](cairo_t* cr) {
    speechBubble(cr, 2, 4, 244, 96);
    caption(cr, chinese, english, 138, 52, 30, colour);
  }));
}

// Title names, shared with the string table's title texts.
const char* const kTitles[][2] = {
    {"新手跑者", "Rookie Runner"}, {"飞毛腿", "Quick Feet"},     {"开路先锋", "Trail Blazer"},
    {"追风少年", "Wind Chaser"},   {"寻金猎人", "Coin Hunter"},  {"凌空飞跃", "Sky Jumper"},
    {"风暴疾行", "Storm Dasher"},  {"速度之星", "Speed Star"},   {"跑道传奇", "Road Legend"},
    {"奔跑大师", "Run Master"},    {"奔跑之王", "King of the Run"},
};

void addFinishPage(ArtBook& book) {
  word(book, "quenz/finish/scoretext.png", "得分", "SCORE", palette::kUiButton);
  word(book, "quenz/finish/goldtxt.png", "金币", "GOLD", palette::kGold);
  word(book, "quenz/finish/titletxt.png", "称号", "TITLE", palette::kRole3);
  const char* const good[][2] = {{"太棒了!", "Awesome!"}, {"跑得真快!", "So fast!"}, {"新纪录!", "New record!"},
                                 {"厉害!", "Brilliant!"}, {"继续加油!", "Keep it up!"}};
  const char* const bad[][2] = {{"再接再厉", "Try again"}, {"差一点点", "So close"}, {"别灰心", "Don't give up"},
                                {"小心怪物", "Mind the monsters"}, {"多吃金币", "Grab more coins"}};
  // Both tables must have at least as many rows as this limit. File numbers start at 1 while the
  // rows start at 0, so goodtip1.png shows good[0].
  for (int i = 0; i < 5; ++i) {
    std::string n = std::to_string(i + 1);
    verdict(book, "quenz/finish/goodtip" + n + ".png", good[i][0], good[i][1], palette::kFriendly);
    verdict(book, "quenz/finish/badtip" + n + ".png", bad[i][0], bad[i][1], rgb(0x8a7aa8));
  }
  // The limit must match the 11 rows of kTitles, which is read at t - 1; a higher limit without
  // new rows would read past the table.
  for (int t = 1; t <= 11; ++t) {
    book.image("quenz/title/title" + std::to_string(t) + ".png", book.picture(170, 60, [t](cairo_t* cr) {
      // Titles 1 to 3 are brown, 4 to 6 silver grey, 7 to 9 gold, and 10 and 11 take the last
      // colour.
      Rgb colour = t <= 3 ? rgb(0xc88a4a) : (t <= 6 ? rgb(0xb8c0d0) : (t <= 9 ? palette::kGold : palette::kRole3));
      // The two ribbon tails mirror each other about x 85. They come before the plate, which
      // covers x 20 to 150 and hides their inner ends.
      polygon(cr, {{8, 14}, {30, 14}, {30, 52}, {8, 52}, {18, 33}});
      shade(cr, darker(colour, 0.25), 1.6);
      polygon(cr, {{162, 14}, {140, 14}, {140, 52}, {162, 52}, {152, 33}});
      shade(cr, darker(colour, 0.25), 1.6);
      roundedRect(cr, 20, 8, 130, 40, 10);
      shade(cr, colour, 2);
      for (int s = 0; s < std::min(t, 5); ++s) {
        // Centres the row of stars on x 85: one star sits at 85, two at 79.5 and 90.5, five from
        // 63 to 107. Dividing by 2.0 keeps the half step that whole-number division would drop for
        // an even count. From title 5 on there are five stars.
        star(cr, 85 + (s - (std::min(t, 5) - 1) / 2.0) * 11, 7, 5, 2.2, 5);
        shadeFlat(cr, palette::kGold, 0.9);
      }
      caption(cr, kTitles[t - 1][0], kTitles[t - 1][1], 85, 29, 20, {1, 1, 1});
    }));
  }
  const std::pair<int, Rgb> ranks[] = {{1, palette::kGold}, {3, rgb(0xb8c0d0)}, {5, rgb(0xc88a4a)}};
  for (const auto& [rank, colour] : ranks) {
    // The init captures make plain copies, because C++17 does not let a lambda capture the names
    // of a structured binding directly.
    book.image("quenz/rank/rank" + std::to_string(rank) + ".png", book.picture(110, 64, [rank = rank, colour = colour](cairo_t* cr) {
      star(cr, 32, 32, 29, 14, 8, 0.2);
      shade(cr, colour, 2);
      // The temporary string lives until the end of this whole call, so its c_str() is valid while
      // text runs. The two-character labels use size 16 instead of 24 to fit on the star.
      text(cr, rank == 1 ? "1" : ("≤" + std::to_string(rank)).c_str(), 32, 40, rank == 1 ? 24 : 16, {1, 1, 1});
      caption(cr, rank == 1 ? "第一" : (rank == 3 ? "前三" : "前五"), rank == 1 ? "BEST" : (rank == 3 ? "TOP 3" : "TOP 5"), 82,
              32, 18, colour);
    }));
  }
}

}  // namespace

// The groups file their pictures under separate paths and none reads another's, so a new group can
// be added as one more call.
void addRunScreenArt(ArtBook& book) {
  addHeadUpPanel(book);
  addStartPage(book);
  addRevive(book);
  addBoards(book);
  addFinishPage(book);
}

}  // namespace assetgen
