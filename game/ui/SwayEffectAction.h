#pragma once
// A sway: on, the node turns to 10 degrees, back to 0, to -10 and back to 0,
// each in 0.5 s, for ever; off, all its actions stop where the turn is.
#include "game/ui/BasNodeEffectAction.h"

namespace uilib {

class SwayEffectAction : public BasNodeEffectAction {
 public:
  const char* className() const override { return "SwayEffectAction"; }

 protected:
  void startOn(TouchNode* node) override;
  void stopOn(TouchNode* node) override;
};

}  // namespace uilib
