#pragma once
// The three background planes of a scene behind the strip of run maps: a still
// backdrop (z-order -3), a far plane (-2) and a near plane (-1), each a TMX map
// in the parent node (the board's map root, where the strip sits at z-order 0).
// The far and near planes scroll left on their own at fixed speeds, whatever the
// camera does; each is two copies of one map laid end to end, and when the back
// copy reaches x = 0 the front copy moves behind it and they swap roles.
// A plain object owned by the game board; its nodes leave the parent with it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/TileMap.h"

class GameTiledBg {
 public:
  // Builds scene sceneId's planes in parent. Scenes 1 and 2 show their own
  // backdrop, later scenes one of backdrops 3 to 6 (one lrand48() draw).
  GameTiledBg(int sceneId, stage::Node* parent);
  ~GameTiledBg();
  GameTiledBg(const GameTiledBg&) = delete;
  GameTiledBg& operator=(const GameTiledBg&) = delete;

  // Parses every scene's background files and loads their textures once, so
  // that building a later scene's planes reads nothing from disk.
  static void preloadAll();

  // Scrolls the far plane, then the near plane, by speed x multiple x dt.
  void update(float dt);
  void setFarSpeed(float speed) { farSpeed = speed; }
  void setNearSpeed(float speed) { nearSpeed = speed; }
  // 40 during the eat-gold dash, 1 otherwise.
  void setSpeedMultiple(int n) { speedMultiple = n; }

  int getSceneId() const { return sceneId; }
  stage::TileMap* getBackdrop() const { return backdrop.get(); }
  stage::TileMap* getFarFront() const { return farFront.get(); }
  stage::TileMap* getFarBack() const { return farBack.get(); }
  stage::TileMap* getNearFront() const { return nearFront.get(); }
  stage::TileMap* getNearBack() const { return nearBack.get(); }

 private:
  using Plane = stage::Ref<stage::TileMap>;

  // "quenz/scene/scene" + number + suffix.
  static std::string sceneFile(int number, const char* suffix);
  // The map of file at (x, 0), anchored at its lower-left corner, in bgParent at z; null when it fails to load.
  Plane addPlane(const std::string& file, float x, int z);
  // Two copies of file end to end at z.
  void addPlanePair(const std::string& file, int z, Plane& front, Plane& back);
  void scroll(Plane& front, Plane& back, float speed, float dt);

  int sceneId;
  stage::Node* bgParent;
  Plane backdrop;
  Plane nearFront, nearBack;
  Plane farFront, farBack;
  float farSpeed = 10;
  float nearSpeed = 20;
  int speedMultiple = 1;
};
