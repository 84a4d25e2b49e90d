// The record pages: goals paying once and clearing their counter, the history
// rows with ranks and title badges opening one introduction, the role ranking
// with ties, the title introduction's two columns, and the rows inside the
// panel at every window shape.
#include <gtest/gtest.h>

#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/menus/GoalRecordWidget.h"
#include "game/menus/HistoryRecordWidget.h"
#include "game/menus/ScoreRecordWidget.h"
#include "game/menus/TitleIntroWidget.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/VerScrollWidget.h"
#include "tests/game/menus/PageFixture.h"
#include "tests/game/menus/PageShapes.h"

namespace {

// Shared helpers that open a page and read what its widgets show. Labels and pictures sit inside
// delegate widgets, so the readers unwrap the delegate first and then ask the node for its text or
// image name.
class RecordWidgetTest : public pagetest::PageFixture {
 protected:
  template <class Page>
  Page* open() {
    auto* page = new Page(host);
    openAndSettle();
    return page;
  }
  // Gives null for a missing child as well as for a widget that is no delegate, since dynamic_cast
  // passes null through. The two readers below turn that into an empty text, so a missing child
  // fails a comparison instead of crashing the run.
  static stage::Node* wrapped(uilib::TouchNode* widget) {
    auto* delegate = dynamic_cast<uilib::BasNodeDelegateWidget*>(widget);
    return delegate ? delegate->getNode() : nullptr;
  }
  static std::string imageOf(uilib::TouchNode* widget) {
    auto* sprite = dynamic_cast<stage::Sprite*>(wrapped(widget));
    return sprite ? sprite->getImageName() : "";
  }
  static std::string textOf(uilib::TouchNode* widget) {
    auto* label = dynamic_cast<stage::BitmapLabel*>(wrapped(widget));
    return label ? label->getString() : "";
  }
  void closeWithButton(BasPageWidget* page) {
    tapNode(page->getFrame()->getChildByName("close"));
    step(20);
  }
};

}  // namespace

// The distance of 20000 alone reaches goals 1, 5, 11 and 12. The proof comes at the end: with the
// distance cleared and the red kill still counted, none of the four has a button on a new page.
TEST_F(RecordWidgetTest, GoalsOnOneCounterPayOnceAndClearItForTheNextOpening) {
  MapNpcMgr::getInstance()->addRunDistance(20000);
  MapNpcMgr::getInstance()->addKillRedNum();
  GoalRecordWidget* page = open<GoalRecordWidget>();
  for (int goal = 1; goal <= 12; ++goal) {
    bool reached = goal == 1 || goal == 5 || goal == 11 || goal == 12;
    EXPECT_EQ(page->getDrawButton(goal) != nullptr, reached) << goal;
  }
  // Goal 12 is the last of the twelve, so the list goes to its end to bring that row into view
  // before the tap.
  page->getList()->scrollToEnd(false);
  step(2);
  tapNode(page->getDrawButton(12));
  EXPECT_EQ(gate->getCurrGold(), 3200);
  EXPECT_EQ(savedInteger("gold"), 3200);
  // After paying, the button is hidden but still exists, which lets the second tap aim at the same
  // spot.
  EXPECT_FALSE(page->getDrawButton(12)->isVisible());
  EXPECT_EQ(MapNpcMgr::getInstance()->getGameGoal().runDistance, 0);
  EXPECT_EQ(MapNpcMgr::getInstance()->getGameGoal().killRedNum, 1);  // other counters stay
  tapNode(page->getDrawButton(12));  // hidden: paid once only
  EXPECT_EQ(gate->getCurrGold(), 3200);
  closeWithButton(page);

  GoalRecordWidget* again = open<GoalRecordWidget>();
  for (int goal : {1, 5, 11, 12}) EXPECT_EQ(again->getDrawButton(goal), nullptr) << goal;
}

