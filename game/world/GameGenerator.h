#pragma once
// The map generator: starts each scene of a run with its first map and its
// parallax backgrounds, chains one map after another to the right of the strip
// and has the NPC manager fill each new one, with chances that grow with the
// maps run in this run and the scenes entered in this process. After 21 chained
// maps it answers that the scene is complete (the board then fades into the next
// scene). It also measures the run distance, in units of 40 points.
// A process-wide singleton bound to the board at the first getInstance(board).
// Every random choice is one lrand48() draw, in a fixed order.
#include <memory>
#include <string>

#include "engine/core/Vec2.h"

class GameBoard;
class GameTiledMap;

class GameGenerator {
 public:
  // Maps chained in a scene after its first map.
  static constexpr int kSceneMaps = 21;

  // The generator, created on the first call; a non-null board binds it.
  static GameGenerator* getInstance(GameBoard* board = nullptr);
  // Parses every map and background file and loads their textures, so that no
  // step of a run reads one from disk.
  static void preloadScenes();

  // Prepares a run of roleIndex: no distance, no maps chained.
  void setGameInfo(int roleIndex);
  // Starts a scene: its chances, the distance run in the scene left, the scene
  // id, the first map at the strip's start and new backgrounds.
  void addNewSceneMap();
  // Chains one map right of the newest and fills it; false when it was the scene's 21st.
  bool addNewMap();
  // Adds the distance of the current scene to the run's and books it with the NPC manager.
  void saveRunInfo();
  int getRunDistance() const { return runDistance; }
  // The distance run so far, the current scene's included (before it is booked).
  int getDistanceNow() const { return static_cast<int>(runDistance + sceneDistance()); }
  int getCurrSceneId() const { return currSceneId; }
  // Scene 1 for the first scene of a run, then 2, 3 or 4 at random.
  void genCurrSceneId();

  int getRunMapCount() const { return runMapCount; }
  int getSceneMapCount() const { return sceneMapCount; }
  int getSceneCount() const { return sceneCount; }
  int getSkillChance() const { return skillChance; }
  int getDropChance() const { return dropChance; }
  int getBossChance() const { return bossChance; }
  int getRollChance() const { return rollChance; }
  int getNormalNpcCount() const { return normalNpcCount; }
  int getAttackNpcCount() const { return attackNpcCount; }

 private:
  GameGenerator() = default;
  void setSceneChances();
  // Map distance run in the current scene: |map node x| / 40.
  float sceneDistance() const;
  // A loaded map of the current scene, anchored at its lower-left corner, at pos in the board's map node.
  std::unique_ptr<GameTiledMap> createMap(stage::Vec2 pos) const;
  std::string mapFile() const;
  // The map's enemies, saws, pickups, drops and boss by stage of the run.
  void fillMap(GameTiledMap* map);
  void addSkill(GameTiledMap* map);
  void addRoll(GameTiledMap* map, int kinds);
  void addAttack(GameTiledMap* map, int kind);
  void addDrop(GameTiledMap* map, int type, int weight, float interval);
  void addBoss(GameTiledMap* map, int first, int kinds);
  void fillLateStage(GameTiledMap* map);

  int roleIndex = 1;
  int runDistance = 0;
  int runMapCount = 0;
  int sceneMapCount = 0;
  int currSceneId = 1;
  int sceneCount = 0;
  int skillChance = 0;
  int dropChance = 0;
  int bossChance = 0;
  int rollChance = 0;
  int normalNpcCount = 0;
  int attackNpcCount = 1;
  GameBoard* board = nullptr;
};
