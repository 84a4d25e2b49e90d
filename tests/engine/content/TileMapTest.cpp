/*
 * Checks how TileMap turns a parsed TMX record into layer nodes and how those nodes queue and draw
 * their tiles. Several tests create a map, visit it through drawn() and read the queue: four
 * vertices for a tile, texture coordinates by uvs(), positions and alpha from the vertices. Others
 * render the queue and sample pixels. Maps come from files by way of TileMap::create(), or from a
 * text through TmxParser and createWithMap().
 */
#include <gtest/gtest.h>

#include "engine/content/Files.h"
#include "engine/content/Textures.h"
#include "engine/content/TmxCache.h"
#include "engine/content/TmxParser.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/TileMap.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;

namespace {

class TileMapTest : public contenttest::ContentFixture {
 protected:
  // What node queues for a frame of the window.
  RenderQueue drawn(Node* node) {
    RenderQueue queue;
    // Layers skip tiles outside the view, so the queue must know the window before the visit.
    queue.setView({{0, 0}, Renderer::current()->getDesignSize()});
    node->visit(queue, Affine::identity(), true);
    return queue;
  }
};

// The corners of the quad at index, in queue order (lower-left, lower-right, upper-left, upper-right).
std::vector<std::pair<float, float>> uvs(const RenderQueue& queue, size_t quad) {
  std::vector<std::pair<float, float>> result;
  // Each quad owns four vertices in a row: quad 2 reads vertices 8 to 11. The quad must exist,
  // since the index is not checked here.
  for (size_t i = 0; i < 4; ++i) result.emplace_back(queue.vertices()[quad * 4 + i].u, queue.vertices()[quad * 4 + i].v);
  return result;
}

}  // namespace

TEST_F(TileMapTest, BuildsOneLayerNodePerTileLayerWithTheMapsSizes) {
  TileMap* map = TileMap::create("maps/layer-zlib.tmx");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->getContentSize(), Size(128, 96));
  EXPECT_EQ(map->getMapSize(), Size(4, 3));
  EXPECT_EQ(map->getTileSize(), Size(32, 32));
  EXPECT_EQ(map->getProperty("scene"), "1");
  TileMapLayer* layer = map->getLayer("ground");
  ASSERT_TRUE(layer);
  EXPECT_EQ(map->getLayers().size(), 1u);
  // The map has 4 x 3 = 12 cells and one is empty.
  EXPECT_EQ(layer->getTileCount(), 11u);
  EXPECT_EQ(layer->getOpacity(), 128);
  EXPECT_EQ(layer->getTileGIDAt(3, 0), 2u);
  // getTileGIDAt() leaves the flip flags out; this one keeps them, here the top bit for a
  // horizontal flip.
  EXPECT_EQ(layer->getTileGIDAndFlagsAt(3, 0), 0x80000002u);
  EXPECT_EQ(layer->getProperty("solid"), "true");
  ASSERT_TRUE(layer->getTexture());
  EXPECT_EQ(layer->getTexture()->getPixelsWide(), 64);
  ASSERT_TRUE(map->getObjectGroup("ground"));
  EXPECT_EQ(map->getObjectGroup("ground")->objects.at(0).value("y"), "0");
  EXPECT_EQ(map->getObjectGroup("nothing"), nullptr);
}

