#pragma once
// The owner of every actor of a run that is neither the hero nor a map:
// enemies, saws and fireballs, falling items, pickups, gold, darts. The map
// generator fills each newly chained map through the population operations;
// the run manager tests the hero against them every frame; the board steps
// them. A process-wide node, created on first use, never added to the scene.
// Enemies and roll sprites are owned here; pickups, coins, darts and falling
// items are held by their parent and only pointed at. Three call counters
// (every 3rd drop check, every 5th gold check, every 600th step's sweep) are
// never reset. Main thread only.
//   1. Run control   2. Population   3. Step and sweep   4. Collisions
//   5. Hero skills   6. Gold and statistics
#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/core/CreationOrder.h"
#include "engine/core/Rect.h"
#include "engine/scene/Node.h"
#include "game/actors/DropZone.h"
#include "game/actors/GameGoal.h"

class AttackNpcMoveRole;
class BossNpcMoveRole;
class BasAnimSprite;
class BasTiledMap;
class GameBoard;
class MapDropSprite;
class NormalNpcMoveRole;
class RollMoveSprite;
class RunBoardLink;
class SkillFloatSprite;

namespace stage {
class FiniteTimeAction;
class SpriteBatch;
}

// The actors of a run, walked in the order they were made.
template <class T>
using ActorSet = std::set<T*, stage::CreationOrder>;

class MapNpcMgr : public stage::Node {
 public:
  static MapNpcMgr* getInstance();
  const char* className() const override { return "MapNpcMgr"; }

  // ---- 1. Run control
  void setGameBoard(GameBoard* board) { gameBoard = board; }
  // The board and hero calls of the checks; without one the checks do nothing.
  void setBoardLink(RunBoardLink* link) { boardLink = link; }
  void setNpcBatch(stage::SpriteBatch* batch) { npcBatch = batch; }
  void setRoleIndex(int index) { roleIndex = index; }
  void startGame() { roundGold = 0; }
  void endGame() {}
  void pauseGame() {}
  void resumeGame() {}
  int getRoundGold() const { return roundGold; }
  // Deletes or removes every actor of the run and ends boss mode; darts end by themselves.
  void clearAll();
  void setInBossMode(bool on) { inBossMode = on; }
  bool isInBossMode() const { return inBossMode; }
  // Every alive enemy dies and every falling item goes.
  void killAllForBossMode();

  // ---- 2. Population of a newly chained map
  void addNormalNpcToMap(BasTiledMap* map, int count, int npcName);
  void addAttackNpcToMap(BasTiledMap* map, int count, int npcName);
  // Types 1-4: saw, full saw (150-299 higher), fireball, high fireball; 1200 ahead of the hero.
  void addRollNpcToMap(BasTiledMap* map, int type);
  // Boss 1-5 at the map's right end; nothing while a boss exists or for other types.
  void addBossToMap(int type, BasTiledMap* map);
  // One of eight coin layouts, drawn at random whatever pattern says (-1 draws twice).
  void addGoldToMap(BasTiledMap* map, int pattern);
  void addHpToMap(int id, const stage::Rect& groundRect, BasTiledMap* map);
  // Skill ids 2, 16, 64, 128; any other adds nothing.
  void addSkillToMap(int id, const stage::Rect& groundRect, BasTiledMap* map);
  void addMapDropDef(int type, int weight, int fromOffset, int toOffset, float interval, BasTiledMap* map);
  void addLineNpcToMap(BasTiledMap* map) {}

  // ---- 3. Step and sweep
  void update(float dt) override;
  // Deletes dead actors and removes what lies left of the previous map.
  void checkValidWithMap();

  // ---- 4. Collisions with the hero (each handles its first hit unless said otherwise)
  // Pickups; then, unless in iron skin, a red enemy hurts.
  void checkWithMainRoleInRun(const stage::Rect& heroRect);
  // Life pickups; then the first enemy met is killed for 10 gold.
  void checkWithMainRoleInAttack(const stage::Rect& heroRect, int skillType);
  // Life pickups; then a stomp: a green enemy dies for 5 gold and a combo step.
  void checkWithMainRoleInDrop(const stage::Rect& heroRect);
  // Roll sprites (every one met), boss shots and darts.
  void checkWithMainRoleAllTime(const stage::Rect& heroRect);
  // Every 3rd call, while the board neither pauses nor changes scene.
  void checkDropItemWithMainRole(const stage::Rect& heroRect);
  // Every 5th call: every coin met flies to the hero; one sound for the lot.
  void checkGoldWithMainRole(const stage::Rect& goldRect);

  // ---- 5. Hero skills
  // Kills every enemy and bursts every roll sprite that meets rect.
  void execRole2Skill(const stage::Rect& rect);
  // A dart thrown from p that kills along its 1200-point path.
  void execRole3Skill(stage::Vec2 p);
  // Freezes every enemy and roll sprite.
  void execRole4Skill(stage::Vec2 p);

  // ---- Boss shots: a line shot vanishes at its end, a lean one bursts
  void addLineBossFire(BasAnimSprite* sprite, stage::FiniteTimeAction* action);
  void addLeanBossFire(BasAnimSprite* sprite, stage::FiniteTimeAction* action);

