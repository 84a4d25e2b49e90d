#pragma once
// What the NPC manager asks of the run it serves: the game board's life,
// skills, camera and maps, and the hero's state and reactions. The game board
// provides it; tests give a fake.
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

class BasAnimSprite;
class BasTiledMap;

namespace stage {
class Node;
}

class RunBoardLink {
 public:
  virtual ~RunBoardLink() = default;
  // ---- The board
  virtual void getHurt(int damage, int shake) = 0;
  virtual void addLife(int life) = 0;
  // Starts the skill of a picked-up float (its prop id).
  virtual void onSkillMapCB(int type) = 0;
  virtual void setRoleMapRate(stage::Vec2 p) = 0;
  // The layer bosses, their shots, blasts and gold popups live in.
  virtual stage::Node* getMapNode() = 0;
  // The segment before the newest, or null on the first.
  virtual BasTiledMap* getPreMap() = 0;
  virtual BasTiledMap* getCurMap() = 0;
  virtual bool isPaused() = 0;
  virtual bool isChangingScene() = 0;
  // ---- The hero
  virtual stage::Vec2 getRolePos() = 0;
  virtual bool isInIronSkin() = 0;
  virtual bool isInSkillStatus() = 0;
  virtual bool isInAttackStatus() = 0;
  virtual void startLeftUnderAttack() = 0;
  virtual void startRightUnderAttack() = 0;
  virtual void startMidUnderAttack() = 0;
  // The bounce off a stomped enemy: a fresh jump that leaves the air jump unused.
  virtual void startStompJump() = 0;
  // The hero's answer to a touch (startSmartJump): with twoJump, an air jump once until it lands.
  virtual void startSmartJump(bool twoJump) = 0;
  // The coin flies to the hero and is removed there.
  virtual void attractGold(BasAnimSprite* coin) = 0;
};
