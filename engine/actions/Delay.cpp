/*
 * Makes waits and copies them by duration alone, without elapsed time.
 */
#include "engine/actions/Delay.h"

namespace stage {

Delay* Delay::create(float duration) { return autoreleased(new Delay(duration)); }

Delay* Delay::clone() const { return create(getDuration()); }

}  // namespace stage
