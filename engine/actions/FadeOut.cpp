/*
 * Makes fades to zero opacity; the reverse goes to 255, whatever opacity the target had before the
 * fade.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace stage {

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

FadeOut* FadeOut::clone() const { return create(getDuration()); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace stage
