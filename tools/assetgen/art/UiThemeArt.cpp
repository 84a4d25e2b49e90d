// The interface theme: every button and background the skins look up by entry
// name, packed into the UI sheet, the theme document that names them, the shop
// price table and the one UI effect.
//
// Index
//   Button kit      pill and round buttons, icons
//   Entries         the "others" images of the default theme
//   Nine parts      bg, button, buttongreen, buttonred, focus
//   Scroll bars     the h/v track pieces and indicators
//   Effect          btnglow and its frame settings
//   Document        ui/uitheme.xml
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/art/ArtSubjects.h"
#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

constexpr double kTwoPi = 2 * M_PI;

// ============================================================================ Button kit

void pill(cairo_t* cr, double w, double h, Rgb colour) {
  // The dark body is drawn first and reaches lower than the coloured face, which leaves a lip
  // along the bottom. For h = 92 the body ends at y 89 and the face at y 85, so 4 points show. A
  // radius of half the height makes each end a full half circle; h must stay above 9 for the face
  // to have any height.
  roundedRect(cr, 3, 5, w - 6, h - 8, (h - 8) / 2);
  setColour(cr, darker(colour, 0.45));
  cairo_fill(cr);
  roundedRect(cr, 3, 2, w - 6, h - 9, (h - 9) / 2);
  shade(cr, colour, 2);
  gloss(cr, w / 2, h * 0.28, w * 0.38, h * 0.14, 0.6);
}

void pillButton(cairo_t* cr, double w, double h, Rgb colour, const char* chinese, const char* english) {
  pill(cr, w, h, colour);
  caption(cr, chinese, english, w / 2, h / 2 - 1, h * 0.36, {1, 1, 1});
}

// Uses the same lip as pill, made of two discs 2 points apart. The lower one ends at size - 1, so
// for size 64 it reaches y 63 and is not clipped. Call it with an empty path, because cairo_arc
// draws a line from any current point to the start of the arc.
void roundButton(cairo_t* cr, double size, Rgb colour) {
  double c = size / 2;
  cairo_arc(cr, c, c + 2, c - 3, 0, kTwoPi);
  setColour(cr, darker(colour, 0.45));
  cairo_fill(cr);
  cairo_arc(cr, c, c, c - 3, 0, kTwoPi);
  shadeRadial(cr, colour, 2);
  gloss(cr, c, c * 0.55, c * 0.55, c * 0.25, 0.55);
}

void gear(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  // Sixteen steps of 22.5 degrees alternate between r and 0.78 r, which makes eight teeth. Each
  // step adds two points at one radius, so tooth tops and gaps are flat and the sides between them
  // are radial.
  for (int tooth = 0; tooth < 16; ++tooth) {
    double a = tooth * kTwoPi / 16;
    double rr = tooth % 2 ? r * 0.78 : r;
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    cairo_line_to(cr, cx + std::cos(a + kTwoPi / 16) * rr, cy + std::sin(a + kTwoPi / 16) * rr);
  }
  cairo_close_path(cr);
  // A new sub-path keeps a line from being drawn between the rim and the hole. The hole runs
  // against the direction of the rim, so under cairo's default winding rule the two cancel and the
  // middle stays open; with cairo_arc it would be filled.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, r * 0.35, kTwoPi, 0);
  shade(cr, rgb(0xf0f0f8), 1.6);
}

void trophy(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.6, cy - r * 0.7);
  cairo_line_to(cr, cx + r * 0.6, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.6, cy, cx + r * 0.3, cy + r * 0.2, cx, cy + r * 0.25);
  cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.2, cx - r * 0.6, cy, cx - r * 0.6, cy - r * 0.7);
  cairo_close_path(cr);
  // Stem and foot join the cup in one path and overlap it slightly. All three run in the same
  // direction, so the overlaps stay filled and the trophy is shaded as one shape.
  cairo_rectangle(cr, cx - r * 0.12, cy + r * 0.2, r * 0.24, r * 0.35);
  cairo_rectangle(cr, cx - r * 0.45, cy + r * 0.5, r * 0.9, r * 0.22);
  shade(cr, palette::kGold, 1.4);
}

