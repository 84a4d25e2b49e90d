/*
 * Builds and copies tints to a fixed colour, leaving the node access to TintBy.
 */
#include "engine/actions/TintTo.h"

namespace stage {

TintTo* TintTo::create(float duration, Color color) { return autoreleased(new TintTo(duration, color)); }

TintTo* TintTo::clone() const { return create(getDuration(), color_); }

}  // namespace stage
