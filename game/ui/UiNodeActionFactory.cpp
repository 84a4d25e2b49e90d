/*
 * Picks the class to build by comparing the name with a fixed set of strings, exactly and with
 * case. Moves and effects have separate sets, so asking getMoveActionByName for "shine" gives
 * null.
 */
#include "game/ui/UiNodeActionFactory.h"

#include "game/ui/AnimEffectAction.h"
#include "game/ui/MoveInNodeAction.h"
#include "game/ui/MoveOutNodeAction.h"
#include "game/ui/ScaleEffectAction.h"
#include "game/ui/ShineEffectAction.h"
#include "game/ui/SwayEffectAction.h"

namespace uilib {

// Built on the first call and not deleted here, so the pointer stays good between calls.
UiNodeActionFactory* UiNodeActionFactory::getInstance() {
  static UiNodeActionFactory* instance = new UiNodeActionFactory();
  return instance;
}

BasNodeAction* UiNodeActionFactory::getMoveActionByName(const std::string& name) {
  if (name == "movein") return new MoveInNodeAction();
  if (name == "moveout") return new MoveOutNodeAction();
  return nullptr;
}

BasNodeEffectAction* UiNodeActionFactory::getEffectActionByName(const std::string& name) {
  if (name == "shine") return new ShineEffectAction();
  if (name == "sway") return new SwayEffectAction();
  if (name == "scale") return new ScaleEffectAction();
  if (name == "anim") return new AnimEffectAction();
  return nullptr;
}

}  // namespace uilib
