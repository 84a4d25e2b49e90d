#include "game/world/GameTiledBg.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kBackdropZ = -3;
constexpr int kFarZ = -2;
constexpr int kNearZ = -1;
constexpr int kSceneCount = 4;
constexpr int kBackdropCount = 6;

// A map's width in points: tile width x width in tiles.
float mapWidth(const stage::TileMap* map) { return map->getTileSize().width * map->getMapSize().width; }

}  // namespace

GameTiledBg::GameTiledBg(int sceneId, stage::Node* parent) : sceneId(sceneId), bgParent(parent) {
  int backdropNumber = sceneId <= 2 ? sceneId : static_cast<int>(lrand48() % 4) + 3;
  backdrop = addPlane(sceneFile(backdropNumber, "bg.tmx"), 0, kBackdropZ);
  addPlanePair(sceneFile(sceneId, "far.tmx"), kFarZ, farFront, farBack);
  addPlanePair(sceneFile(sceneId, "near.tmx"), kNearZ, nearFront, nearBack);
  farSpeed = 10;
  nearSpeed = 20;
  speedMultiple = 1;
}

GameTiledBg::~GameTiledBg() {
  for (Plane* plane : {&backdrop, &nearFront, &nearBack, &farFront, &farBack})
    if (*plane) (*plane)->removeFromParent(true);
}

void GameTiledBg::preloadAll() {
  std::vector<std::string> files;
  for (int n = 1; n <= kBackdropCount; ++n) files.push_back(sceneFile(n, "bg.tmx"));
  for (int n = 1; n <= kSceneCount; ++n) {
    files.push_back(sceneFile(n, "far.tmx"));
    files.push_back(sceneFile(n, "near.tmx"));
  }
  // Building a node parses the file into the map cache and its tilesets into the
  // texture cache; the node itself goes with the release pool.
  for (const std::string& file : files) stage::TileMap::create(file);
}

std::string GameTiledBg::sceneFile(int number, const char* suffix) {
  return "quenz/scene/scene" + std::to_string(number) + suffix;
}

GameTiledBg::Plane GameTiledBg::addPlane(const std::string& file, float x, int z) {
  stage::TileMap* map = stage::TileMap::create(file);
  if (!map) return {};
  map->setAnchorPoint({0, 0});
  map->setPosition(x, 0);
  if (bgParent) bgParent->addChild(map, z);
  return map;
}

void GameTiledBg::addPlanePair(const std::string& file, int z, Plane& front, Plane& back) {
  front = addPlane(file, 0, z);
  if (front) back = addPlane(file, mapWidth(front.get()), z);
}

void GameTiledBg::update(float dt) {
  scroll(farFront, farBack, farSpeed, dt);
  scroll(nearFront, nearBack, nearSpeed, dt);
}

// The back copy is placed from the front copy's x rather than moved on its own:
// two copies moved apart drift by rounding until a pixel column between them is
// left undrawn.
void GameTiledBg::scroll(Plane& front, Plane& back, float speed, float dt) {
  if (!front || !back) return;
  float d = speed * static_cast<float>(speedMultiple) * dt;
  front->setPositionX(front->getPositionX() - d);
  back->setPositionX(front->getPositionX() + mapWidth(front.get()));
  if (back->getPositionX() > 0) return;
  // Placed relative to the back copy's new x, so a long frame leaves no gap.
  front->setPosition(mapWidth(front.get()) + back->getPositionX(), front->getPositionY());
  std::swap(front, back);
}
