/*
 * Turns the target's visibility off in one instant step, and offers Show as its reverse.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace stage {

Hide* Hide::create() { return autoreleased(new Hide); }

InstantAction* Hide::reverse() const { return Show::create(); }

void Hide::execute() { target_->setVisible(false); }

}  // namespace stage
