/*
 * Turns the target's visibility on in one instant step, and offers Hide as its reverse.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace stage {

Show* Show::create() { return autoreleased(new Show); }

InstantAction* Show::reverse() const { return Hide::create(); }

void Show::execute() { target_->setVisible(true); }

}  // namespace stage