// Points right for direction 1 and left for -1, by mirroring x around cx. Other magnitudes would
// also stretch the arrow.
void arrow(cairo_t* cr, double cx, double cy, double r, double direction) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, direction, 1);
  polygon(cr, {{-r * 0.6, -r * 0.35}, {0, -r * 0.35}, {0, -r * 0.8}, {r * 0.8, 0}, {0, r * 0.8}, {0, r * 0.35},
               {-r * 0.6, r * 0.35}});
  // Restoring the matrix does not touch the path, which cairo keeps outside the saved state, so
  // shade works on the mirrored shape with the normal transform.
  cairo_restore(cr);
  shade(cr, {1, 1, 1}, 1.6);
}

void cross(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy - r);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_move_to(cr, cx + r, cy - r);
  cairo_line_to(cr, cx - r, cy + r);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, r * 0.7);
  // The path is kept so that the white stroke can follow the same lines. The difference in width
  // leaves an ink border of 0.14 r on each side.
  cairo_stroke_preserve(cr);
  setColour(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.42);
  cairo_stroke(cr);
}

void tick(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx - r * 0.25, cy + r * 0.7);
  cairo_line_to(cr, cx + r, cy - r * 0.7);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, r * 0.7);
  // Same two strokes as cross: for the checkbox's r of 10 the ink is 7 wide and the white 4.2,
  // which leaves a border of 1.4 on each side.
  cairo_stroke_preserve(cr);
  setColour(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.42);
  cairo_stroke(cr);
}

void giftBox(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  roundedRect(cr, cx - r * 0.8, cy - r * 0.2, r * 1.6, r * 1.0, 4);
  shade(cr, colour, 1.6);
  roundedRect(cr, cx - r * 0.9, cy - r * 0.5, r * 1.8, r * 0.35, 4);
  shade(cr, lighter(colour, 0.2), 1.6);
  // The ribbon comes after box and lid because it crosses both, from the lid's top at -0.5 r to
  // the box's bottom at 0.8 r.
  cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.5, r * 0.24, r * 1.3);
  shadeFlat(cr, palette::kGold, 1.2);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * r * 0.3, cy - r * 0.65, r * 0.3, r * 0.16);
    shade(cr, palette::kGold, 1.2);
  }
}

// ============================================================================ Entries

using Drawing = std::function<void(cairo_t*)>;
// One picture of the theme. The bare name becomes an element in the theme document, so it must be
// a valid XML tag, and ui_ plus the name plus .png is the frame it points to.
struct Entry {
  const char* name;
  // The canvas size handed to book.picture. Most drawings repeat these numbers in their own code,
  // so change both together.
  double w, h;
  Drawing draw;
};

Drawing round(double size, Rgb colour, std::function<void(cairo_t*, double c)> icon) {
  // Copies everything, the icon function included, because the drawing runs long after round has
  // returned. The icon is drawn over the button and gets the button's centre, which is the same
  // number for x and y.
  return [=](cairo_t* cr) {
    roundButton(cr, size, colour);
    icon(cr, size / 2);
  };
}

Drawing pillOf(double w, double h, Rgb colour, const char* chinese, const char* english) {
  // Only the pointers to the captions are copied, so the strings must outlive the drawing; the
  // literals passed by entries do.
  return [=](cairo_t* cr) { pillButton(cr, w, h, colour, chinese, english); };
}

