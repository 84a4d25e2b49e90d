#pragma once
// A glow: the first time it is switched on, every skin image the node shows
// (a BasAreaSkin) gets a copy of itself behind it (z-order -1, centred on it); on, each copy swells to
// 1.2 while fading out and comes back to 1.05 while fading in, 0.5 s each, for
// ever; off, the copies stop. A node that shows no skin images gets no glow.
#include <vector>

#include "engine/core/WeakRef.h"
#include "game/ui/BasNodeEffectAction.h"

namespace stage {
class Sprite;
}

namespace uilib {

class ShineEffectAction : public BasNodeEffectAction {
 public:
  const char* className() const override { return "ShineEffectAction"; }
  // The glow copies still alive.
  std::vector<stage::Sprite*> getGlowCopies() const;

 protected:
  void startOn(TouchNode* node) override;
  void stopOn(TouchNode* node) override;

 private:
  void makeCopies(TouchNode* node);

  std::vector<stage::WeakRef<stage::Sprite>> sources;
  std::vector<stage::WeakRef<stage::Sprite>> copies;
  bool copied = false;
};

}  // namespace uilib
