// The map generator on a real board: scene chances, chaining, the 21-map
// scene, scene ids and the run distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "game/world/GameGenerator.h"
#include "game/world/GameTiledBg.h"
#include "tests/game/shell/BoardFixture.h"

namespace {

using GameGeneratorTest = BoardFixture;

// One generator serves the whole process, so its scene count carries on from run to run while the
// scene id starts again.
GameGenerator* generator() { return GameGenerator::getInstance(); }

}  // namespace

// Each test runs in a process of its own, so the run below enters the process's first scene.
TEST_F(GameGeneratorTest, ChancesGrowWithTheScenesEnteredInTheProcess) {
  // Starting the run enters a scene by itself, hence a count of 1 with the chances of the last
  // row, which applied at a count of 0.
  startRun();
  EXPECT_EQ(generator()->getSceneCount(), 1);
  EXPECT_EQ(generator()->getSkillChance(), 3);
  // Ordered from the highest threshold down, because find_if takes the first row that fits. A
  // count of 7 passes over 10 and stops at 5: skill 8, boss 10, roll 50. The row for 0 catches the
  // rest.
  struct Row {
    int fromSceneCount, skill, drop, boss, roll, npcsAtLeast;
  } rows[] = {{10, 8, 8, 20, 80, 6}, {5, 8, 8, 10, 50, 5}, {2, 5, 5, 2, 30, 4}, {0, 3, 3, 1, 20, 2}};
  for (int scene = 0; scene < 14; ++scene) {
    // Read before the call, since the chances follow the count as it was when the new scene was
    // entered.
    int before = generator()->getSceneCount();
    generator()->addNewSceneMap();
    const Row& row = *std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return before >= r.fromSceneCount; });
    EXPECT_EQ(generator()->getSkillChance(), row.skill) << before;
    EXPECT_EQ(generator()->getDropChance(), row.drop) << before;
    EXPECT_EQ(generator()->getBossChance(), row.boss) << before;
    EXPECT_EQ(generator()->getRollChance(), row.roll) << before;
    // The count is drawn, so a range is checked: at a count of 3 it may be 4 or 5.
    EXPECT_GE(generator()->getNormalNpcCount(), row.npcsAtLeast) << before;
    EXPECT_LE(generator()->getNormalNpcCount(), row.npcsAtLeast + 1) << before;
    EXPECT_GE(generator()->getAttackNpcCount(), 1);
    EXPECT_LE(generator()->getAttackNpcCount(), 2);
  }
}

TEST_F(GameGeneratorTest, TheTwentyFirstChainedMapCompletesTheScene) {
  GameBoard* board = startRun();
  for (int i = 1; i <= 20; ++i) ASSERT_TRUE(generator()->addNewMap()) << i;
  // The false answer marks the scene as complete, but the map is added all the same: 20 + 1 + 1 =
  // 22 counted maps. With the map the run began on, the strip is 23 * 1920 wide and the newest map
  // starts at 22 * 1920.
  EXPECT_FALSE(generator()->addNewMap());
  EXPECT_TRUE(generator()->addNewMap());
  EXPECT_EQ(generator()->getSceneMapCount(), 22);
  EXPECT_EQ(generator()->getRunMapCount(), 22);
  EXPECT_FLOAT_EQ(board->getStripSize().width, 23 * 1920);
  EXPECT_FLOAT_EQ(board->getCurrMap()->getMapPos().x, 22 * 1920);
  EXPECT_FLOAT_EQ(board->getPrevMap()->getMapPos().x, 21 * 1920);
  // Only the two newest maps are in the strip.
  int maps = 0;
  for (stage::Node* child : board->getMapNode()->getChildren()) maps += child->className() == std::string("TileMap");
  EXPECT_EQ(maps, 2);
}

TEST_F(GameGeneratorTest, TheFirstSceneOfARunIsSceneOneAndLaterOnesTwoToFour) {
  GameBoard* board = startRun();
  EXPECT_EQ(generator()->getCurrSceneId(), 1);
  // A fixed seed makes the draws repeatable, so 30 scenes reach each of 2, 3 and 4 on every run of
  // the test.
  srand48(3);
  // After ten chained maps a fresh draw still gives scene 1. The eleventh is added before the
  // draws that have to leave it.
  for (int i = 0; i < 10; ++i) generator()->addNewMap();
  generator()->genCurrSceneId();
  EXPECT_EQ(generator()->getCurrSceneId(), 1);
  generator()->addNewMap();
  std::set<int> seen;
  for (int i = 0; i < 30; ++i) {
    generator()->addNewSceneMap();
    seen.insert(board->getSceneId());
    EXPECT_EQ(board->getCurrMap()->getSceneId(), board->getSceneId());
    EXPECT_EQ(board->getTiledBg()->getSceneId(), board->getSceneId());
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  // A new run starts on scene 1 again, with the process's scene count kept.
  int scenes = generator()->getSceneCount();
  board->setGameInfo(1);
  EXPECT_EQ(board->getSceneId(), 1);
  EXPECT_EQ(generator()->getSceneCount(), scenes + 1);
}

TEST_F(GameGeneratorTest, DistanceAddsEachSceneLeftAndTheLastOnSaving) {
  GameBoard* board = startRun();
  // Forty points of scrolling count as one: 4000 / 40 = 100.
  board->getMapNode()->setPositionX(-4000);
  generator()->addNewMap();
  generator()->addNewSceneMap();
  EXPECT_EQ(generator()->getRunDistance(), 100);
  EXPECT_FLOAT_EQ(board->getMapNode()->getPositionX(), 0);
  // The new scene put the node back at 0, so this stretch counts on its own: 1234 / 40 = 30.85
  // adds 30, the fraction is dropped, and the total is 130.
  board->getMapNode()->setPositionX(-1234);
  generator()->saveRunInfo();
  EXPECT_EQ(generator()->getRunDistance(), 130);
}