// The single list behind both the pictures and the document: addUiTheme draws each entry and
// themeDocument names each one, so a new row here appears in both. It is built anew on each call,
// and the drawings capture the local colours by value because they outlive this function.
std::vector<Entry> entries() {
  const Rgb orange = palette::kUiButton, green = palette::kUiButtonGreen, red = palette::kUiButtonRed;
  const Rgb blue = palette::kRole2;
  return {
      {"startgame", 230, 92, [=](cairo_t* cr) {
         pill(cr, 230, 92, orange);
         polygon(cr, {{30, 26}, {58, 44}, {30, 62}});
         shade(cr, {1, 1, 1}, 1.6);
         // Placed at x 130, right of the pill's middle at 115, to leave room for the triangle that
         // ends at x 58.
         caption(cr, "开始", "START", 130, 44, 34, {1, 1, 1});
       }},
      {"setting", 76, 76, round(76, rgb(0x8a9ab8), [](cairo_t* cr, double c) { gear(cr, c, c, c * 0.55); })},
      {"historyrank", 86, 86, round(86, rgb(0xb070e0), [](cairo_t* cr, double c) {
         // The trophy moves up 9 points to make room for the caption: at size 86 the centre is 43,
         // the trophy sits at y 34 and the caption at about y 64.
         trophy(cr, c, c - 9, c * 0.45);
         caption(cr, "历史", "BEST", c, c * 1.48, 13, {1, 1, 1});
       })},
      {"rolerank", 86, 86, round(86, blue, [](cairo_t* cr, double c) {
         star(cr, c, c - 9, c * 0.42, c * 0.19, 5);
         shade(cr, palette::kGold, 1.4);
         caption(cr, "排行", "RANK", c, c * 1.48, 13, {1, 1, 1});
       })},
      {"goalrank", 86, 86, round(86, green, [](cairo_t* cr, double c) {
         // Rings go from large to small, since each disc covers the middle of the one before. Odd
         // rings are red and even ones white, so the target has a red rim and a red centre.
         for (int ring = 3; ring >= 1; --ring) {
           cairo_arc(cr, c, c - 9, c * 0.14 * ring, 0, kTwoPi);
           shadeFlat(cr, ring % 2 ? palette::kDanger : Rgb{1, 1, 1}, 1.2);
         }
         caption(cr, "目标", "GOALS", c, c * 1.48, 13, {1, 1, 1});
       })},
      {"gold", 56, 56, round(56, palette::kGoldDark, [](cairo_t* cr, double c) {
         cairo_arc(cr, c, c, c * 0.55, 0, kTwoPi);
         shadeRadial(cr, palette::kGold, 1.2);
         text(cr, "+", c, c * 1.4, c, {1, 1, 1});
       })},
      {"unchecked", 64, 64, round(64, red, [](cairo_t* cr, double c) { cross(cr, c, c, c * 0.38); })},
      {"checked", 64, 64, round(64, green, [](cairo_t* cr, double c) { tick(cr, c, c, c * 0.42); })},
      {"uprole", 210, 78, [=](cairo_t* cr) {
         pill(cr, 210, 78, green);
         arrow(cr, 36, 36, 18, 1);
         cairo_new_path(cr);
         caption(cr, "升级", "UPGRADE", 120, 37, 28, {1, 1, 1});
       }},
      {"locker", 120, 120, [](cairo_t* cr) {
         glow(cr, 60, 64, 58, palette::kGold, 0.5);
         cairo_new_path(cr);
         // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle,
         // which forms the shackle. Steel 8 wide over ink 13 wide leaves 2.5 points of ink on each
         // side.
         cairo_arc(cr, 60, 50, 24, M_PI, 2 * M_PI);
         setColour(cr, palette::kInk);
         cairo_set_line_width(cr, 13);
         cairo_stroke_preserve(cr);
         setColour(cr, palette::kSteel);
         cairo_set_line_width(cr, 8);
         cairo_stroke(cr);
         // The body's top at y 50 meets the ends of the shackle, which lie on the arc's centre
         // line.
         roundedRect(cr, 26, 50, 68, 56, 10);
         shade(cr, palette::kGold, 2);
         cairo_arc(cr, 60, 72, 7, 0, kTwoPi);
         // Starts at y 74, above the lowest point of the disc at y 79, so disc and slot merge into
         // one keyhole.
         cairo_rectangle(cr, 57, 74, 6, 16);
         shadeFlat(cr, palette::kInk, 0);
       }},
      {"rightshift", 72, 92, [=](cairo_t* cr) {
         // The button fills only the top 72 x 72 of a picture 92 high, so the lowest 20 points
         // stay empty.
         roundButton(cr, 72, orange);
         arrow(cr, 36, 36, 20, 1);
       }},
      {"leftshift", 72, 92, [=](cairo_t* cr) {
         roundButton(cr, 72, orange);
         arrow(cr, 36, 36, 20, -1);
       }},
      {"quitbutton", 64, 64, round(64, red, [](cairo_t* cr, double c) {
         roundedRect(cr, c - 12, c - 14, 18, 28, 3);
         shadeFlat(cr, rgb(0x8a5a3a), 1.4);
         // The tail starts at c, inside the door that ends at c + 6, and the tip reaches c + 14,
         // so the arrow seems to leave through the door.
         arrow(cr, c + 6, c, 10, 1);
       })},
      {"pausebutton", 64, 64, round(64, blue, [](cairo_t* cr, double c) {
         // The bars cover c - 11 to c - 3 and c + 3 to c + 11, an even pair around the centre.
         roundedRect(cr, c - 11, c - 13, 8, 26, 2);
         roundedRect(cr, c + 3, c - 13, 8, 26, 2);
         shade(cr, {1, 1, 1}, 1.4);
       })},
      {"resumebutton", 64, 64, round(64, green, [](cairo_t* cr, double c) {
         // Reaches 14 to the right but only 9 to the left, because a triangle's weight lies near
         // its flat side and would look off centre otherwise.
         polygon(cr, {{c - 9, c - 14}, {c + 14, c}, {c - 9, c + 14}});
         shade(cr, {1, 1, 1}, 1.4);
       })},
      {"mpicon", 96, 96, round(96, palette::kRole3, [](cairo_t* cr, double c) {
         glow(cr, c, c - 9, c * 0.65, palette::kIce, 0.8);
         star(cr, c, c - 9, c * 0.42, c * 0.19, 6);
         shade(cr, lighter(palette::kIce, 0.4), 1.4);
         caption(cr, "技能", "SKILL", c, c * 1.48, 15, {1, 1, 1});
       })},
      {"propbutton", 150, 62, pillOf(150, 62, blue, "道具", "PROPS")},
      {"goldbutton", 150, 62, pillOf(150, 62, palette::kGoldDark, "金币", "GOLD")},
      {"buybutton", 130, 58, pillOf(130, 58, orange, "购买", "BUY")},
      {"upgradebutton", 130, 58, pillOf(130, 58, green, "升级", "UPGRADE")},
      {"firstchongzhi", 104, 104, [=](cairo_t* cr) {
         glow(cr, 52, 52, 52, palette::kGold, 0.6);
         giftBox(cr, 52, 44, 34, red);
         caption(cr, "首充", "FIRST GIFT", 52, 90, 17, palette::kGold);
       }},
      {"chong1", 104, 104, [=](cairo_t* cr) {
         glow(cr, 52, 52, 52, palette::kFriendly, 0.6);
         giftBox(cr, 52, 44, 34, blue);
         caption(cr, "特惠", "OFFER", 52, 90, 17, palette::kGold);
       }},
      {"returnmenu", 160, 66, pillOf(160, 66, blue, "菜单", "MENU")},
      {"shopbutton", 160, 66, pillOf(160, 66, orange, "商店", "SHOP")},
      {"restart", 160, 66, pillOf(160, 66, green, "再来一局", "RETRY")},
      {"draw", 150, 62, pillOf(150, 62, orange, "领取", "CLAIM")},
      {"goaldraw", 124, 54, pillOf(124, 54, green, "领奖", "CLAIM")},
      {"checkboxchecked", 46, 46, [=](cairo_t* cr) {
         roundedRect(cr, 4, 4, 38, 38, 8);
         shade(cr, green, 1.8);
         tick(cr, 23, 23, 10);
       }},
      {"checkboxuncheck", 46, 46, [](cairo_t* cr) {
         roundedRect(cr, 4, 4, 38, 38, 8);
         shade(cr, palette::kUiPanel, 1.8);
       }},
      {"buttonbg", 330, 66, [](cairo_t* cr) {
         // The ribbon's tails come first. The band drawn later spans x 26 to 304 and covers their
         // inner ends at 40 and 290, so they seem to pass behind it.
         polygon(cr, {{4, 18}, {40, 18}, {40, 56}, {4, 56}, {16, 37}});
         shade(cr, darker(palette::kUiButtonRed, 0.2), 1.8);
         polygon(cr, {{326, 18}, {290, 18}, {290, 56}, {326, 56}, {314, 37}});
         shade(cr, darker(palette::kUiButtonRed, 0.2), 1.8);
         roundedRect(cr, 26, 6, 278, 46, 12);
         shade(cr, palette::kUiButtonRed, 2);
         gloss(cr, 165, 16, 120, 7, 0.5);
       }},
  };
}

