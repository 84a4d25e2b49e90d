#pragma once
// A pulse: on, the node grows to 1.1 and back to 1.0, each in 0.5 s, for ever;
// off, it is set back to scale 1 and all its actions stop.
#include "game/ui/BasNodeEffectAction.h"

namespace uilib {

class ScaleEffectAction : public BasNodeEffectAction {
 public:
  const char* className() const override { return "ScaleEffectAction"; }

 protected:
  void startOn(TouchNode* node) override;
  void stopOn(TouchNode* node) override;
};

}  // namespace uilib
