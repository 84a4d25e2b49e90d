// The menu's pop-up pages: shop, stamina, daily reward, titles, goals, the two
// record lists and the settings. The hints beside the seated hero are speech
// bubbles; rows and cards are light boards in the shared panel style.
//
// Index
//   Shared          hint bubbles, rows, price tags
//   Shop            cards, pips, detail panel, gold packs, prices, prop names and texts, gift packs
//   Stamina         offers, the unlimited badge
//   Daily           day tiles and marks
//   Records         goals, history and role rows, medals
//   Settings        rows
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/art/ArtSubjects.h"
#include "tools/assetgen/art/Emblems.h"
#include "tools/assetgen/art/HeroRig.h"
#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

constexpr double kTwoPi = 2 * M_PI;

// ============================================================================ Shared

void hint(ArtBook& book, const std::string& path, const char* chinese, const char* english) {
  // The shop, stamina, daily, record and settings tips all come through here, so their bubbles
  // share one size. The words centre at 165 rather than 150, moved right to clear the tail on the
  // left.
  book.image(path, book.picture(300, 100, [=](cairo_t* cr) {
    speechBubble(cr, 2, 4, 296, 92);
    caption(cr, chinese, english, 165, 50, 26, palette::kUiButton);
  }));
}

// A row board of the record lists, 630 x 76 points: as wide as the pages' panel
// leaves inside its rim.
Canvas row(const ArtBook& book, Rgb accent) {
  return book.picture(630, 76, [=](cairo_t* cr) {
    // The dark slab goes first. It ends at y 74 and the light board over it at 70, which leaves a
    // 4 point lip along the bottom that reads as thickness; the accent bar marks which list the
    // row belongs to.
    roundedRect(cr, 2, 4, 626, 70, 16);
    setColour(cr, darker(palette::kUiPanelEdge, 0.3));
    cairo_fill(cr);
    roundedRect(cr, 2, 2, 626, 68, 16);
    shade(cr, lighter(palette::kUiPanel, 0.4), 2);
    roundedRect(cr, 10, 8, 8, 56, 4);
    setColour(cr, accent);
    cairo_fill(cr);
  });
}

// Everything scales from w and h, so the tag can be redrawn at another size. At 52 high the dark
// pill ends at y 50 and the bright one at 47, a 3 point lip; the price's baseline falls at 34.3 in
// letters of 23.4.
void priceTag(cairo_t* cr, double w, double h, const std::string& price) {
  roundedRect(cr, 2, 4, w - 4, h - 6, h / 2 - 2);
  setColour(cr, darker(palette::kUiButton, 0.45));
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h - 7, h / 2 - 2);
  shade(cr, palette::kUiButton, 2);
  gloss(cr, w / 2, h * 0.3, w * 0.35, h * 0.12, 0.5);
  text(cr, price, w / 2, h * 0.66, h * 0.45, {1, 1, 1});
}

// ============================================================================ Shop

const char* const kPropNames[][2] = {{"大力神", "BIG GOD"}, {"磁铁", "MAGNET"}, {"二段跳", "TWO JUMP"},
                                     {"大转轮", "BIG WHEEL"}, {"加速", "SPEED"}, {"吃金币", "EAT GOLD"},
                                     {"冰冻", "ICE BOUND"}, {"铁皮", "IRON SKIN"}, {"复活", "REVIVE"}};
// Same order as kPropNames: prop k reads entry k - 1 of both, so a new prop needs its line at the
// same place in each.
const char* const kPropTexts[][2] = {
    {"变身金色巨人冲刺", "Charge as a golden giant"},  {"吸来附近的金币", "Pulls nearby coins in"},
    {"在空中再跳一次", "Jump once more in the air"},   {"乘转轮碾过一切", "Roll over all in a wheel"},
    {"跑得更快", "Run faster"},                        {"火箭冲刺吃金币", "Rocket through the coins"},
    {"冰封飞行砸敌人", "Fly on ice, smash foes"},      {"护盾挡住伤害", "A shield against harm"},
    {"倒下后原地复活", "Get up again after a fall"}};