// ============================================================================ Nine parts

// Draws a w x h panel and cuts it into the nine areas (corners `corner`
// points square, the middle `middle` points), each a frame named base_area.png.
void addNineParts(ArtBook& book, const std::string& base, double corner, double middle,
                  const std::function<void(cairo_t*, double, double)>& draw) {
  double size = corner * 2 + middle;
  // Drawing the panel once and cutting it afterwards makes the lines and colours meet at the
  // seams.
  Canvas whole = book.picture(size, size, [&](cairo_t* cr) { draw(cr, size, size); });
  // Listed row by row, so i % 3 is the column and i / 3 the row. For bg, i = 5 is "right": column
  // 2, row 1, cut at (42, 30) with size 30 x 12. The names must match the area list in
  // themeDocument.
  const char* const areas[] = {"lt", "top", "rt", "left", "center", "right", "lb", "bottom", "rb"};
  const double starts[] = {0, corner, corner + middle};
  const double lengths[] = {corner, middle, corner};
  for (int i = 0; i < 9; ++i) {
    int col = i % 3, row = i / 3;
    book.frame(kUiSheet, "ui_" + base + "_" + areas[i] + ".png",
               whole.cropped(starts[col], starts[row], lengths[col], lengths[row]));
  }
}

void addBackgrounds(ArtBook& book) {
  // The curves must end inside the corner pieces so that the strips between them stay straight.
  // Here they end at 3 + 22 = 25 and 11 + 15 = 26, within the corner of 30.
  addNineParts(book, "bg", 30, 12, [](cairo_t* cr, double w, double h) {
    roundedRect(cr, 3, 3, w - 6, h - 6, 22);
    shade(cr, palette::kUiPanelEdge, 2.5);
    roundedRect(cr, 11, 11, w - 22, h - 22, 15);
    setColour(cr, palette::kUiPanel);
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
  });
  // The keyboard focus ring: a bright gold band with a soft glow, open in the middle.
  addNineParts(book, "focus", 16, 8, [](cairo_t* cr, double w, double h) {
    // Strokes only, with no fill, so the centre piece stays transparent. The faint band is 3 wide
    // and centred 1.5 from the edge, so it just touches the picture's border.
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 13);
    setColour(cr, palette::kGold, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, 4, 4, w - 8, h - 8, 11);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  });
  const std::pair<const char*, Rgb> buttons[] = {
      {"button", palette::kUiButton}, {"buttongreen", palette::kUiButtonGreen}, {"buttonred", palette::kUiButtonRed}};
  for (const auto& [name, colour] : buttons) {
    // The colour is copied under its own name because a C++17 lambda cannot capture a structured
    // binding directly.
    addNineParts(book, name, 20, 8, [colour = colour](cairo_t* cr, double w, double h) {
      roundedRect(cr, 2, 4, w - 4, h - 6, 16);
      setColour(cr, darker(colour, 0.45));
      cairo_fill(cr);
      // The face ends 3 points above the dark shape below it, at y 43 against 46 in a picture of
      // 48, which leaves the lip of a raised button.
      roundedRect(cr, 2, 2, w - 4, h - 7, 16);
      setColour(cr, colour);
      cairo_fill_preserve(cr);
      outline(cr, 2);
      roundedRect(cr, 8, 6, w - 16, 8, 4);
      setColour(cr, {1, 1, 1}, 0.35);
      cairo_fill(cr);
    });
  }
}

