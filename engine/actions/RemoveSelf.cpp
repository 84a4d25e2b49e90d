/*
 * Detaches the target from its parent in one instant step, passing the cleanup choice on.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace stage {

RemoveSelf* RemoveSelf::create(bool cleanup) { return autoreleased(new RemoveSelf(cleanup)); }

void RemoveSelf::execute() { target_->removeFromParent(cleanup_); }

}  // namespace stage