void pip(ArtBook& book, const std::string& path, double size, Rgb colour) {
  book.image(path, book.picture(size, size, [=](cairo_t* cr) {
    // A five-tipped star reaches further up than down, 14.1 against 11.4 points at size 30, so it
    // is lowered by half a point. The fixed 0.6 keeps the outline from getting too thin on the
    // small pips: 1.86 at 18, 2.7 at 30.
    star(cr, size / 2, size / 2 + 0.5, size * 0.47, size * 0.22, 5);
    shadeRadial(cr, colour, size * 0.07 + 0.6);
  }));
}

void addShopCards(ArtBook& book) {
  book.image("quenz/shop/propbg.png", book.picture(120, 140, [](cairo_t* cr) { panel(cr, 2, 2, 116, 136); }));
  book.image("quenz/shop/itembg.png", book.picture(320, 380, [](cairo_t* cr) {
    panel(cr, 2, 2, 316, 376);
    roundedRect(cr, 16, 16, 288, 92, 14);
    setColour(cr, palette::kUiPanelEdge, 0.2);
    cairo_fill(cr);
  }));
  pip(book, "quenz/shop/yellowsmall.png", 18, palette::kGold);
  pip(book, "quenz/shop/greensmall.png", 18, rgb(0x9ad890));
  pip(book, "quenz/shop/yellowbig.png", 30, palette::kGold);
  pip(book, "quenz/shop/greenbig.png", 30, rgb(0x9ad890));
  book.image("quenz/shop/maxlevel.png", book.picture(140, 56, [](cairo_t* cr) {
    roundedRect(cr, 3, 3, 134, 50, 25);
    shade(cr, palette::kUiButtonRed, 2);
    caption(cr, "已满级", "MAX", 70, 28, 22, palette::kGold);
  }));
  // Each prop gets two pictures from the same tables: a small name label, and a larger text with
  // name above description.
  for (int k = 1; k <= 9; ++k) {
    std::string n = std::to_string(k);
    book.image("quenz/shop/prop" + n + ".png", book.picture(100, 30, [k](cairo_t* cr) {
      caption(cr, kPropNames[k - 1][0], kPropNames[k - 1][1], 50, 15, 16, palette::kUiButton);
    }));
    book.image("quenz/shop/proptxt" + n + ".png", book.picture(290, 90, [k](cairo_t* cr) {
      caption(cr, kPropNames[k - 1][0], kPropNames[k - 1][1], 145, 26, 26, palette::kUiButton);
      caption(cr, kPropTexts[k - 1][0], kPropTexts[k - 1][1], 145, 68, 18, rgb(0x6a4a3a));
    }));
  }
}

void addGoldPacks(ArtBook& book) {
  const char* const amounts[] = {"10000", "20000", "50000", "100000"};
  // Packs 1 to 4 hold gold and 5 and 6 hold props; amounts has only four entries, so it is read
  // only in the gold branch. The lambda holds amounts by reference and must therefore run before
  // this function returns.
  for (int pack = 1; pack <= 6; ++pack) {
    book.image("quenz/shop/gold" + std::to_string(pack) + ".png", book.picture(330, 110, [&, pack](cairo_t* cr) {
      panel(cr, 2, 2, 326, 106, palette::kUiPanel, pack <= 4 ? palette::kGoldDark : palette::kRole2);
      if (pack <= 4) {
        for (int c = 0; c < pack + 1; ++c) coinShape(cr, 40 + c * 9, 70 - c * 7, 20);
        caption(cr, amounts[pack - 1], "GOLD", 150, 55, 30, palette::kGold);
      } else {
        const int props[] = {6, 1, 8, 3};
        for (int p = 0; p < 4; ++p) propIcon(cr, props[p], 30 + (p % 2) * 40, 34 + (p / 2) * 40, 16);
        caption(cr, pack == 5 ? "道具各3个" : "道具各7个", pack == 5 ? "3 OF EACH" : "7 OF EACH", 165, 55, 24,
                palette::kRole2);
      }
    }));
  }
  for (int price : {2, 3, 4, 5, 8, 10}) {
    book.image("quenz/shop/cost" + std::to_string(price) + ".png", book.picture(92, 52, [price](cairo_t* cr) {
      priceTag(cr, 92, 52, "¥" + std::to_string(price));
    }));
  }
}

