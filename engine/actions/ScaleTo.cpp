/*
 * Builds and copies scalings to absolute x and y values, leaving the node access to ScaleBy.
 */
#include "engine/actions/ScaleTo.h"

namespace stage {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return autoreleased(new ScaleTo(duration, {scaleX, scaleY}));
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), scale_.x, scale_.y); }

}  // namespace stage
