/*
 * Makes fades to full opacity and pairs them with FadeOut, each class building the other as its
 * reverse.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace stage {

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }

FadeIn* FadeIn::clone() const { return create(getDuration()); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

}  // namespace stage