// 400 x 240: the pack screens scale it up and put a buy button at its lower right.
// It shows the pack's gold and the props it grants (prop ids).
void giftPack(ArtBook& book, const std::string& path, const char* chinese, const char* english, Rgb colour, int gold,
              std::vector<int> props) {
  book.image(path, book.picture(400, 240, [=](cairo_t* cr) {
    glow(cr, 200, 120, 200, colour, 0.5);
    panel(cr, 6, 6, 388, 228, palette::kUiPanel, colour);
    roundedRect(cr, 60, 14, 280, 50, 14);
    shade(cr, colour, 2);
    caption(cr, chinese, english, 200, 39, 26, palette::kGold);
    // Four coins plus one for every 10000 of gold, capped at 12 so the pile stays at three rows of
    // four: 20000 gives 6, 40000 gives 8, and 160000 would give 20 but stops at 12.
    const int coins = std::min(12, gold / 10000 + 4);
    for (int c = 0; c < coins; ++c) coinShape(cr, 60 + (c % 4) * 18, 150 - (c / 4) * 14 - (c % 2) * 4, 22);
    // The props in rows of three at the right.
    for (size_t p = 0; p < props.size(); ++p) {
      // Six props fill two rows, at y 105 and 155. A seventh would start a row at 205, down
      // towards the buy button.
      const double x = 220 + static_cast<double>(p % 3) * 50, y = 105 + static_cast<double>(p / 3) * 50;
      cairo_arc(cr, x, y, 21, 0, kTwoPi);
      shadeRadial(cr, lighter(colour, 0.5), 1.4);
      propIcon(cr, props[p], x, y, 15);
    }
    text(cr, "x" + std::to_string(gold), 110, 200, 22, palette::kGoldDark);
  }));
}

void addShop(ArtBook& book) {
  addShopCards(book);
  addGoldPacks(book);
  giftPack(book, "quenz/shop/biggift.png", "超值大礼包", "MEGA PACK", palette::kUiButtonRed, 160000, {9, 8, 3, 6, 5, 7});
  giftPack(book, "quenz/shop/gift1.png", "首充礼包", "FIRST TOP-UP GIFT", palette::kRole3, 20000, {9, 8, 3});
  giftPack(book, "quenz/shop/gift2.png", "特惠礼包", "SPECIAL OFFER", palette::kRole2, 40000, {6, 2, 5});
  const char* const tips[][2] = {{"道具让奔跑更轻松", "Props make runs easier"},
                                 {"升级道具效果更久", "Upgrades last longer"},
                                 {"金币不够? 买一包!", "Short of gold? Grab a pack!"},
                                 {"大礼包超划算", "Big packs, big savings"},
                                 {"试试大转轮!", "Try the Big Wheel!"}};
  for (int i = 0; i < 5; ++i) hint(book, "quenz/shop/tip" + std::to_string(i + 1) + ".png", tips[i][0], tips[i][1]);
}

// ============================================================================ Stamina

void energyBolt(cairo_t* cr, double cx, double cy, double r) {
  // All corners are offsets in units of r around (cx, cy), so the bolt is 2r tall whatever its
  // size; its outline thickens with r too, 3.6 points at r 40.
  polygon(cr, {{cx + r * 0.2, cy - r}, {cx - r * 0.55, cy + r * 0.15}, {cx - r * 0.05, cy + r * 0.15},
               {cx - r * 0.25, cy + r}, {cx + r * 0.55, cy - r * 0.2}, {cx + r * 0.05, cy - r * 0.2}});
  shade(cr, palette::kDanger, r * 0.07 + 0.8);
}

