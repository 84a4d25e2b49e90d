#pragma once
// An item falling from the sky (type 1 fireball, 2 ice body, 3 fire-ball
// effect): drops from rest with growing speed and bursts on the ground or on
// the hero. Valid until it bursts; the burst removes itself when it ends.
#include "engine/core/Rect.h"
#include "engine/scene/Sprite.h"

class BasAnimSprite;
class SpriteMoveController;

namespace stage {
class SpriteBatch;
}

class MapDropSprite : public stage::Sprite {
 public:
  explicit MapDropSprite(int type);
  ~MapDropSprite() override;
  const char* className() const override { return "MapDropSprite"; }

  int getType() const { return type; }
  bool isValid() const { return valid; }
  // The batch the burst is drawn in; set before each collision call.
  void setMapBatch(stage::SpriteBatch* batch) { mapBatch = batch; }
  // The fall's step.
  void updateMe(float dt);
  // Bursts behind the ground (bottom at or above its top - 20) or in front of it.
  void collWithGround(const stage::Rect& itemRect, const stage::Rect& groundRect);
  // Bursts on the hero.
  void collWithRole(const stage::Rect& heroRect);

 private:
  void startBurst(BasAnimSprite* anim, int z);
  void onBurstFinished(stage::Node* sender, void* data);

  int type;
  SpriteMoveController* moveCtrl;
  bool valid = true;
  BasAnimSprite* burstAnim = nullptr;
  stage::SpriteBatch* mapBatch = nullptr;
};
