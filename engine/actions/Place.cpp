/*
 * Sets the target's position in one instant step, without any blending.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace stage {

Place* Place::create(Vec2 position) { return autoreleased(new Place(position)); }

void Place::execute() { target_->setPosition(position_); }

}  // namespace stage
