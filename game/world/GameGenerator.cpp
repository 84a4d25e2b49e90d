/*
 * Builds a run out of scenes, each a chain of maps. addNewSceneMap sets the chances, adds the
 * distance of the scene being left, clears its maps and puts up a first map and backdrop.
 * addNewMap then chains one map per call and stocks it with gold, npcs and props until the scene
 * is full. Chances depend on the scenes entered, the kinds of npc on the maps run. A board has to
 * be given through getInstance before either can work.
 */
#include "game/world/GameGenerator.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/TileMap.h"
#include "game/actors/MapNpcMgr.h"
#include "game/progress/PropsMgr.h"
#include "game/shell/GameBoard.h"
#include "game/world/GameTiledBg.h"
#include "game/world/GameTiledMap.h"
#include "game/world/RunSpriteRole.h"

namespace {

constexpr float kDistanceUnit = 40;
constexpr int kDropFrom = 0;
constexpr int kDropTo = 1920;
constexpr int kSceneIds = 4;

// The chances of a scene, by the number of scenes entered before it.
struct SceneChances {
  int fromSceneCount;
  int skill, drop, boss, roll;
  int normalNpcsAtLeast;
};
// Ordered from the highest threshold down, because the first row that fits is taken: a sceneCount
// of 3 uses the row starting at 2. The row starting at 0 catches the rest.
constexpr SceneChances kChances[] = {
    {10, 8, 8, 20, 80, 6},
    {5, 8, 8, 10, 50, 5},
    {2, 5, 5, 2, 30, 4},
    {0, 3, 3, 1, 20, 2},
};

// What a chained map gets, by the number of maps run so far; a drop type of 0
// is one of 1 to 3 at random, a boss kind count of 0 means no boss.
struct MapStage {
  int lastMap;
  int normalKind, attackKind, rollKinds;
  int dropType, dropWeight;
  float dropInterval;
  int bossFirst, bossKinds;
};
// Ordered by rising lastMap, which is inclusive: map 21 uses the first row, map 22 the second.
constexpr MapStage kStages[] = {
    {21, 1, 1, 2, 1, 50, 1.0f, 0, 0},  {42, 1, 1, 2, 1, 50, 0.8f, 1, 2},  {63, 2, 1, 3, 2, 60, 0.8f, 2, 2},
    {84, 1, 2, 3, 3, 60, 0.8f, 3, 2},  {110, 2, 2, 4, 0, 60, 0.6f, 4, 2},
};

// A fresh draw of lrand48() modulo n.
int draw(int n) { return static_cast<int>(lrand48() % n); }

MapNpcMgr* npcs() { return MapNpcMgr::getInstance(); }

GameGenerator* instance = nullptr;

}  // namespace

GameGenerator* GameGenerator::getInstance(GameBoard* board) {
  if (!instance) instance = new GameGenerator();
  // A null argument keeps the board given earlier, so later callers need not know it.
  if (board) instance->board = board;
  return instance;
}

void GameGenerator::preloadScenes() {
  // A map node parses its file into the map cache and its tilesets into the
  // texture cache; the node itself goes with the release pool.
  for (int scene = 1; scene <= kSceneIds; ++scene) stage::TileMap::create("quenz/map/map" + std::to_string(scene) + ".tmx");
  GameTiledBg::preloadAll();
}

void GameGenerator::setGameInfo(int role) {
  roleIndex = role;
  runDistance = 0;
  runMapCount = 0;
  sceneMapCount = 0;
}

// ---- Scenes

void GameGenerator::addNewSceneMap() {
  if (!board) {
    stage::Log::format("GameGenerator::addNewSceneMap,error,no game board");
    return;
  }
  // Reads sceneCount before it is raised below, so the first scene of all is judged with a count
  // of 0.
  setSceneChances();
  // Only a scene that is being left has maps chained in this run.
  if (runMapCount > 0) runDistance = static_cast<int>(runDistance + sceneDistance());
  sceneMapCount = 0;
  sceneCount += 1;
  board->removeMaps();
  // Must follow the distance sum above, which is read from this node's position.
  board->getMapNode()->setPosition(0, 0);
  genCurrSceneId();
  board->setFirstMap(createMap(stage::Vec2(0, 0)));
  // Lets go of the old backdrop first; the next call builds its argument before handing it over,
  // so both would otherwise exist at once.
  board->setTiledBg(nullptr);
  board->setTiledBg(std::make_unique<GameTiledBg>(currSceneId, board->getMapRoot()));
}

void GameGenerator::setSceneChances() {
  for (const SceneChances& row : kChances) {
    if (sceneCount < row.fromSceneCount) continue;
    skillChance = row.skill;
    dropChance = row.drop;
    bossChance = row.boss;
    rollChance = row.roll;
    // Gives the row's number or one more, so 2 or 3 in the earliest scenes.
    normalNpcCount = row.normalNpcsAtLeast + draw(2);
    break;
  }
  attackNpcCount = 1 + draw(2);
}

// Scene 1 for the first ten chained maps, after that 2, 3 or 4 at random.
void GameGenerator::genCurrSceneId() { currSceneId = runMapCount > 10 ? 2 + draw(3) : 1; }

// The map node moves instead of the hero, so x = -4000 stands for a distance of 100.
float GameGenerator::sceneDistance() const { return std::fabs(board->getMapNode()->getPositionX()) / kDistanceUnit; }

