/*
 * Reads a run map's start point, end marker and single ground block from its object groups, then
 * tests rectangles against that block. Parsing has to come before placing the map, because it
 * overwrites the ground and would lose the shift. The start point and end marker keep their parsed
 * coordinates.
 */
#include "game/world/RunTiledMap.h"

#include <cstdlib>

#include "engine/scene/TileMap.h"

namespace {

float number(const stage::TmxObject& object, const char* key) {
  // A missing key, or text that is no number, reads as 0.
  return static_cast<float>(std::strtod(object.value(key, "0").c_str(), nullptr));
}

stage::Rect objectRect(const stage::TmxObject& object) {
  return stage::Rect(number(object, "x"), number(object, "y"), number(object, "width"), number(object, "height"));
}

// Overlap where rectangles that only touch at an edge count too.
bool meets(const stage::Rect& a, const stage::Rect& b) {
  // With overlapping x ranges, a box whose bottom is at 50 meets a ground whose top is at 50.
  return !(a.maxX() < b.minX() || b.maxX() < a.minX() || a.maxY() < b.minY() || b.maxY() < a.minY());
}

}  // namespace

void RunTiledMap::parseMap() {
  startPos = stage::Vec2();
  endRect = ground = stage::Rect();
  if (!tmxNode) return;
  if (const stage::TmxObjectGroup* start = tmxNode->getObjectGroup("start")) {
    for (const stage::TmxObject& object : start->objects) {
      stage::Rect box = objectRect(object);
      startPos = stage::Vec2(box.midX(), box.midY());
    }
  }
  if (const stage::TmxObjectGroup* end = tmxNode->getObjectGroup("endpos")) {
    for (const stage::TmxObject& object : end->objects) endRect = objectRect(object);
  }
  const stage::TmxObjectGroup* grounds = tmxNode->getObjectGroup("ground");
  if (grounds && !grounds->objects.empty()) ground = objectRect(grounds->objects.front());
}

void RunTiledMap::setMapPos(stage::Vec2 p) {
  BasTiledMap::setMapPos(p);
  ground.origin += p;
}

// A map without a ground block (an empty rectangle) has nothing to stand on.
bool RunTiledMap::isCollGround(const stage::Rect& rect, const stage::Rect*& out) {
  if (ground.size.width <= 0 || ground.size.height <= 0 || !meets(ground, rect)) return false;
  // Points into this map, so it is valid only while the map lives, and it follows later shifts.
  out = &ground;
  return true;
}
