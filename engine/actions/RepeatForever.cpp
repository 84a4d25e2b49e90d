/*
 * Steps one action and restarts it on the same target whenever it is done, within the same step
 * while time is left over.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/core/Log.h"

namespace stage {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  if (!action) {
    Log::format("RepeatForever::create,error,null action");
    return nullptr;
  }
  auto* repeat = new RepeatForever(action);
  repeat->releaseLater();
  return repeat;
}

RepeatForever* RepeatForever::clone() const { return create(action_->clone()); }

RepeatForever* RepeatForever::reverse() const {
  FiniteTimeAction* back = action_->reverse();
  return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  action_->startWithTarget(target);
}

void RepeatForever::stop() {
  action_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  action_->step(dt);
  while (target_ && action_->isDone()) {
    // Taken before the restart, while the elapsed time still belongs to the finished lap: 1.25 s
    // on a 1 s action leaves 0.25 s.
    const float leftover = action_->getElapsed() - action_->getDuration();
    action_->stop();
    action_->startWithTarget(target_);
    // Returning on a zero duration keeps the loop from spinning, as such an action would be done
    // again at once.
    if (action_->getDuration() <= 0 || leftover <= 0) return;
    action_->step(leftover);
  }
}

}  // namespace stage

