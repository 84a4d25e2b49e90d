#pragma once
// One piece of the run's strip of maps: loads one TMX tile map (through the
// engine's parsed-map cache), keeps its sizes and its place in the strip, and
// answers collision queries. A plain object owned by the map generator; it owns
// the tile-map node, which it takes off its parent with clean-up when it goes,
// so everything added into the map goes with it.
//   1. Loading and sizes   loadMap, getTiledMap, getMapSize, containPos
//   2. Placing             setMapPos, getMapPos, genNextMapPos, resetToBegin, updateObserverPostion
//   3. Collisions          isCollGround and the wall, ceiling and element queries (none here)
//   4. Tiles               tileToPos, posToTile (tile rows count down from the top)
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace stage {
class Node;
class SpriteBatch;
class TileMap;
}  // namespace stage

class BasTiledMap {
 public:
  // Records the window size as the view; ownerNode (the game board) is not used for drawing.
  explicit BasTiledMap(stage::Node* ownerNode);
  virtual ~BasTiledMap();
  BasTiledMap(const BasTiledMap&) = delete;
  BasTiledMap& operator=(const BasTiledMap&) = delete;

  // ---- 1. Loading and sizes
  // Replaces the map by the one in file (a path under the asset root), reads its
  // objects and sizes; false (one log line) when it cannot be loaded.
  virtual bool loadMap(const std::string& file);
  virtual void updateMap(float dt) = 0;
  virtual void resetMap() = 0;
  // Reads the objects the game needs from the map's object groups.
  virtual void parseMap() = 0;
  virtual bool coolWithFixedRect(const stage::Rect& rect, const stage::Rect*& out) = 0;
  virtual bool collWithEnd(const stage::Rect& rect) = 0;
  virtual stage::Vec2 getStartPos() = 0;
  virtual int getMapType() = 0;
  virtual void startGame() {}
  virtual void endGame() {}

  // ---- 2. Placing
  // Moves the map node back to (0, 0), at once or at 1000 points per second.
  virtual void resetToBegin(bool animated);
  // Places the map node so that p is in the middle of the view, kept inside the map.
  virtual void updateObserverPostion(stage::Vec2 p);
  // A screen point in map-node space.
  virtual stage::Vec2 convertScreenPosToMapPos(stage::Vec2 p);
  virtual void setMapPos(stage::Vec2 p);
  virtual stage::Vec2 getMapPos() { return mapPos; }
  virtual void setMoveCollAdjustTime(float t) {}
  // Adds node under the map node at z-order z; nothing when either is missing.
  virtual void addNodeIntoMap(stage::Node* node, int z);
  virtual void loadMapFinished() {}
  // Where the next map of the strip starts: right of this one, at y = 0.
  virtual stage::Vec2 genNextMapPos();

  // ---- 3. Collisions (out points at the rectangle hit; unchanged on a miss)
  virtual stage::Rect getFirstGround() { return stage::Rect(); }
  virtual bool isCollGround(const stage::Rect& rect, const stage::Rect*& out) { return false; }
  virtual bool isCollCeil(const stage::Rect& rect, const stage::Rect*& out) { return false; }
  virtual bool isCollRightWall(const stage::Rect& rect, const stage::Rect*& out) { return false; }
  virtual bool isCollLeftWall(const stage::Rect& rect, const stage::Rect*& out) { return false; }
  virtual bool isCollStaticMapElem(const stage::Rect& rect, const stage::Rect*& out) { return false; }
  virtual bool isCollDynamicMapElem(const stage::Rect& rect, const stage::Rect*& out) { return false; }
  virtual void setMapElemBatch(stage::SpriteBatch* batch) {}
  virtual void setMapNpcBatch(stage::SpriteBatch* batch) {}
  // The map's per-frame step.
  virtual void update(float dt) {}

  stage::TileMap* getTiledMap() const { return tmxNode; }
  stage::Size getMapSize() const { return mapSize; }
  // Width and height in points; (0, 0) when no map is loaded.
  void getMapSize(float& width, float& height) const;
  const std::string& getMapFile() const { return mapFile; }
  // Whether p lies in the map node's bounding box (false before loading).
  bool containPos(stage::Vec2 p) const;

  // ---- 4. Tiles
  void tileToPos(stage::Vec2 tile, stage::Vec2& out) const;
  void posToTile(stage::Vec2 p, stage::Vec2& out) const;

 protected:
  stage::Node* ownerNode;
  std::string mapFile;
  stage::TileMap* tmxNode = nullptr;
  stage::Size tileSize;
  stage::Size mapTiles;
  stage::Size mapSize;
  stage::Size viewSize;
  stage::Vec2 mapPos;

 private:
  void dropTmxNode();
};
