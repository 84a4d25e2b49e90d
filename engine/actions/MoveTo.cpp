/*
 * Builds and copies moves to an absolute position, leaving the node access to MoveBy.
 */
#include "engine/actions/MoveTo.h"

namespace stage {

MoveTo* MoveTo::create(float duration, Vec2 position) { return autoreleased(new MoveTo(duration, position)); }

MoveTo* MoveTo::clone() const { return create(getDuration(), position_); }

}  // namespace stage