// ============================================================================ Scroll bars

void addScrollParts(ArtBook& book) {
  auto track = [](cairo_t* cr, double w, double h) {
    // Half the shorter side as radius works for both directions: 32 x 12 and 12 x 32 each get
    // round ends of 6 points, which fit inside the end pieces of 8.
    roundedRect(cr, 0, 0, w, h, std::min(w, h) / 2);
    setColour(cr, palette::kUiPanelEdge, 0.55);
    cairo_fill(cr);
  };
  auto knob = [](cairo_t* cr, double w, double h) {
    // The shape is inset by 1 on each side, so the radius loses 1 as well: a 14 point knob is
    // drawn 12 thick with radius 6.
    roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) / 2 - 1);
    shade(cr, palette::kUiButton, 1.2);
  };
  // Each piece is cut from one long track so the ends are rounded and the middle is plain.
  Canvas horizontal = book.picture(32, 12, [&](cairo_t* cr) { track(cr, 32, 12); });
  book.frame(kUiSheet, "ui_hscrollbghead.png", horizontal.cropped(0, 0, 8, 12));
  // Head, middle and tail take 8 + 16 + 8 of the 32 points, with no gap or overlap.
  book.frame(kUiSheet, "ui_hscrollbg.png", horizontal.cropped(8, 0, 16, 12));
  book.frame(kUiSheet, "ui_hscrollbgtail.png", horizontal.cropped(24, 0, 8, 12));
  book.frame(kUiSheet, "ui_hscrollindicator.png", book.picture(40, 14, [&](cairo_t* cr) { knob(cr, 40, 14); }));
  Canvas vertical = book.picture(12, 32, [&](cairo_t* cr) { track(cr, 12, 32); });
  book.frame(kUiSheet, "ui_vscrollbghead.png", vertical.cropped(0, 0, 12, 8));
  book.frame(kUiSheet, "ui_vscrollbg.png", vertical.cropped(0, 8, 12, 16));
  book.frame(kUiSheet, "ui_vscrollbgtail.png", vertical.cropped(0, 24, 12, 8));
  book.frame(kUiSheet, "ui_vscrollindicator.png", book.picture(14, 40, [&](cairo_t* cr) { knob(cr, 14, 40); }));
}