void GameGenerator::saveRunInfo() {
  if (!board) return;
  // Stores the sum back, so call this once per run; a second call would count the current scene
  // again.
  runDistance = static_cast<int>(runDistance + sceneDistance());
  npcs()->addRunDistance(runDistance);
}

// ---- Maps

std::string GameGenerator::mapFile() const { return "quenz/map/map" + std::to_string(currSceneId) + ".tmx"; }

std::unique_ptr<GameTiledMap> GameGenerator::createMap(stage::Vec2 pos) const {
  auto map = std::make_unique<GameTiledMap>(currSceneId, board);
  map->setMapElemBatch(board->getRoleBatch());
  map->loadMap(mapFile());
  // Without a node the map is still placed and returned, so callers get an object in either case.
  if (stage::TileMap* node = map->getTiledMap()) {
    node->setAnchorPoint({0, 0});
    board->getMapNode()->addChild(node);
  }
  // Has to come after loading, since the position reaches the node only if there is one.
  map->setMapPos(pos);
  return map;
}

bool GameGenerator::addNewMap() {
  if (!board || !board->getCurrMap()) {
    stage::Log::format("GameGenerator::addNewMap,error,no scene started");
    return true;
  }
  // The scene's first map, made by addNewSceneMap, is not counted, so 1 here means the second map
  // of the scene.
  sceneMapCount += 1;
  runMapCount += 1;
  board->chainMap(createMap(board->getCurrMap()->genNextMapPos()));
  // Asked for again after chaining, so the filling goes to the map the board now calls current.
  GameTiledMap* map = board->getCurrMap();
  // Passes for draws of 21 to 99, that is 79 values in 100.
  if (draw(100) > 20) npcs()->addGoldToMap(map, -1);
  // In boss mode the map gets no new npcs, skills or drops from fillMap, though gold and the prop
  // below can still come.
  if (!npcs()->isInBossMode()) fillMap(map);
  if (draw(100) < attackNpcCount) npcs()->addHpToMap(PropsMgr::getInstance()->getRandProp(), map->getFirstGround(), map);
  // False once the scene has its kSceneMaps chained maps; the error exit above answers true.
  return sceneMapCount != kSceneMaps;
}

// ---- Filling a map

void GameGenerator::fillMap(GameTiledMap* map) {
  // Also keeps the search below inside the table, as a count beyond the last row would run off its
  // end.
  if (runMapCount > kStages[std::size(kStages) - 1].lastMap) {
    fillLateStage(map);
    return;
  }
  const MapStage* stage = kStages;
  while (runMapCount > stage->lastMap) ++stage;
  npcs()->addNormalNpcToMap(map, normalNpcCount, stage->normalKind);
  addAttack(map, stage->attackKind);
  addSkill(map);
  addRoll(map, stage->rollKinds);
  if (sceneMapCount > 1 && draw(100) < dropChance)
    addDrop(map, stage->dropType ? stage->dropType : 1 + draw(3), stage->dropWeight, stage->dropInterval);
  if (stage->bossKinds) addBoss(map, stage->bossFirst, stage->bossKinds);
}

// From the 111th map on the kinds are random, and a dash may bring a drop the
// usual draw did not.
void GameGenerator::fillLateStage(GameTiledMap* map) {
  npcs()->addNormalNpcToMap(map, normalNpcCount, 1 + draw(2));
  if (sceneMapCount > 2) addAttack(map, 1 + draw(2));
  addSkill(map);
  addRoll(map, 4);
  RunSpriteRole* hero = board->getHero();
  // The second chance needs no minimum sceneMapCount, only a hero in skill status and a draw of 81
  // to 99. The hero may be null.
  bool dropped = (sceneMapCount > 1 && draw(100) < dropChance) || (hero && hero->isInSkillStatus() && draw(100) > 80);
  if (dropped) addDrop(map, 1 + draw(3), 60, 0.6f);
  addBoss(map, 1, 5);
}

void GameGenerator::addSkill(GameTiledMap* map) {
  if (sceneMapCount > 1 && draw(100) < skillChance)
    npcs()->addSkillToMap(PropsMgr::getInstance()->getRandProp(), map->getFirstGround(), map);
}

void GameGenerator::addRoll(GameTiledMap* map, int kinds) {
  // Kinds count from 1, so kinds = 3 gives 1, 2 or 3.
  if (sceneMapCount > 1 && draw(100) < rollChance) npcs()->addRollNpcToMap(map, 1 + draw(kinds));
}

void GameGenerator::addAttack(GameTiledMap* map, int kind) {
  // Attack npcs start with the third chained map of a scene, later than skills, rolls and drops,
  // which may come from the second.
  if (sceneMapCount > 2) npcs()->addAttackNpcToMap(map, attackNpcCount, kind);
}

void GameGenerator::addDrop(GameTiledMap* map, int type, int weight, float interval) {
  npcs()->addMapDropDef(type, weight, kDropFrom, kDropTo, interval, map);
}

void GameGenerator::addBoss(GameTiledMap* map, int first, int kinds) {
  // Possible from the 16th chained map of a scene; first = 2 with kinds = 2 picks boss 2 or 3.
  if (sceneMapCount > 15 && draw(100) < bossChance) npcs()->addBossToMap(first + draw(kinds), map);
}
