// The daily reward: each day's goods, today's mark the only red pulsing one, the
// draw saving once the page has left, Esc drawing as the button does, and the
// page's layout at every window shape.
#include <gtest/gtest.h>

#include "game/menus/DailyWidget.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "tests/game/menus/PageFixture.h"
#include "tests/game/menus/PageShapes.h"

namespace {

// Opens the reward page on a host widget, draws from it by button or back key, and checks the
// gold, items and streak in GateMgr and the saved file. The store is filled first and
// loadUserInfo() turns it into the streak, so that has to happen before a page is built. Frames
// are then stepped by hand: the entrance must end before a tap, and the page needs further steps
// to leave and save.
class DailyWidgetTest : public pagetest::PageFixture {
 protected:
  // Today (12 May) is day `day` of the streak, drawn not yet today.
  void makeToday(int day) {
    // The stored date equals the fixture's fixed 12 May, so loading keeps the streak at day. A
    // date one day earlier moves it on, as 2 becomes 3 in the saving test.
    stage::KeyValueStore::shared().setInteger("currday", day);
    stage::KeyValueStore::shared().setInteger("mon", 5);
    stage::KeyValueStore::shared().setInteger("day", 12);
    gate->loadUserInfo();
    ASSERT_EQ(gate->getCurrDay(), day);
    gate->setCurrGold(0, false);
    // Takes off what an earlier case gave; the count stops at 0, as day 1 expects none of either
    // item.
    for (int type : {256, 16}) gate->addItemNum(type, -100);
  }
  static stage::Node* markNode(DailyWidget* page, int day) {
    return dynamic_cast<uilib::BasNodeDelegateWidget*>(page->getDayMark(day))->getNode();
  }
};

}  // namespace

TEST_F(DailyWidgetTest, EachDayGivesItsRewardAndMarksOnlyItsTile) {
  struct Case {
    int day, gold, ironSkin, bigWheel;
  } cases[] = {{1, 1500, 0, 0}, {2, 2000, 0, 0}, {3, 2500, 0, 0}, {4, 0, 2, 0},
               {5, 3500, 0, 0}, {6, 4000, 0, 0}, {7, 0, 0, 2}};
  for (const Case& c : cases) {
    makeToday(c.day);
    // The Ref keeps the page alive after it has left the host, so getParent() can still be asked
    // below.
    stage::Ref<DailyWidget> page(new DailyWidget(host));
    openAndSettle();
    for (int day = 1; day <= 7; ++day) {
      stage::Node* mark = markNode(page.get(), day);
      bool today = day == c.day;
      EXPECT_EQ(mark->getColor(), today ? stage::Color(255, 0, 0) : stage::Color(0, 0, 0)) << c.day << " " << day;
      EXPECT_EQ(mark->numberOfRunningActions() > 0, today) << c.day << " " << day;
    }
    tapNode(page->getDrawButton());
    EXPECT_EQ(gate->getCurrGold(), c.gold) << c.day;
    EXPECT_EQ(gate->getItemCount(256), c.ironSkin) << c.day;
    EXPECT_EQ(gate->getItemCount(16), c.bigWheel) << c.day;
    EXPECT_TRUE(gate->isTodayCurrDay());
    tapNode(page->getDrawButton());  // a second press while it leaves gives nothing more
    EXPECT_EQ(gate->getCurrGold(), c.gold) << c.day;
    step(20);
    EXPECT_EQ(page->getParent(), nullptr);
  }
}

TEST_F(DailyWidgetTest, DrawingSavesOnceThePageHasLeftAndEscDrawsToo) {
  makeToday(2);
  // Gold 0 is saved first so that the reload starts from it; the date follows, so this save cannot
  // replace it.
  gate->saveUserInfo();
  stage::KeyValueStore::shared().setInteger("mon", 5);
  stage::KeyValueStore::shared().setInteger("day", 11);  // last drawn yesterday
  ASSERT_TRUE(stage::KeyValueStore::shared().flush());
  gate->loadUserInfo();
  ASSERT_EQ(gate->getCurrDay(), 3);
  ASSERT_FALSE(gate->isTodayCurrDay());
  stage::Ref<DailyWidget> page(new DailyWidget(host));
  openAndSettle();
  pressBack();
  EXPECT_EQ(gate->getCurrGold(), 2500);
  // Memory already holds the reward, but savedInteger() reads the file through its own reader and
  // still finds the old day.
  EXPECT_EQ(savedInteger("day"), 11);  // still leaving
  step(20);
  EXPECT_EQ(page->getParent(), nullptr);
  EXPECT_EQ(savedInteger("day"), 12);
  EXPECT_EQ(savedInteger("gold"), 2500);
  gate->loadUserInfo();  // a later launch the same day offers nothing
  EXPECT_TRUE(gate->isTodayCurrDay());
  EXPECT_EQ(gate->getCurrDay(), 3);
}

TEST_F(DailyWidgetTest, LaysOutInsideItsSceneryAtEveryWindowShape) {
  makeToday(1);
  for (stage::Size shape : pageshapes::kShapes) {
    std::string where = pageshapes::shapeName(shape);
    auto* page = openInShape<DailyWidget>(shape);
    stage::Rect panel = pageshapes::sceneryPanel(page);
    EXPECT_TRUE(pageshapes::within(panel, {0, 0, shape.width, shape.height})) << where << ": the panel is cut off";
    stage::Rect scenery = pageshapes::boxOf(page, "background");
    // The role must keep off the panel, while the tip may lie on it if it covers no tile or
    // button.
    stage::Rect role = pageshapes::boxOf(page, "roleBody"), tip = pageshapes::boxOf(page, "tip");
    EXPECT_TRUE(pageshapes::within(role, scenery) && pageshapes::within(tip, scenery)) << where;
    EXPECT_FALSE(pageshapes::overlap(role, panel)) << where << ": the role sits on the panel";
    pageshapes::Boxes places;
    for (int day = 1; day <= 7; ++day) places.emplace_back("day" + std::to_string(day), page->getDayTile(day)->worldBoundingBox());
    places.emplace_back("draw", page->getDrawButton()->worldBoundingBox());
    pageshapes::expectWithinAndApart(places, panel, where);
    for (const auto& [name, box] : places) EXPECT_FALSE(pageshapes::overlap(box, tip)) << where << ": the tip covers " << name;
    tapNode(page->getDrawButton());
    // No Ref holds the page here, so it must not be used after these steps.
    step(20);
    closeShape();
  }
}