// ============================================================================ Effect

// "btnglow": a soft pulsing glow drawn under a button, with three alpha masks.
void addEffect(ArtBook& book) {
  AnimationDef def("ui/effect/", "btnglow", 0.08, -1);
  book.animation(kUiSheet, def, book.frames(8, 160, 60, [](cairo_t* cr, double t) {
    // The pulse swings between 0.2 and 1.0, so the glow's radius runs from 19.2 to 80, at most
    // half the picture's width of 160. A full sine wave per unit of t brings the size back to
    // where it began.
    double pulse = 0.6 + 0.4 * std::sin(t * kTwoPi);
    cairo_save(cr);
    cairo_translate(cr, 80, 46);
    // Squashes the round glow into a flat ellipse. The translation comes first, so the squash
    // happens around the glow's centre and does not move it.
    cairo_scale(cr, 1, 0.3);
    glow(cr, 0, 0, 76 * pulse + 4, palette::kGold, 0.9);
    cairo_restore(cr);
  }));
  std::string settings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<Setting version=\"1.0\" corp=\"ostrevane\" date=\"2013/1/26\">\n  <type>alpha</type>\n";
  for (int i = 1; i <= 3; ++i) {
    std::string n = std::to_string(i);
    // Key, data line and mask picture share the number i: for i = 2 the key holds 60 and the mask
    // is mask2.png with a glow radius of 24. The largest radius, 31, still fits in the 64 point
    // picture.
    settings += "  <key" + n + ">" + std::to_string(i * 30) + "</key" + n + ">\n";
    settings += "  <data" + n + ">mask" + n + ".png</data" + n + ">\n";
    book.image("ui/effect/btnglow/mask" + n + ".png", book.picture(64, 64, [i](cairo_t* cr) {
      glow(cr, 32, 32, 10 + i * 7, {1, 1, 1}, 1.0);
    }));
  }
  settings += "</Setting>\n";
  book.document("ui/effect/btnglow/btnglowsetting.xml", settings);
}

