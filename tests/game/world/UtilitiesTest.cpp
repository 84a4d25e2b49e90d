/*
 * Pins the world helpers to exact results: number parsing, random sequences, rectangle and circle
 * geometry, world rectangles of nodes, design space, dates and file lookups. Some cases go through
 * process-wide state, namely the generator behind mysrand, the Director's window size and the
 * Clock's source. The clock test clears its source again before it returns, while the window size
 * is not set back.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "game/world/ClientSrandGen.h"
#include "game/world/Utilities.h"

using stage::Rect;
using stage::Vec2;

TEST(Utilities, ParseIntFromStringTakesOnlyValuesFollowedByAComma) {
  struct Case {
    // The comma is what stores a value, so "4,5,6" loses its 6 and "7" gives an empty list. A
    // field without digits still counts as 0, whether empty as in ",3," or the x of "-1,x,".
    const char* text;
    std::vector<int> expected;
  } cases[] = {{"", {}}, {"7", {}}, {",3,", {0, 3}}, {"4,5,6,", {4, 5, 6}}, {"4,5,6", {4, 5}}, {"-1,x,", {-1, 0}}};
  for (const Case& c : cases) {
    std::vector<int> list;
    parseIntFromString(c.text, list);
    EXPECT_EQ(list, c.expected) << c.text;
  }
}

TEST(Utilities, GeneratorsFollowTheirExactArithmetic) {
  mysrand(0);
  EXPECT_EQ(myrand(), 0);
  EXPECT_EQ(myrand(), 21468);
  EXPECT_EQ(myrand(), 9988);
  ClientSrandGen gen(7);
  EXPECT_EQ(gen.mapSeed, 7u);
  EXPECT_EQ(gen.shootSeed, 3u);
  EXPECT_EQ(gen.unorderSeed, 2u);
  // A separate state starting from the same 7 as mapSeed, so one lcgStep on it must give what the
  // first mapRand returns.
  uint32_t state = 7;
  EXPECT_EQ(gen.mapRand(), lcgStep(state));
  EXPECT_EQ(gen.mapCount, 1);
  EXPECT_EQ(gen.shootCount, 0);
  // Reseeding brings mapSeed back to 7 but leaves the count of draws at 1.
  gen.setSeed(7);
  EXPECT_EQ(gen.mapSeed, 7u);
  EXPECT_EQ(gen.mapCount, 1);
}

TEST(Utilities, MailAddressNeedsExactlyOneInnerAtSign) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"a@b", true}, {"@ab", false}, {"ab@", false}, {"a@b@c", false}, {"ab", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(isMailAddress(c.text), c.valid) << c.text;
}

TEST(Utilities, RectanglesAndCircles) {
  Rect overlap;
  EXPECT_TRUE(getIntersectRect({0, 0, 10, 10}, {5, 6, 10, 10}, overlap));
  EXPECT_EQ(overlap, Rect(5, 6, 5, 4));
  EXPECT_FALSE(getIntersectRect({0, 0, 1, 1}, {2, 2, 1, 1}, overlap));
  Rect merged;
  getMergeRect({0, 0, 1, 1}, {2, 3, 1, 1}, merged);
  EXPECT_EQ(merged, Rect(0, 0, 3, 4));
  EXPECT_EQ(rectCenter({2, 4, 6, 8}), Vec2(5, 8));

  // The -1 shows whether the call wrote a distance: at 11 apart on x, beyond the 10, it returns
  // without touching it. At (8, 8) it does write one, the root of 128.
  float distance = -1;
  EXPECT_FALSE(isCircleConflict({0, 0}, {11, 0}, 10, distance));
  EXPECT_EQ(distance, -1);
  EXPECT_FALSE(isCircleConflict({0, 0}, {8, 8}, 10, distance));  // inside the square, outside the circle
  EXPECT_NEAR(distance, 11.3137f, 1e-3);
  EXPECT_TRUE(isCircleConflict({0, 0}, {3, 4}, 10, distance));
  // The last two arguments add up to 6 in all four calls. Offset (5, 5) is accepted for 5 and 1
  // yet refused for 3 and 3, so the answer depends on the split and not just on the sum.
  EXPECT_TRUE(isCircleConflictFast({0, 0}, {5, 5}, 5, 1));
  EXPECT_FALSE(isCircleConflictFast({0, 0}, {7, 0}, 3, 3));
  EXPECT_FALSE(isCircleConflictFast({0, 0}, {5, 5}, 3, 3));
  EXPECT_TRUE(isCircleConflictFast({0, 0}, {5, 1}, 3, 3));
}

TEST(Utilities, WorldRectOfAScaledChild) {
  stage::Node* parent = stage::Node::create();
  stage::Node* child = stage::Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2);
  child->setContentSize({10, 20});
  child->setPosition(5, 5);
  parent->addChild(child);
  Rect world;
  getWorldRect(child, world);
  // The parent's scale applies to the child's offset and size alike: 100 + 2 * 5 = 110, 50 + 2 * 5
  // = 60, and 10 x 20 becomes 20 x 40. The right edge is therefore 130, between the two clicks at
  // 129 and 131.
  EXPECT_EQ(world, Rect(110, 60, 20, 40));
  EXPECT_TRUE(careClickPoint(child, {129, 99}));
  EXPECT_FALSE(careClickPoint(child, {131, 99}));
}

TEST(Utilities, UiDesignSpaceFollowsTheWindowRatio) {
  stage::Director::shared().setWinSize({1920, 1080});
  float scale = 0;
  Vec2 origin(3, 3);
  stage::Size size;
  getSmartAdaptInfo(scale, origin, size);
  EXPECT_FLOAT_EQ(size.width, 1280);
  EXPECT_FLOAT_EQ(size.height, 720);
  EXPECT_FLOAT_EQ(scale, 1.5f);
  EXPECT_EQ(origin, Vec2(0, 0));
}

TEST(Utilities, DateAndTimeReadTheEngineClock) {
  tm local{};
  local.tm_year = 2027 - 1900;
  local.tm_mon = 1;  // February
  local.tm_mday = 28;
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_sec = 59;
  // Lets mktime work out daylight saving itself, so that the local time holds in whatever zone the
  // test runs.
  local.tm_isdst = -1;
  double start = static_cast<double>(mktime(&local));
  double now = start;
  // The source reads now by reference, so it has to be cleared before this function returns and
  // now is gone.
  stage::Clock::setSource([&] { return now; });
  int year, month, day;
  getCurrDate(year, month, day);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20270228);
  // One and a half seconds after 23:59:59 is past midnight, and 2027 is no leap year, so 28
  // February turns into 1 March.
  now += 1.5;
  getCurrDate(year, month, day);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20270301);
  EXPECT_EQ(getSepCurrSystemTime(), 0);
  // A quarter of a second has an exact binary form, so the 250 milliseconds can be compared
  // without a tolerance.
  now += 0.25;
  EXPECT_EQ(getSepCurrSystemTime(), 250);
  stage::Clock::setSource({});
}

TEST(Utilities, FileHelpers) {
  EXPECT_EQ(getFileSize("/nonexistent/file"), -1);
  EXPECT_FALSE(isFileExist("/nonexistent/file"));
  EXPECT_EQ(getAbsoluteResourceFilePath("sound/sound.xml"), "sound/sound.xml");
}
