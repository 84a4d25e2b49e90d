/*
 * Inverts the visibility the target has at the moment the action fires.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace stage {

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility); }

void ToggleVisibility::execute() { target_->setVisible(!target_->isVisible()); }

}  // namespace stage
