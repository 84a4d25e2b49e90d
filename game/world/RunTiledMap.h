#pragma once
// A map of the run: the hero's start point ("start"), the end marker
// ("endpos") and the map's one ground block ("ground"), read from its object
// groups. The ground is kept in strip coordinates and is the only solid
// geometry: walls and ceilings never collide.
#include "game/world/BasTiledMap.h"

class RunTiledMap : public BasTiledMap {
 public:
  explicit RunTiledMap(stage::Node* ownerNode) : BasTiledMap(ownerNode) {}

  void updateMap(float dt) override {}
  void resetMap() override {}
  // start = centre of the last "start" object, endRect = the last "endpos"
  // object, ground = the first "ground" object; a missing group leaves its value empty.
  void parseMap() override;
  bool coolWithFixedRect(const stage::Rect& rect, const stage::Rect*& out) override { return false; }
  bool collWithEnd(const stage::Rect& rect) override { return false; }
  stage::Vec2 getStartPos() override { return startPos; }
  int getMapType() override { return 0; }
  // Moves the map and shifts the ground by p: call it once, right after loading.
  void setMapPos(stage::Vec2 p) override;
  stage::Rect getFirstGround() override { return ground; }
  // True when rect meets the ground (touching edges count); out then points at
  // it. An empty ground never collides.
  bool isCollGround(const stage::Rect& rect, const stage::Rect*& out) override;
  const stage::Rect& getEndRect() const { return endRect; }

 protected:
  stage::Vec2 startPos;
  stage::Rect endRect;
  stage::Rect ground;
};