  // ---- 6. Gold and statistics
  void addNormalGold(stage::Vec2 p);
  void addNormal10Gold(stage::Vec2 p);
  void addSpecialGold(stage::Vec2 p);
  // Counts a combo step; the 3rd, 5th and 8th pay a bonus, the 8th starts over.
  void addComboNum(stage::Vec2 p);
  void resetComboNum() { comboCount = 0; }
  int getComboNum() const { return comboCount; }
  // Counts 3, 5 and 8 pay 30, 50 and 80 with sound 13; others nothing.
  void addComboGold(int n, stage::Vec2 p);
  void addRunDistance(int n) { gameGoal.runDistance += n; }
  void addReviveNum() { gameGoal.reviveNum += 1; }
  void addKillGreenNum() { gameGoal.killGreenNum += 1; }
  void addKillRedNum() { gameGoal.killRedNum += 1; }
  void addRushTime(int seconds) { gameGoal.rushTime += seconds; }
  void addEnergyTime(int seconds) { gameGoal.energyTime += seconds; }
  void clearRunDistance() { gameGoal.runDistance = 0; }
  void clearReviveNum() { gameGoal.reviveNum = 0; }
  void clearKillGreenNum() { gameGoal.killGreenNum = 0; }
  void clearKillRedNum() { gameGoal.killRedNum = 0; }
  void clearRushTime() { gameGoal.rushTime = 0; }
  void clearEnergyTime() { gameGoal.energyTime = 0; }
  const GameGoal& getGameGoal() const { return gameGoal; }
  void clearGameGoal() { gameGoal = GameGoal(); }

  // ---- Read by tests and the bot
  const ActorSet<NormalNpcMoveRole>& getNormalNpcs() const { return normalNpcs; }
  const ActorSet<AttackNpcMoveRole>& getAttackNpcs() const { return attackNpcs; }
  const ActorSet<BossNpcMoveRole>& getBossNpcs() const { return bossNpcs; }
  const ActorSet<BasAnimSprite>& getLeanBossFires() const { return leanBossFires; }
  const ActorSet<BasAnimSprite>& getLineBossFires() const { return lineBossFires; }
  const ActorSet<RollMoveSprite>& getRollSprites() const { return rollSprites; }
  const ActorSet<SkillFloatSprite>& getSkillFloats() const { return skillFloats; }
  const ActorSet<BasAnimSprite>& getGoldSprites() const { return goldSprites; }
  const ActorSet<MapDropSprite>& getDropSprites() const { return dropSprites; }
  const std::list<DropZone>& getDropDefs() const { return dropDefs; }

  // Animation-end call-backs.
  void onAddNodeShowFinished(stage::Node* node, void* data);
  void onSkillEffectFinished(stage::Node* node, void* data);
  void onMoveRoleAttackNpcFinished(stage::Node* node, void* data);
  void onLineBossFireFinished(stage::Node* node, void* data);
  void onLeanBossFireFinished(stage::Node* node, void* data);

 private:
  MapNpcMgr() = default;
  void addFloat(int type, const std::string& frame, const stage::Rect& groundRect, BasTiledMap* map);
  void addGoldPoints(const std::vector<stage::Vec2>& points, stage::Vec2 mapPos, float delayStep);
  void stepDropZones(float dt);
  void stepDropSprites(float dt);
  // Picks up the first float met (types other than -1 only when allTypes); true when one was.
  bool pickUpFloat(const stage::Rect& heroRect, bool allTypes);
  void knockBack(const stage::Rect& heroRect, const stage::Rect& enemyRect);
  void showGoldPopup(const std::string& picture, stage::Vec2 p, float delay, bool combo);
  stage::Rect dropGround();
  // Takes the first shot met by heroRect from shots; true when there was one.
  bool hitByBossFire(ActorSet<BasAnimSprite>& shots, const stage::Rect& heroRect);
  void addBossFire(ActorSet<BasAnimSprite>& shots, BasAnimSprite* sprite, stage::FiniteTimeAction* action,
                   void (MapNpcMgr::*finished)(stage::Node*, void*));
  // The blast of a shot that was at p: a big flare for "bossfire", a blow otherwise.
  void showBossFireBlast(stage::Vec2 p, const std::string& animName);

  ActorSet<NormalNpcMoveRole> normalNpcs;
  ActorSet<AttackNpcMoveRole> attackNpcs;
  ActorSet<BossNpcMoveRole> bossNpcs;
  ActorSet<RollMoveSprite> rollSprites;
  ActorSet<SkillFloatSprite> skillFloats;
  ActorSet<BasAnimSprite> goldSprites;
  ActorSet<BasAnimSprite> dartSprites;
  ActorSet<MapDropSprite> dropSprites;
  std::list<DropZone> dropDefs;
  ActorSet<BasAnimSprite> leanBossFires;
  ActorSet<BasAnimSprite> lineBossFires;
  GameBoard* gameBoard = nullptr;
  RunBoardLink* boardLink = nullptr;
  stage::SpriteBatch* npcBatch = nullptr;
  bool inBossMode = false;
  int comboCount = 0;
  int roundGold = 0;
  GameGoal gameGoal;
  int roleIndex = 1;
  int stepCalls = 0;
  int dropCheckCalls = 0;
  int goldCheckCalls = 0;
};
