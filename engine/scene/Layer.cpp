/*
 * Keeps touch and key registration in step with the layer's settings and stage life. Setters store
 * their value and call a sync method, which adds or removes the layer according to the flag and
 * isOnStage(). Settings made off stage therefore take effect when onEnter() syncs them.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"

namespace stage {

Layer* Layer::create() { return static_cast<Layer*>((new Layer)->releaseLater()); }

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::shared().getWinSize());
}

void Layer::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  syncTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
  touchPriority_ = priority;
  syncTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
  swallowsTouches_ = swallows;
  syncTouchRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
  keypadEnabled_ = enabled;
  syncKeyRegistration();
}

void Layer::onEnter() {
  // Must come first: it sets the on-stage state that both sync methods test.
  Node::onEnter();
  syncTouchRegistration();
  syncKeyRegistration();
}

void Layer::onExit() {
  // Removed directly, not through the sync methods, because the layer still counts as on stage
  // until Node::onExit() runs.
  TouchDispatcher::shared().removeHandler(this);
  KeyDispatcher::shared().removeHandler(this);
  Node::onExit();
}

// Registered exactly while enabled and on stage; re-adding keeps the claims.
void Layer::syncTouchRegistration() {
  TouchDispatcher& dispatcher = TouchDispatcher::shared();
  if (touchEnabled_ && isOnStage()) {
    dispatcher.addTargetedHandler(this, touchPriority_, swallowsTouches_);
  } else {
    dispatcher.removeHandler(this);
  }
}

void Layer::syncKeyRegistration() {
  KeyDispatcher& dispatcher = KeyDispatcher::shared();
  if (keypadEnabled_ && isOnStage()) {
    dispatcher.addHandler(this);
  } else {
    dispatcher.removeHandler(this);
  }
}

}  // namespace stage
