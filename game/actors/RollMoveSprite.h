#pragma once
// A saw (type 1, type 2 the full saw) or fireball (3, 4) rolling left towards
// the hero at 400 points a second. The node itself never goes on stage; it
// stands for its rolling animation, whose position it reads and writes while
// there is one. Owned by the NPC manager (release() deletes it).
#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

class BasAnimSprite;
class SpriteMoveController;

namespace stage {
class SpriteBatch;
}

class RollMoveSprite : public stage::Node {
 public:
  explicit RollMoveSprite(int type);
  ~RollMoveSprite() override;
  const char* className() const override { return "RollMoveSprite"; }

  // Takes (and retains) the rolling animation.
  void setRollAnim(BasAnimSprite* anim);
  int getType() const { return type; }
  bool isValid() const { return valid; }
  void setMapBatch(stage::SpriteBatch* batch) { mapBatch = batch; }
  void updateMe(float dt);
  // The animation's or else the node's own position.
  void setRollPos(stage::Vec2 p);
  stage::Vec2 getRollPos() const;
  // The animation's bounding box; empty without an animation.
  stage::Rect getCollRect() const;
  // Bursts and flies off: invalid, the rolling animation replaced by the burst.
  void collWithRole(const stage::Rect& rect);
  // Stops in place; it still bursts on contact.
  void setToSleep();

 private:
  void removeRollAnim();
  void onBurstFinished(stage::Node* sender, void* data);

  BasAnimSprite* rollAnim = nullptr;
  BasAnimSprite* burstAnim = nullptr;
  stage::SpriteBatch* mapBatch = nullptr;
  int type;
  bool valid = true;
  SpriteMoveController* moveCtrl;
};
