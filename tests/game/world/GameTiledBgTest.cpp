// The parallax planes of a scene: which files, where, and how they scroll.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/world/GameTiledBg.h"
#include "tests/game/shell/BoardFixture.h"

namespace {

using GameTiledBgTest = BoardFixture;
constexpr float kPlaneWidth = 2048;

std::string imageOf(stage::TileMap* map) { return map->model().tilesets.at(0).imageSource; }

}  // namespace

TEST_F(GameTiledBgTest, PlanesSitBehindTheStripEndToEnd) {
  GameTiledBg bg(2, scene_);
  EXPECT_EQ(imageOf(bg.getBackdrop()), "scene2bgtiles.png");
  EXPECT_EQ(imageOf(bg.getFarFront()), "scene2fartiles.png");
  EXPECT_EQ(imageOf(bg.getNearBack()), "scene2neartiles.png");
  EXPECT_EQ(bg.getBackdrop()->getZOrder(), -3);
  EXPECT_EQ(bg.getFarFront()->getZOrder(), -2);
  EXPECT_EQ(bg.getNearFront()->getZOrder(), -1);
  EXPECT_FLOAT_EQ(bg.getFarBack()->getPositionX(), kPlaneWidth);
  EXPECT_FLOAT_EQ(bg.getNearBack()->getPositionX(), kPlaneWidth);
}

TEST_F(GameTiledBgTest, LaterScenesDrawTheirBackdropAmongThreeToSix) {
  std::set<std::string> seen;
  srand48(7);
  for (int i = 0; i < 40; ++i) {
    GameTiledBg bg(3 + i % 2, scene_);
    seen.insert(imageOf(bg.getBackdrop()));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"scene3bgtiles.png", "scene4bgtiles.png", "scene5bgtiles.png",
                                          "scene6bgtiles.png"}));
  GameTiledBg first(1, scene_);
  EXPECT_EQ(imageOf(first.getBackdrop()), "scene1bgtiles.png");
}

TEST_F(GameTiledBgTest, PlanesScrollAtTheirOwnSpeedWhateverTheCamera) {
  GameBoard* board = startRun();
  GameTiledBg* bg = board->getTiledBg();
  float farX = bg->getFarFront()->getPositionX();
  float nearX = bg->getNearFront()->getPositionX();
  steps(120);
  EXPECT_NEAR(bg->getFarFront()->getPositionX(), farX - 20, 1e-3f);
  EXPECT_NEAR(bg->getNearFront()->getPositionX(), nearX - 40, 1e-3f);
  // A paused camera (no board step) leaves the planes where they are.
  board->pauseGame(true);
  steps(60);
  EXPECT_NEAR(bg->getFarFront()->getPositionX(), farX - 20, 1e-3f);
  EXPECT_FLOAT_EQ(bg->getBackdrop()->getPositionX(), 0);
  // The eat-gold dash: 40 times faster.
  board->resumeGame();
  board->startQuickMove();
  steps(60);
  EXPECT_NEAR(bg->getFarFront()->getPositionX(), farX - 20 - 400, 1e-2f);
  EXPECT_NEAR(bg->getNearFront()->getPositionX(), nearX - 40 - 800, 1e-2f);
  board->endQuickMove();
  steps(60);
  EXPECT_NEAR(bg->getFarFront()->getPositionX(), farX - 20 - 400 - 10, 1e-2f);
}

TEST_F(GameTiledBgTest, ALongFrameSwapsTheCopiesWithoutAGap) {
  GameTiledBg bg(1, scene_);
  bg.setSpeedMultiple(40);
  stage::TileMap* front = bg.getFarFront();
  stage::TileMap* back = bg.getFarBack();
  bg.update(5.2f);  // 2080 points: the back copy passes 0
  EXPECT_EQ(bg.getFarFront(), back);
  EXPECT_EQ(bg.getFarBack(), front);
  EXPECT_NEAR(back->getPositionX(), -32, 1e-3f);
  EXPECT_NEAR(front->getPositionX(), -32 + kPlaneWidth, 1e-3f);
  // A short frame swaps nothing: the back copy is far right of 0 again.
  bg.update(1.0f / 60);
  EXPECT_EQ(bg.getFarFront(), back);
}

// Copies moved apart on their own drift by rounding until a pixel column of
// sky shows between them; over a long fast scroll they meet exactly every frame.
TEST_F(GameTiledBgTest, CopiesMeetExactlyThroughALongFastScroll) {
  GameTiledBg bg(1, scene_);
  bg.setSpeedMultiple(40);
  for (int frame = 0; frame < 1200; ++frame) {
    bg.update(1.0f / 60);
    ASSERT_EQ(bg.getFarBack()->getPositionX(), bg.getFarFront()->getPositionX() + kPlaneWidth) << frame;
    ASSERT_EQ(bg.getNearBack()->getPositionX(), bg.getNearFront()->getPositionX() + kPlaneWidth) << frame;
  }
}

TEST_F(GameTiledBgTest, DestroyingTheBackgroundTakesItsPlanesAway) {
  size_t before = scene_->getChildrenCount();
  {
    GameTiledBg bg(4, scene_);
    EXPECT_EQ(scene_->getChildrenCount(), before + 5);
  }
  EXPECT_EQ(scene_->getChildrenCount(), before);
}