TEST_F(TileMapTest, ALayerIsOneBatchAndFlipFlagsTurnTheTextureCoordinates) {
  TileMap* map = TileMap::create("maps/layer-csv.tmx");
  ASSERT_TRUE(map);
  RenderQueue queue = drawn(map);
  ASSERT_EQ(queue.batches().size(), 1u);
  // Cell (2,0) is empty and queues nothing, so quad numbers run one behind cell numbers after it:
  // cell (3,0) is quad 2, and cell (3,1), the eighth cell, is quad 6.
  EXPECT_EQ(queue.vertexCount(), 11u * 4);
  // Quads follow the rows from the top: (0,0) gid 1, (1,0) gid 2, (3,0) gid 2 flipped horizontally.
  using UV = std::vector<std::pair<float, float>>;
  // The image holds 2 x 2 tiles, so one tile spans 0.5 each way, and v grows downwards: the lower
  // edge of tile 0 is v 0.5.
  EXPECT_EQ(uvs(queue, 0), (UV{{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}}));
  // Tile 1 covers u 0.5 to 1; the flip swaps the ends, so the left corners get u 1.
  EXPECT_EQ(uvs(queue, 2), (UV{{1, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0.5f, 0}}));
  // (0,1) gid 3 flipped vertically: tile 3 is the lower-left quarter.
  EXPECT_EQ(uvs(queue, 3), (UV{{0, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0.5f, 1}}));
  // (3,1) gid 1 flipped diagonally: the lower-left corner shows the tile's top-right texel.
  EXPECT_EQ(uvs(queue, 6), (UV{{0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0.5f}}));
  // Cell (0,0) is the top-left cell: x 0..32, y 64..96 with the map at the origin.
  const RenderQueue::Vertex& first = queue.vertices()[0];
  EXPECT_EQ(std::make_pair(first.x, first.y), std::make_pair(0.0f, 64.0f));
  EXPECT_EQ(first.color.a, 128);
}

TEST_F(TileMapTest, DrawsTheTilesWhereTheMapSays) {
  TileMap* map = TileMap::create("maps/external.tmx");
  ASSERT_TRUE(map);
  map->getLayer("ground")->setOpacity(255);
  RenderQueue queue = drawn(map);
  renderer_->clear(Color::black());
  renderer_->render(queue);
  Image pixels = renderer_->readPixels();
  auto near = [](Color c, Color e) { return std::abs(c.r - e.r) < 4 && std::abs(c.g - e.g) < 4 && std::abs(c.b - e.b) < 4; };
  // Samples are cell centres, with pixel rows counted from the top: (16, 80) is the middle of cell
  // (0,2).
  EXPECT_TRUE(near(pixels.at(16, 16), Color(255, 0, 0)));       // gid 1
  EXPECT_TRUE(near(pixels.at(48, 16), Color(0, 255, 0)));       // gid 2
  EXPECT_TRUE(near(pixels.at(80, 16), Color(0, 0, 0)));         // empty cell
  EXPECT_TRUE(near(pixels.at(16, 80), Color(255, 255, 255)));   // gid 4 in the bottom row
}

TEST_F(TileMapTest, TilesOutsideTheWindowAreSkipped) {
  TileMap* map = TileMap::create("maps/layer-csv.tmx");
  ASSERT_TRUE(map);
  map->setPosition(-100, 0);
  // Moved 100 left, column 2 spans -36 to -4 and column 3 spans -4 to 28; column 3 holds a tile in
  // each of the three rows.
  EXPECT_EQ(drawn(map).vertexCount(), 3u * 4);  // only column 3 reaches into the window
  map->setPosition(0, 200);
  EXPECT_EQ(drawn(map).vertexCount(), 0u);
}

TEST_F(TileMapTest, MapsOfOneFileShareTheParsedRecord) {
  TileMap* first = TileMap::create("maps/layer-gzip.tmx");
  TileMap* second = TileMap::create(contenttest::fixtures() + "maps/layer-gzip.tmx");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(&first->model(), &second->model());
}

TEST_F(TileMapTest, DamagedOrMissingFilesGiveNoMapAndOneLogLine) {
  for (const char* path : {"maps/damaged-truncated.tmx", "maps/none.tmx"})
    contenttest::expectRefused([&] { return TileMap::create(path); }, path, ",error,");
}

