/*
 * Moves the due time on by one period per frame and answers what remains.
 */
#include "hosts/FramePacer.h"

namespace quenz {

FramePacer::FramePacer(double start, double periodSeconds) : period_(periodSeconds), due_(start) {}

double FramePacer::waitAfterFrame(double now) {
  due_ += period_;
  if (now - due_ > period_) due_ = now;
  return due_ > now ? due_ - now : 0;
}

}  // namespace quenz