void addStamina(ArtBook& book) {
  book.image("quenz/thew/thewbuy1.png", book.picture(280, 220, [](cairo_t* cr) {
    panel(cr, 2, 2, 276, 216, palette::kUiPanel, palette::kDanger);
    glow(cr, 140, 72, 60, palette::kGold, 0.6);
    // Radius 44 about y 72 makes the bolt end at 116, above the caption centred at 134.
    energyBolt(cr, 140, 72, 44);
    // Clear of the buy button on the card's lower edge.
    caption(cr, "体力 +120", "STAMINA +120", 140, 134, 26, palette::kDanger);
  }));
  book.image("quenz/thew/thewbuy2.png", book.picture(280, 220, [](cairo_t* cr) {
    panel(cr, 2, 2, 276, 216, palette::kUiPanel, palette::kRole3);
    glow(cr, 140, 72, 64, palette::kRole3, 0.6);
    energyBolt(cr, 120, 72, 40);
    text(cr, "∞", 172, 96, 56, palette::kRole3);
    caption(cr, "无限体力", "UNLIMITED", 140, 134, 26, palette::kRole3);
  }));
  auto unlimited = book.picture(320, 170, [](cairo_t* cr) {
    panel(cr, 2, 2, 316, 166, palette::kUiPanel, palette::kRole3);
    energyBolt(cr, 70, 70, 40);
    text(cr, "∞", 70, 150, 44, palette::kRole3);
    caption(cr, "已拥有无限体力", "UNLIMITED STAMINA", 196, 85, 24, palette::kRole3);
  });
  // One drawing registered under two paths, so both places show the same badge.
  book.image("quenz/thew/maxthew.png", unlimited);
  book.image("data/thew/maxthew.png", unlimited);
  hint(book, "quenz/thew/thewtip.png", "体力不足? 补充一下!", "Low on stamina? Top up!");
}

// ============================================================================ Daily

void addDaily(ArtBook& book) {
  hint(book, "quenz/daily/dailytip.png", "每日登录有奖励!", "A reward every day!");
  hint(book, "quenz/title/titletip.png", "跑得越远称号越高", "Run farther, earn titles");
  for (int day = 1; day <= 7; ++day) {
    std::string d = std::to_string(day);
    book.image("quenz/daily/day" + d + ".png", book.picture(140, 150, [day](cairo_t* cr) {
      panel(cr, 2, 2, 136, 146, palette::kUiPanel, day == 7 ? palette::kUiButtonRed : palette::kUiPanelEdge);
      caption(cr, "第" + std::to_string(day) + "天", "DAY " + std::to_string(day), 70, 30, 20, palette::kUiButton);
      if (day == 7) {
        propIcon(cr, 1, 70, 80, 26);
      } else {
        // As many coins as the day's number, three to a row and each row 12 higher: day 4 puts
        // three at y 88 and one at 76. A full row spans x 52 to 88, centred on the card's middle
        // at 70.
        for (int c = 0; c < day; ++c) coinShape(cr, 52 + (c % 3) * 18, 88 - (c / 3) * 12, 16);
      }
    }));
    // A white stamp with the word cut out: the page tints it red for today, black for the rest.
    book.image("quenz/daily/draw" + d + ".png", book.picture(110, 34, [](cairo_t* cr) {
      roundedRect(cr, 2, 2, 106, 30, 15);
      setColour(cr, {1, 1, 1});
      cairo_fill(cr);
      // Clear makes the letters erase the white instead of painting over it, leaving transparent
      // holes. cairo's own text calls are used because the kit's text would add a fill and an
      // outline.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 20);
      // show_text starts at the left end of the baseline. Two full-width characters of 20 points
      // take 40, and (110 - 40) / 2 gives 35.
      cairo_move_to(cr, 35, 25);
      cairo_show_text(cr, "领取");
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }));
  }
}

// ============================================================================ Records

