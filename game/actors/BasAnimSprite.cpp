/*
 * Plays an animation, or an action in its place, as one sequence: a delay, the start report, the
 * timed body and the finish report. Both start() and runAnimAction() build it through
 * runSequence(), and the reports at either end switch the running flag. After the finish report a
 * call-back takes precedence over auto-removal.
 */
#include "game/actors/BasAnimSprite.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Animation.h"
#include "engine/content/Animations.h"
#include "engine/content/SpriteFrames.h"

BasAnimSprite* BasAnimSprite::create(const std::string& animName, const std::string& firstFrameName) {
  auto* sprite = new BasAnimSprite(animName, firstFrameName);
  sprite->releaseLater();
  return sprite;
}

BasAnimSprite::BasAnimSprite(const std::string& name, const std::string& firstFrame)
    : animName(name), firstFrameName(firstFrame) {
  stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(firstFrameName);
  // Leaves before the animation is looked up, so an unknown first frame also makes playInLoop()
  // and start() show nothing.
  if (!frame) return;
  setSpriteFrame(frame);
  animation = stage::Animations::shared().getAnimation(animName);
}

void BasAnimSprite::playInLoop(int times) {
  if (!animation) return;
  // The loop count must be set before start(), which builds the action from the animation.
  animation->setLoops(times);
  start();
}

void BasAnimSprite::start() {
  // Drops a sequence still under way, so that two never drive the frames or report at once.
  // runAnimAction() does not do this.
  stopAllActions();
  if (!animation) return;
  stage::Animate* animate = stage::Animate::create(animation.get());
  stage::Action* body = reverse ? animate->reverse() : animate;
  runSequence(body, delayTime);
}

void BasAnimSprite::runAnimAction(stage::Action* action) { runSequence(action, 0); }

void BasAnimSprite::runSequence(stage::Action* body, float delay) {
  // A null action, or one without a duration, is ignored: nothing runs and no finish is reported.
  auto* timed = dynamic_cast<stage::FiniteTimeAction*>(body);
  if (!timed) return;
  stage::Sequence* sequence = stage::Sequence::create({
      stage::Delay::create(delay),
      stage::CallFunc::create(stage::Callback(this, &BasAnimSprite::animStart)),
      timed,
      stage::CallFunc::create(stage::Callback(this, &BasAnimSprite::animFinish)),
  });
  currentAction = runAction(sequence);
}

void BasAnimSprite::end() {
  stopAllActions();
  // Cleared by hand, since stopping the sequence also drops the finish report that would do it.
  running = false;
}

void BasAnimSprite::animStart(stage::Node*, void*) { running = true; }

void BasAnimSprite::animFinish(stage::Node*, void*) {
  // Cleared before the call-back, which therefore finds the sprite idle and may start it again.
  running = false;
  if (finishCallback) {
    finishCallback(this, nullptr);
    return;
  }
  if (autoRemove) {
    stopAllActions();
    removeFromParent(true);
  }
}

void BasAnimSprite::setDelayPerUnit(float seconds) {
  if (animation) animation->setDelayPerUnit(seconds);
}

float BasAnimSprite::getDelayPerUnit() const { return animation ? animation->getDelayPerUnit() : 0.0f; }

float BasAnimSprite::getOnceLoopTime() const { return animation ? animation->getDuration() : 0.0f; }
