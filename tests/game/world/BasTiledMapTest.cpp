/*
 * Loads small tile maps through GameTiledMap and RunTiledMap and compares what they answer with
 * worked numbers: sizes, start point, end box, ground, collision, tile conversion and placement.
 * The fixture sets up a renderer, window size, asset root and content scale before a test loads
 * its map, and gathers log lines so that a failed load can be known by its message. Map answers
 * are in strip coordinates, with y counting up, so moving the map also shifts its ground.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TileMap.h"
#include "game/world/GameTiledMap.h"

namespace {

// The world fixtures at content scale 1 (or the generated assets at 2) and a window of 1280 x 720.
class TiledMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No test here draws or reads pixels, so 64 x 64 will do; the view size the centring works
    // with is the director's window size set next.
    renderer_ = stage::Renderer::createSoftware(64, 64);
    stage::Director::shared().setWinSize({1280, 720});
    useFixtures();
    sink_ = stage::Log::addSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  // The sink writes into lines_ through this, so it has to go before the fixture does.
  void TearDown() override { stage::Log::removeSink(sink_); }
  // Root and content scale are switched as a pair, since the sizes expected below hold for
  // fixtures read at 1 and generated assets read at 2.
  void useFixtures() {
    stage::Files::shared().setAssetRoot(QUENZ_TEST_FIXTURES "/game/world");
    stage::Files::shared().setContentScale(1);
  }
  // Has to come before loadMap, because SetUp has already chosen the fixtures.
  void useAssets() {
    stage::Files::shared().setAssetRoot(QUENZ_TEST_ASSETS);
    stage::Files::shared().setContentScale(2);
  }

  std::unique_ptr<stage::Renderer> renderer_;
  std::vector<std::string> lines_;
  int sink_ = 0;
};

}  // namespace

TEST_F(TiledMapTest, ReadsSizesLastStartLastEndAndOnlyTheFirstGround) {
  GameTiledMap map(2, nullptr);
  ASSERT_TRUE(map.loadMap("twogrounds.tmx"));
  EXPECT_EQ(map.getSceneId(), 2);
  EXPECT_EQ(map.getMapFile(), "twogrounds.tmx");
  // 10 x 5 tiles of 32 make 320 x 160, and the overload with two references has to agree.
  EXPECT_EQ(map.getMapSize(), stage::Size(320, 160));
  float w = 0, h = 0;
  map.getMapSize(w, h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 160);
  // Object y counts up from the map's bottom to the object's lower edge.
  EXPECT_EQ(map.getStartPos(), stage::Vec2(50, 90));
  // The end box's lower edge at y 40 is the top of the ground box (0 + 40), so it stands on the
  // ground.
  EXPECT_EQ(map.getEndRect(), stage::Rect(280, 40, 20, 80));
  EXPECT_EQ(map.getFirstGround(), stage::Rect(0, 0, 320, 40));
  EXPECT_EQ(map.getMapType(), 0);
}

TEST_F(TiledMapTest, MissingGroupsLeaveEmptyValuesAndAMissingFileLoadsNothing) {
  RunTiledMap map(nullptr);
  ASSERT_TRUE(map.loadMap("nogroups.tmx"));
  EXPECT_EQ(map.getStartPos(), stage::Vec2());
  EXPECT_EQ(map.getFirstGround(), stage::Rect());
  EXPECT_EQ(map.getMapSize(), stage::Size(128, 64));

  // Loading over a map that is already there drops the old one even when the new file fails: node
  // and size are both gone afterwards.
  EXPECT_FALSE(map.loadMap("nosuchmap.tmx"));
  EXPECT_EQ(map.getTiledMap(), nullptr);
  // Starting at -1 shows that the call really writes 0 and does not just leave the arguments
  // alone.
  float w = -1, h = -1;
  map.getMapSize(w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_NE(std::find(lines_.begin(), lines_.end(), "BasTiledMap::loadMap,error,cannot load nosuchmap.tmx"),
            lines_.end());
  const stage::Rect* out = nullptr;
  EXPECT_FALSE(map.isCollGround({0, 0, 1000, 1000}, out));
  // No expectation follows these two calls; getting past them without a map is the check.
  map.setMapPos({10, 0});
  map.addNodeIntoMap(stage::Node::create(), 1);  // nothing to add it to
}

TEST_F(TiledMapTest, GeneratedRunMapPlacedAt1920ShiftsItsGroundAndNamesTheNextPlace) {
  useAssets();
  auto* board = stage::Node::create();
  GameTiledMap map(1, board);
  ASSERT_TRUE(map.loadMap("quenz/map/map1.tmx"));
  EXPECT_EQ(map.getMapSize(), stage::Size(1920, 640));
  // A copy taken while the map is still at x 0, to compare with the shifted ground below.
  stage::Rect ground = map.getFirstGround();
  // The start box's centre sits on the ground's top, where the hero's feet go.
  EXPECT_FLOAT_EQ(map.getStartPos().y, ground.maxY());
  map.setMapPos({1920, 0});
  EXPECT_EQ(map.getMapPos(), stage::Vec2(1920, 0));
  EXPECT_EQ(map.getTiledMap()->getPosition(), stage::Vec2(1920, 0));
  EXPECT_EQ(map.getFirstGround(), stage::Rect(ground.origin + stage::Vec2(1920, 0), ground.size));
  // The next place is this map's x plus its width: 1920 + 1920 = 3840. The map now covers x from
  // 1920 to 3840, so 2000 lies in it and 100 does not.
  EXPECT_EQ(map.genNextMapPos(), stage::Vec2(3840, 0));
  EXPECT_TRUE(map.containPos({2000, 100}));
  EXPECT_FALSE(map.containPos({100, 100}));
}

TEST_F(TiledMapTest, GroundTestCountsTouchingEdgesAndWallsNeverCollide) {
  RunTiledMap map(nullptr);
  ASSERT_TRUE(map.loadMap("twogrounds.tmx"));  // ground (0, 0, 320, 40)
  struct Case {
    stage::Rect rect;
    bool hit;
  } cases[] = {
      {{100, 40, 30, 50}, true},     // stands on the top edge
      {{100, 40.01f, 30, 50}, false},  // just above it
      {{100, 20, 30, 50}, true},     // sunk into it
      {{320, 10, 30, 50}, true},     // touches the right edge
      {{321, 10, 30, 50}, false},    // right of the map's ground
      {{100, -80, 30, 50}, false},   // below it
  };
  for (const Case& c : cases) {
    // A hit has to point out at the ground, while a miss has to leave it as it was. With the rect
    // at y 40.01 out still points at the sentinel.
    stage::Rect sentinel(1, 2, 3, 4);
    const stage::Rect* out = &sentinel;
    EXPECT_EQ(map.isCollGround(c.rect, out), c.hit) << c.rect.origin.x << "," << c.rect.origin.y;
    EXPECT_EQ(out == &sentinel, !c.hit);
    if (c.hit) {
      EXPECT_EQ(*out, stage::Rect(0, 0, 320, 40));
    }
    // Asked for rects that overlap the ground as well, so a hit on the ground never counts as a
    // wall, ceiling or map element.
    EXPECT_FALSE(map.isCollCeil(c.rect, out));
    EXPECT_FALSE(map.isCollLeftWall(c.rect, out));
    EXPECT_FALSE(map.isCollRightWall(c.rect, out));
    EXPECT_FALSE(map.isCollStaticMapElem(c.rect, out));
    EXPECT_FALSE(map.isCollDynamicMapElem(c.rect, out));
    EXPECT_FALSE(map.coolWithFixedRect(c.rect, out));
  }
}

TEST_F(TiledMapTest, TileRowsCountDownPointsCountUp) {
  RunTiledMap map(nullptr);
  ASSERT_TRUE(map.loadMap("twogrounds.tmx"));  // 10 x 5 tiles of 32
  stage::Vec2 out;
  // The y of a tile is its upper edge: 160 - 0 * 32 = 160 for row 0, and 160 - 5 * 32 = 0 for row
  // 5, one past the last row.
  map.tileToPos({2, 0}, out);
  EXPECT_EQ(out, stage::Vec2(64, 160));
  map.tileToPos({2, 5}, out);
  EXPECT_EQ(out, stage::Vec2(64, 0));
  map.posToTile({64, 160}, out);
  EXPECT_EQ(out, stage::Vec2(2, 0));
  // Fractions are kept: 80 / 32 = 2.5 and (160 - 16) / 32 = 4.5. A caller that wants a whole tile
  // has to round.
  map.posToTile({80, 16}, out);
  EXPECT_EQ(out, stage::Vec2(2.5f, 4.5f));
}

TEST_F(TiledMapTest, ObserverCentringKeepsTheViewInsideTheMap) {
  useAssets();
  RunTiledMap map(nullptr);  // 1920 x 640 in a 1280 x 720 view
  ASSERT_TRUE(map.loadMap("quenz/map/map2.tmx"));
  // x is half the view less the observer, held between 1280 - 1920 = -640 and 0: 640 - 100 = 540
  // becomes 0, 640 - 1000 = -360 stays, 640 - 1900 = -1260 becomes -640. y is 720 - 640 = 80 for
  // both observer heights, as the map is lower than the view.
  struct Case {
    stage::Vec2 observer, mapNode;
  } cases[] = {
      {{100, 100}, {0, 80}},        // left edge: no scrolling right of the start
      {{1000, 300}, {-360, 80}},  // in the middle
      {{1900, 300}, {-640, 80}},   // right end stays on the screen's right edge
  };
  for (const Case& c : cases) {
    map.updateObserverPostion(c.observer);
    EXPECT_EQ(map.getTiledMap()->getPosition(), c.mapNode) << c.observer.x;
  }
  map.resetToBegin(false);
  EXPECT_EQ(map.getTiledMap()->getPosition(), stage::Vec2());
}

TEST_F(TiledMapTest, DestroyingTheMapTakesItsNodeAndWhatWasAddedIntoIt) {
  auto* strip = stage::Node::create();
  // The test's own references keep strip and coin alive through the drain, so both can still be
  // asked afterwards.
  strip->retain();
  auto* map = new GameTiledMap(1, nullptr);
  ASSERT_TRUE(map->loadMap("twogrounds.tmx"));
  strip->addChild(map->getTiledMap());
  auto* coin = stage::Node::create();
  coin->retain();
  map->addNodeIntoMap(coin, 3);
  EXPECT_EQ(coin->getParent(), map->getTiledMap());
  EXPECT_EQ(coin->getZOrder(), 3);
  delete map;
  // Lets go of nodes that wait in the pool, as a tile map still waiting there could remain the
  // coin's parent.
  stage::ReleasePool::drain();
  EXPECT_EQ(strip->getChildrenCount(), 0u);
  EXPECT_EQ(coin->getParent(), nullptr);
  coin->release();
  strip->release();
}
