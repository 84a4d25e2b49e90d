#include "engine/actions/InstantAction.h"

namespace stage {

// Containers only call update(t) on an instant child once they reach its time.
void InstantAction::update(float) {
  if (target_) execute();
}

}  // namespace stage