TEST_F(RecordWidgetTest, HistoryShowsTenRowsMedalsThenNumbersAndScrollsByTheWheel) {
  // Eleven scores in mixed order, one more than the page shows. The lowest, 60, has to drop out
  // and the others appear from best to worst.
  for (int score : {500, 1200, 3000, 800, 25000, 60, 7000, 1500, 9000, 400, 100}) gate->addHistoryRecordScore(score);
  HistoryRecordWidget* page = open<HistoryRecordWidget>();
  const int scores[] = {25000, 9000, 7000, 3000, 1500, 1200, 800, 500, 400, 100};
  for (int p = 0; p < 10; ++p) {
    uilib::BasWidget* row = page->getRow(p);
    ASSERT_NE(row, nullptr) << p;
    EXPECT_EQ(textOf(row->getChildByName("score")), std::to_string(scores[p])) << p;
    EXPECT_EQ(textOf(row->getChildByName("date")), "5/12");
    // Rows count from 0 and ranks from 1: row 2 shows the picture level3.png, row 3 the text "4".
    if (p < 3) {
      EXPECT_EQ(imageOf(row->getChildByName("rank")), "quenz/rank/level" + std::to_string(p + 1) + ".png");
    } else {
      EXPECT_EQ(textOf(row->getChildByName("rank")), std::to_string(p + 1));
    }
    // The expected badge comes from GateMgr's own rule, so this checks that page and manager
    // agree, not where the title limits lie. The medal is just the call's second result.
    int title = 0, medal = 0;
    gate->getTitleMedalByScore(scores[p], title, medal);
    EXPECT_EQ(imageOf(row->getChildByName("title")), "quenz/title/title" + std::to_string(title) + ".png");
  }
  EXPECT_EQ(page->getRow(10), nullptr);
  stage::ScrollView* view = page->getList()->getScrollView();
  ASSERT_NE(view, nullptr);
  const float top = view->getContentOffset().y;
  // The page is modal and swallows the wheel for what lies below it, so its own list has to be
  // served first. A wheel step of -1 makes the content offset grow.
  EXPECT_TRUE(stage::TouchDispatcher::shared().dispatchWheel(centreOf(page->getList()), 0, -1));
  EXPECT_GT(view->getContentOffset().y, top);  // the page's own list still takes the wheel
}

TEST_F(RecordWidgetTest, ATitleBadgeOpensOneIntroductionAndEscClosesOnlyIt) {
  gate->addHistoryRecordScore(5200);
  HistoryRecordWidget* page = open<HistoryRecordWidget>();
  uilib::TouchNode* badge = page->getRow(0)->getChildByName("title");
  tap(centreOf(badge));
  tap(centreOf(badge));  // a quick second tap
  step(1);
  TitleIntroWidget* intro = page->getTitleIntro();
  ASSERT_NE(intro, nullptr);
  // Calling the handler directly goes round the disabled list, so this tests that the handler
  // itself refuses to open a second introduction.
  page->onTitleClicked(nullptr, nullptr);
  EXPECT_EQ(page->getTitleIntro(), intro);
  EXPECT_EQ(BasPageWidget::topPage(), intro);
  EXPECT_FALSE(page->getList()->isEnabled());
  step(75);
  // The first Esc takes away the introduction and enables the list again while the page stays on
  // the host. The second one closes the page.
  pressBack();
  step(20);
  EXPECT_EQ(page->getTitleIntro(), nullptr);
  EXPECT_TRUE(page->getList()->isEnabled());
  EXPECT_EQ(page->getParent(), host);
  pressBack();
  step(20);
  EXPECT_EQ(page->getParent(), nullptr);
}

