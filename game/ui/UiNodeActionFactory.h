#pragma once
// Hands out the toolkit's move actions and effects by name. Every call makes a
// new object, its creator's reference queued for release after the frame (keep
// it in a stage::Ref, as a widget's moveInAction does).
#include <string>

namespace uilib {

class BasNodeAction;
class BasNodeEffectAction;

class UiNodeActionFactory {
 public:
  static UiNodeActionFactory* getInstance();
  // "movein" or "moveout"; null for any other name.
  BasNodeAction* getMoveActionByName(const std::string& name);
  // "shine", "sway", "scale" or "anim"; null for any other name.
  BasNodeEffectAction* getEffectActionByName(const std::string& name);

 private:
  UiNodeActionFactory() = default;
};

}  // namespace uilib
