#pragma once
// A looping animation behind a node: the first time it is switched on, the
// theme's animated sprite named animName is added to the node (z-order -1,
// bottom-centre at (laid-out width / 2, 0)) and loops for ever; on again, it is
// shown and loops again; off, it stops and is hidden.
#include <string>

#include "engine/core/WeakRef.h"
#include "game/ui/BasNodeEffectAction.h"

class BasAnimSprite;

namespace uilib {

class AnimEffectAction : public BasNodeEffectAction {
 public:
  const char* className() const override { return "AnimEffectAction"; }
  void setAnimName(const std::string& name) { animName = name; }
  const std::string& getAnimName() const { return animName; }
  // The animated sprite once made (null before, or when the animation is unknown).
  BasAnimSprite* getAnimSprite() const { return animSprite.get(); }

 protected:
  void startOn(TouchNode* node) override;
  void stopOn(TouchNode* node) override;

 private:
  std::string animName;
  stage::WeakRef<BasAnimSprite> animSprite;
};

}  // namespace uilib