TEST_F(TileMapTest, ContentScaleTwoGivesPointSizes) {
  Files::shared().setContentScale(2);
  TileMap* map = TileMap::create("maps/layer-base64.tmx");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->getContentSize(), Size(64, 48));
  RenderQueue queue = drawn(map);
  const RenderQueue::Vertex* v = queue.vertices();
  // 32 pixels at scale 2 give a 16 point quad, while the texture coordinates below stay as at
  // scale 1.
  EXPECT_EQ(v[1].x - v[0].x, 16);
  EXPECT_EQ(v[2].y - v[0].y, 16);
  EXPECT_EQ(uvs(queue, 0)[3], std::make_pair(0.5f, 0.0f));
}

TEST_F(TileMapTest, AnimatedTilesStepThroughTheirFramesInStep) {
  TileMap* map = TileMap::create("maps/features.tmx");
  ASSERT_TRUE(map);
  TileMapLayer* layer = map->getLayer("inner-tiles");
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->getAnimatedTileCount(), 1u);
  // The animated tile (gid 1) is the first quad: tile 0 for 100 ms, then tile 1 for 200 ms.
  auto firstU = [&] { return uvs(drawn(layer), 0)[0].first; };
  EXPECT_EQ(firstU(), 0);
  layer->update(0.15f);
  EXPECT_EQ(firstU(), 0.5f);
  // 250 ms in all, still inside the second frame, which lasts from 100 to 300 ms.
  layer->update(0.1f);
  EXPECT_EQ(firstU(), 0.5f);
  layer->update(0.1f);  // 350 ms: the loop has started again
  EXPECT_EQ(firstU(), 0);
}

TEST_F(TileMapTest, KeyColourTintCollectionsAndImageLayersDrawAsTiledDraws) {
  // Gids 1 to 4 are the quarters of tiles.png in reading order, gid 5 is tile 0 of the collection,
  // cut from x 32 of quad.png. Layer b has its one tile at index 8, cell (0,2).
  const char* text =
      "<map width='4' height='3' tilewidth='32' tileheight='32'>"
      "<tileset firstgid='1' name='k' tilewidth='32' tileheight='32'><image source='tiles.png' trans='0000ff'/></tileset>"
      "<tileset firstgid='5' name='p' tilewidth='32' tileheight='32'>"
      "<tile id='0' x='32' y='0' width='32' height='32'><image source='../images/quad.png'/></tile></tileset>"
      "<layer name='a' width='4' height='3'><data encoding='csv'>3,1,5,0,0,0,0,0,0,0,0,0</data></layer>"
      "<layer name='b' width='4' height='3' tintcolor='#ff0000'><data encoding='csv'>0,0,0,0,0,0,0,0,4,0,0,0</data></layer>"
      "<imagelayer name='i' offsetx='96' offsety='64'><image source='tiles.png'/></imagelayer></map>";
  // The second argument is the folder that tiles.png and ../images/quad.png are resolved against.
  TileMap* map = TileMap::createWithMap(TmxParser::parse(text, contenttest::fixtures() + "maps/"));
  ASSERT_TRUE(map);
  ASSERT_TRUE(map->getImageLayer("i"));
  renderer_->clear(Color::black());
  renderer_->render(drawn(map));
  Image pixels = renderer_->readPixels();
  auto near = [](Color c, Color e) { return std::abs(c.r - e.r) < 4 && std::abs(c.g - e.g) < 4 && std::abs(c.b - e.b) < 4; };
  EXPECT_TRUE(near(pixels.at(16, 16), Color(0, 0, 0)));      // blue is the key colour
  EXPECT_TRUE(near(pixels.at(48, 16), Color(255, 0, 0)));
  EXPECT_TRUE(near(pixels.at(80, 16), Color(0, 255, 0)));    // the tile's part of its own image
  EXPECT_TRUE(near(pixels.at(16, 80), Color(255, 0, 0)));    // white, tinted red
  EXPECT_TRUE(near(pixels.at(100, 70), Color(255, 0, 0)));   // the image layer's top-left corner
  // Above the image layer, whose top is at 64, and in a cell without a tile.
  EXPECT_TRUE(near(pixels.at(100, 40), Color(0, 0, 0)));
}
