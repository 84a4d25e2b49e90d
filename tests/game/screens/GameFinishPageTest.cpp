// The finish page of a failed run, reached from the menu as a player reaches it:
// what it shows for a table of runs, that it books each run exactly once, and
// its layout at every window shape.
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/actors/MapNpcMgr.h"
#include "game/screens/GameFinishPage.h"
#include "game/shell/GameBoard.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/PageShapes.h"

namespace {

class GameFinishPageTest : public MenuFixture {
 protected:
  // A run of role 1 from the menu that ends after distance units with coins x 50 gold.
  GameFinishPage* failRun(int distance, int coins) {
    if (!menu) openMenu();
    menu->startPressed();
    for (int i = 0; i < coins; ++i) MapNpcMgr::getInstance()->addSpecialGold({0, 0});
    GameBoard* board = menu->getGameBoard();
    board->getMapNode()->setPositionX(-40.0f * distance);
    board->failGame();
    return menu->getFinishPage();
  }
  static std::string imageOf(GameFinishPage* page, const std::string& name) {
    auto* picture = dynamic_cast<uilib::BasNodeDelegateWidget*>(page->getFrame()->getChildByName(name));
    auto* sprite = picture ? dynamic_cast<stage::Sprite*>(picture->getNode()) : nullptr;
    return sprite ? sprite->getImageName() : "";
  }
};

}  // namespace

struct RunCase {
  const char* what;
  std::vector<int> history;  // scores on record before the run
  int distance;
  int historyPlace;
  const char* historyBadge;  // "" for none
  bool good;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.what; }

class FinishPageRuns : public GameFinishPageTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FinishPageRuns, ShowTheirScoreRanksAndVerdict) {
  const RunCase& c = GetParam();
  for (int score : c.history) gate->addHistoryRecordScore(score);
  GameFinishPage* page = failRun(c.distance, 0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getScore(), c.distance);
  EXPECT_EQ(page->getHistoryPlace(), c.historyPlace);
  EXPECT_EQ(imageOf(page, "historyRankBadge"), c.historyBadge);
  EXPECT_EQ(page->getFrame()->getChildByName("historyRank") != nullptr, c.good);
  EXPECT_EQ(imageOf(page, "verdict").rfind(c.good ? "quenz/finish/goodtip" : "quenz/finish/badtip", 0), 0u)
      << imageOf(page, "verdict");
  // Role 1 is the only role with a total above 0, so it leads the role ranking.
  if (c.distance > 0) {
    EXPECT_EQ(page->getRolePlace(), 0);
    EXPECT_EQ(imageOf(page, "roleRankBadge"), "quenz/rank/rank1.png");
  }
  EXPECT_EQ(gate->getRoleRecord()[0].saveNum, c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FinishPageRuns,
    ::testing::Values(RunCase{"distance0", {}, 0, -1, "", false},
                      RunCase{"firstRunEver", {}, 120, 0, "quenz/rank/rank1.png", true},
                      RunCase{"behindTwo", {500, 400}, 120, 2, "quenz/rank/rank3.png", true},
                      RunCase{"behindFour", {500, 400, 300, 200}, 120, 4, "quenz/rank/rank5.png", true},
                      RunCase{"tenBetterRuns", {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, 120, 10,
                              "", false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.what); });

TEST_F(GameFinishPageTest, BooksTheRunOnceWithItsGoldAndSavesBeforeAnyTouch) {
  gate->setCurrGold(1000, false);
  GameFinishPage* page = failRun(300, 3);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getGold(), 150);
  EXPECT_EQ(gate->getCurrGold(), 1150);
  EXPECT_EQ(menu->getGoldText(), "x1150");
  EXPECT_EQ(saved("gold"), 1150);
  EXPECT_EQ(saved("save1"), 300);
  ASSERT_EQ(gate->getHistoryRecord().size(), 1u);
  EXPECT_EQ(gate->getHistoryRecord()[0].score, 300);
  // The page's life books nothing more: moving in, a restart, the next run's start.
  seconds(1);
  page->onRestartClicked(page, nullptr);
  page->onRestartClicked(page, nullptr);
  seconds(0.5f);
  EXPECT_EQ(gate->getCurrGold(), 1150);
  EXPECT_EQ(gate->getHistoryRecord().size(), 1u);
  EXPECT_EQ(gate->getRoleRecord()[0].saveNum, 300);
  EXPECT_TRUE(menu->getGameBoard()->isVisible()) << "the restart began a new run";
  EXPECT_FALSE(menu->getRootWidget()->isVisible());
}

TEST_F(GameFinishPageTest, BlocksTouchesToTheMenuBelowIt) {
  openMenu();
  gate->addCurrThew(-1000, false);
  gate->addCurrThew(50, false);
  GameFinishPage* page = failRun(10, 0);
  ASSERT_NE(page, nullptr);
  seconds(1);
  // The menu's start button lies under the board; a touch there reaches the page only.
  tap(widget("startButton"));
  EXPECT_EQ(menu->getFinishPage(), page);
  EXPECT_TRUE(menu->getRootWidget()->isVisible());
}

class FinishPageShapes : public GameFinishPageTest, public ::testing::WithParamInterface<stage::Size> {};

TEST_P(FinishPageShapes, LayTheRowsInsideTheSceneryPanel) {
  stage::Size shape = GetParam();
  stage::Director::shared().setWinSize(shape);
  gate->addHistoryRecordScore(50);
  GameFinishPage* page = failRun(12345, 10);  // a five-digit score and both rank badges
  ASSERT_NE(page, nullptr);
  seconds(1.5f);
  stage::Rect window{0, 0, shape.width, shape.height}, panel = pageshapes::sceneryPanel(page);
  EXPECT_TRUE(pageshapes::within(panel, window)) << "the panel is cut off";
  pageshapes::Boxes rows = pageshapes::framePieces(
      page, {"scoreText", "scoreLabel", "roleRank", "roleRankBadge", "historyRank", "historyRankBadge", "goldText",
             "goldLabel", "titleText", "title", "returnMenu", "shop", "restart"});
  pageshapes::expectWithinAndApart(rows, panel, "rows");
  stage::Rect role = pageshapes::boxOf(page, "roleBody"), verdict = pageshapes::boxOf(page, "verdict");
  EXPECT_TRUE(pageshapes::within(role, pageshapes::boxOf(page, "background")));
  EXPECT_FALSE(pageshapes::overlap(role, panel)) << "the role sits on the panel";
  EXPECT_TRUE(pageshapes::within(verdict, window));
  for (const auto& [name, box] : rows) EXPECT_FALSE(pageshapes::overlap(box, verdict)) << "the verdict covers " << name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FinishPageShapes, ::testing::ValuesIn(pageshapes::kShapes),
                         [](const ::testing::TestParamInfo<stage::Size>& info) { return pageshapes::shapeName(info.param); });