// ============================================================================ Document

std::string themeDocument() {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<uitheme>\n";
  out += "  <resources>\n    <uires.plist>uires.png</uires.plist>\n  </resources>\n";
  out += "  <uieffect>\n    <effect>btnglow</effect>\n  </uieffect>\n";
  out += "  <shop>\n";
  const std::pair<const char*, double> packs[] = {{"gold1", 6},  {"gold2", 12},   {"gold3", 30},  {"gold4", 60},
                                                  {"gold5", 18}, {"gold6", 30},   {"biggift", 6}, {"gift1", 1},
                                                  {"gift2", 2}};
  // The bound must equal the length of packs. Ids follow the position in the list, so gold2 gets
  // g2 with price 12, and inserting a row in the middle renumbers all that follow.
  for (int i = 0; i < 9; ++i) {
    out += "    <" + std::string(packs[i].first) + " id=\"g" + std::to_string(i + 1) + "\">" +
           std::to_string(int(packs[i].second)) + "</" + packs[i].first + ">\n";
  }
  out += "  </shop>\n  <theme name=\"default\">\n    <others>\n";
  for (const Entry& entry : entries()) {
    out += "      <" + std::string(entry.name) + ">ui_" + entry.name + ".png</" + entry.name + ">\n";
  }
  // These names repeat the ones in addScrollParts; a piece renamed in one place only would leave
  // the document pointing to a frame that does not exist.
  for (const char* part : {"hscrollbg", "hscrollbghead", "hscrollbgtail", "hscrollindicator", "vscrollbg",
                           "vscrollbghead", "vscrollbgtail", "vscrollindicator"}) {
    out += "      <" + std::string(part) + ">ui_" + part + ".png</" + part + ">\n";
  }
  out += "    </others>\n";
  // The same holds here for the base names in addBackgrounds and the area names in addNineParts.
  for (const char* background : {"bg", "button", "buttongreen", "buttonred", "focus"}) {
    out += "    <" + std::string(background) + ">\n";
    for (const char* area : {"lt", "top", "rt", "left", "center", "right", "lb", "bottom", "rb"}) {
      out += "      <" + std::string(area) + ">ui_" + background + "_" + area + ".png</" + area + ">\n";
    }
    out += "    </" + std::string(background) + ">\n";
  }
  out += "  </theme>\n";
  // The game runs in Chinese; the pictures already carry both languages, so this
  // theme differs in nothing and falls back to "default" through its own list.
  out += "  <theme name=\"chinese\">\n    <others></others>\n  </theme>\n</uitheme>\n";
  return out;
}

}  // namespace

void addUiTheme(ArtBook& book) {
  for (const Entry& entry : entries()) {
    book.frame(kUiSheet, std::string("ui_") + entry.name + ".png", book.picture(entry.w, entry.h, entry.draw));
  }
  addBackgrounds(book);
  addScrollParts(book);
  addEffect(book);
  book.document("ui/uitheme.xml", themeDocument());
}

}  // namespace assetgen
