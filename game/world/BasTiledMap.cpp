/*
 * Loads a tile map, places its node and converts between points and tiles. The node is retained on
 * loading and released when another map is loaded or this object goes. Before a successful load
 * there is no node, so the placing methods check for it first.
 */
#include "game/world/BasTiledMap.h"

#include <cmath>

#include "engine/actions/MoveTo.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TileMap.h"

BasTiledMap::BasTiledMap(stage::Node* owner) : ownerNode(owner), viewSize(stage::Director::shared().getWinSize()) {}

BasTiledMap::~BasTiledMap() { dropTmxNode(); }

void BasTiledMap::dropTmxNode() {
  if (!tmxNode) return;
  // Detached before the release, while the reference held here still keeps the node alive.
  tmxNode->removeFromParent(true);
  tmxNode->release();
  tmxNode = nullptr;
}

// Tile layers draw with linear filtering already (every stage texture does), so
// loading has no filtering step of its own. A failed load also clears what the
// previous map's objects left behind.
bool BasTiledMap::loadMap(const std::string& file) {
  mapFile = file;
  dropTmxNode();
  tmxNode = stage::TileMap::create(file);
  if (!tmxNode) {
    stage::Log::once("BasTiledMap::loadMap,error,cannot load " + file);
    tileSize = mapTiles = mapSize = stage::Size();
    // Runs with a null tmxNode here, so an implementation of parseMap must cope with that.
    parseMap();
    return false;
  }
  tmxNode->retain();
  tileSize = tmxNode->getTileSize();
  mapTiles = tmxNode->getMapSize();
  // Tile size and tile counts are ready at this point, but mapSize is not set until afterwards, so
  // parseMap must not rely on it.
  parseMap();
  mapSize = stage::Size(tileSize.width * mapTiles.width, tileSize.height * mapTiles.height);
  return true;
}

void BasTiledMap::resetToBegin(bool animated) {
  if (!tmxNode) return;
  if (!animated) {
    tmxNode->setPosition(0, 0);
    return;
  }
  // A node at x = -2500 takes 2.5 seconds; only the x distance counts.
  float seconds = std::fabs(tmxNode->getPositionX()) / 1000.0f;
  tmxNode->runAction(stage::MoveTo::create(seconds, stage::Vec2(0, 0)));
}

void BasTiledMap::updateObserverPostion(stage::Vec2 p) {
  if (!tmxNode) return;
  // View 800 wide, map 2000 wide: p.x = 1000 gives x = -600. p.x = 100 gives 300, held at 0, and
  // p.x = 1900 gives -1500, held at 800 - 2000 = -1200.
  float x = viewSize.width / 2 - p.x;
  float y = viewSize.height / 2 - p.y;
  if (x >= 0) x = 0;
  if (y >= 0) y = 0;
  if (viewSize.width > std::fabs(mapSize.width + x)) x = viewSize.width - mapSize.width;
  if (viewSize.height > std::fabs(mapSize.height + y)) y = viewSize.height - mapSize.height;
  tmxNode->setPosition(x, y);
}

stage::Vec2 BasTiledMap::convertScreenPosToMapPos(stage::Vec2 p) {
  return tmxNode ? tmxNode->convertToNodeSpace(p) : p;
}

void BasTiledMap::setMapPos(stage::Vec2 p) {
  mapPos = p;
  if (tmxNode) tmxNode->setPosition(p);
}

void BasTiledMap::addNodeIntoMap(stage::Node* node, int z) {
  if (node && tmxNode) tmxNode->addChild(node, z);
}

// Uses the position recorded by setMapPos, not where the node has since been moved.
stage::Vec2 BasTiledMap::genNextMapPos() { return stage::Vec2(mapPos.x + mapSize.width, 0); }

void BasTiledMap::getMapSize(float& width, float& height) const {
  width = tmxNode ? mapSize.width : 0;
  height = tmxNode ? mapSize.height : 0;
}

bool BasTiledMap::containPos(stage::Vec2 p) const { return tmxNode && tmxNode->boundingBox().containsPoint(p); }

void BasTiledMap::tileToPos(stage::Vec2 tile, stage::Vec2& out) const {
  // Ten rows of height 32 put row 0 at y = 320, the top edge of the map.
  out = stage::Vec2(tile.x * tileSize.width, (mapTiles.height - tile.y) * tileSize.height);
}

void BasTiledMap::posToTile(stage::Vec2 p, stage::Vec2& out) const {
  // Tile sizes are zero before a load and after a failed one, and would be divided by below.
  if (tileSize.width <= 0 || tileSize.height <= 0) {
    out = stage::Vec2();
    return;
  }
  out = stage::Vec2(p.x / tileSize.width, (tileSize.height * mapTiles.height - p.y) / tileSize.height);
}