TEST_F(RecordWidgetTest, TheTitleIntroductionListsEightTitlesInTwoColumnsOfFour) {
  TitleIntroWidget* page = open<TitleIntroWidget>();
  // Badges 1 and 5 head the two columns, so their x positions serve as the reference for the other
  // titles.
  const float leftX = page->getBadge(1)->getLayoutPos().x;
  const float rightX = page->getBadge(5)->getLayoutPos().x;
  EXPECT_GT(rightX, leftX + 100);
  for (int title = 1; title <= 8; ++title) {
    uilib::BasWidget* badge = page->getBadge(title);
    ASSERT_NE(badge, nullptr);
    EXPECT_NEAR(badge->getLayoutPos().x, title <= 4 ? leftX : rightX, 0.5f) << title;
    // The y axis points up, so a badge further down has a smaller y. Title 5 is skipped because it
    // starts again at the top, beside title 1 and above title 4.
    if (title != 1 && title != 5) {
      EXPECT_LT(badge->getLayoutPos().y, page->getBadge(title - 1)->getLayoutPos().y);
    }
    // Titles count from 1 and the rank table from 0: badge 8 shows entry 7.
    EXPECT_EQ(textOf(badge->getChildMap().begin()->second), "x" + std::to_string(gate->getTitleRank()[title - 1]));
  }
  EXPECT_EQ(page->getBadge(9), nullptr);
}

TEST_F(RecordWidgetTest, TheRoleRankingShowsFourRolesBestFirstWithTies) {
  // Role 1 gets no score and must come last. Roles 2 and 4 tie at 500 behind role 3 with 900.
  gate->addRoleSaveNum(2, 500);
  gate->addRoleSaveNum(4, 500);
  gate->addRoleSaveNum(3, 900);
  ScoreRecordWidget* page = open<ScoreRecordWidget>();
  std::vector<std::string> names;
  for (int p = 0; p < 4; ++p) names.push_back(imageOf(page->getRow(p)->getChildByName("name")));
  EXPECT_EQ(page->getRow(4), nullptr);
  EXPECT_EQ(names[0], "quenz/menu/role3_name.png");
  // The order within a tie is left open, so both arrangements pass. The scores checked below are
  // 500 for either row.
  EXPECT_TRUE((names[1] == "quenz/menu/role2_name.png" && names[2] == "quenz/menu/role4_name.png") ||
              (names[1] == "quenz/menu/role4_name.png" && names[2] == "quenz/menu/role2_name.png"));
  EXPECT_EQ(names[3], "quenz/menu/role1_name.png");
  EXPECT_EQ(textOf(page->getRow(1)->getChildByName("score")), "500");
  EXPECT_EQ(textOf(page->getRow(2)->getChildByName("score")), "500");
  EXPECT_EQ(textOf(page->getRow(3)->getChildByName("rank")), "4");
  for (int p = 0; p < 4; ++p) {
    auto* figure = dynamic_cast<BasAnimSprite*>(wrapped(page->getRow(p)->getChildByName("figure")));
    ASSERT_NE(figure, nullptr);
    // The best role's figure is animated and the other three stand still.
    EXPECT_EQ(figure->isRunning(), p == 0) << p;
  }
}

TEST_F(RecordWidgetTest, RowsLieWithinThePanelsRimAndBelowTheTipAtEveryWindowShape) {
  for (stage::Size shape : pageshapes::kShapes) {
    std::string where = pageshapes::shapeName(shape);
    auto* page = openInShape<ScoreRecordWidget>(shape);
    // The panel's face inside its rim: the scenery's panel less the rim, 30 of its 700 points.
    stage::Rect panel = pageshapes::sceneryPanel(page);
    // The rim scales with the panel: at a width of 350 it is 15. The same rim is used for height,
    // and it is taken off both sides, hence twice in the size.
    float rim = panel.size.width * 30 / 700;
    stage::Rect face{panel.minX() + rim, panel.minY() + rim, panel.size.width - 2 * rim, panel.size.height - 2 * rim};
    stage::Rect tip = pageshapes::boxOf(page, "tip");
    for (int p = 0; p < 3; ++p) {
      stage::Rect row = page->getRow(p)->worldBoundingBox();
      EXPECT_TRUE(pageshapes::within(row, face)) << where << ": row " << p << " crosses the rim";
      EXPECT_FALSE(pageshapes::overlap(row, tip)) << where << ": the tip covers row " << p;
    }
    closeShape();
  }
}