void addRecords(ArtBook& book) {
  hint(book, "quenz/goal/goaltip.png", "完成目标领金币", "Reach goals, win gold");
  hint(book, "quenz/rank/historytip.png", "看看你的最佳成绩", "Your best runs");
  hint(book, "quenz/rank/roletip.png", "哪个角色跑得最远?", "Which hero runs farthest?");
  book.image("quenz/goal/goalbg.png", row(book, palette::kFriendly));
  book.image("quenz/rank/rankbg.png", row(book, palette::kUiButton));
  book.image("quenz/rank/scorebg.png", row(book, palette::kRole2));
  // goals and icons run in parallel: goal n takes entry n - 1 of each, so both must keep twelve
  // entries in the same order.
  const char* const goals[][2] = {
      {"跑满1000米", "Run 1000 m"},       {"复活1次", "Revive once"},        {"踩扁100个绿怪", "Stomp 100 green foes"},
      {"打败50个红怪", "Beat 50 red foes"}, {"跑满5000米", "Run 5000 m"},      {"踩扁200个绿怪", "Stomp 200 green foes"},
      {"打败100个红怪", "Beat 100 red foes"}, {"复活2次", "Revive twice"},     {"冲刺30秒", "Dash for 30 s"},
      {"能量30秒", "Power up for 30 s"},  {"跑满10000米", "Run 10000 m"},    {"跑满20000米", "Run 20000 m"}};
  // Prop ids reused as goal symbols; goals of one kind share an icon, such as 5 for distance and 9
  // for revival.
  const int icons[] = {5, 9, 3, 8, 5, 3, 8, 9, 6, 1, 5, 5};
  for (int n = 1; n <= 12; ++n) {
    book.image("quenz/goal/goal" + std::to_string(n) + ".png", book.picture(480, 60, [&, n](cairo_t* cr) {
      cairo_arc(cr, 30, 30, 26, 0, kTwoPi);
      shadeRadial(cr, lighter(palette::kFriendly, 0.4), 1.6);
      propIcon(cr, icons[n - 1], 30, 30, 18);
      caption(cr, goals[n - 1][0], goals[n - 1][1], 170, 30, 24, palette::kUiButton);
      coinShape(cr, 330, 30, 14);
      // The reward is computed, not listed: goal 1 shows +1000 and goal 12 shows +3200.
      text(cr, "+" + std::to_string(800 + 200 * n), 395, 38, 22, palette::kGoldDark);
    }));
  }
  const Rgb medals[] = {palette::kGold, rgb(0xc8d0e0), rgb(0xd08a4a)};
  for (int level = 1; level <= 3; ++level) {
    book.image("quenz/rank/level" + std::to_string(level) + ".png", book.picture(64, 74, [&, level](cairo_t* cr) {
      // Two ribbons slant inwards to the same end, x 26 to 38 at y 30. The disc, whose top is at
      // 26, is painted later and hides their ends.
      polygon(cr, {{18, 2}, {30, 2}, {38, 30}, {26, 30}});
      shade(cr, palette::kDanger, 1.4);
      polygon(cr, {{46, 2}, {34, 2}, {26, 30}, {38, 30}});
      shade(cr, palette::kRole2, 1.4);
      cairo_arc(cr, 32, 48, 22, 0, kTwoPi);
      shadeRadial(cr, medals[level - 1], 2);
      text(cr, std::to_string(level), 32, 57, 24, {1, 1, 1});
    }));
  }
}

// ============================================================================ Settings

void addSettings(ArtBook& book) {
  hint(book, "quenz/setting/settip.png", "设置", "Settings");
  // Shared frame for the three rows. The inner lambda copies icon along with the two string
  // pointers, and icon runs after the disc so that it lies on top; it has to draw around (44, 42).
  auto settingRow = [&](const std::string& path, const char* chinese, const char* english,
                        const std::function<void(cairo_t*)>& icon) {
    book.image(path, book.picture(440, 84, [=](cairo_t* cr) {
      panel(cr, 2, 2, 436, 80);
      cairo_arc(cr, 44, 42, 26, 0, kTwoPi);
      shadeRadial(cr, lighter(palette::kRole2, 0.3), 1.6);
      icon(cr);
      caption(cr, chinese, english, 170, 42, 26, palette::kUiButton);
    }));
  };
  // Makes an icon painter for a prop. index is captured by value because it is gone once this
  // outer lambda returns.
  auto prop = [](int index) { return [index](cairo_t* cr) { propIcon(cr, index, 44, 42, 17); }; };
  settingRow("quenz/setting/soundbg.png", "音乐音效", "SOUND", prop(5));
  settingRow("quenz/setting/loginbg.png", "登录奖励", "LOGIN REWARD", prop(6));
  // The ghost of the best run: the hero's head, faded as the ghost is drawn.
  settingRow("quenz/setting/ghostbg.png", "最佳幽灵", "BEST RUN GHOST", [](cairo_t* cr) {
    // The head is drawn into a group and then laid down once at 0.55. Fading each part by itself
    // would let overlapping parts show through one another, and the disc beneath stays at full
    // strength.
    cairo_push_group(cr);
    HeroPose pose;
    HeroRig(1).drawHead(cr, 44, 44, 0.62, pose);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
  });
}

}  // namespace

// Hands the book to each group of pages in turn. Pictures are told apart by path, so a new one
// needs a path of its own.
void addPageArt(ArtBook& book) {
  addShop(book);
  addStamina(book);
  addDaily(book);
  addRecords(book);
  addSettings(book);
}

}  // namespace assetgen
