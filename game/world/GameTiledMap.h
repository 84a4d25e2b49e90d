#pragma once
// A run map that remembers the scene (1 to 4) it belongs to.
#include "game/world/RunTiledMap.h"

class GameTiledMap : public RunTiledMap {
 public:
  // board is the game board that owns the strip.
  GameTiledMap(int sceneId, stage::Node* board) : RunTiledMap(board), sceneId(sceneId) {}
  int getSceneId() const { return sceneId; }

 private:
  int sceneId;
};
