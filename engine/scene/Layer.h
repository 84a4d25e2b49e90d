#pragma once
// A full-window node that can take touches and keys. It fills the window and sits
// by its lower-left corner at its position whatever its anchor point. While it is
// on stage, an enabled layer is registered with TouchDispatcher (as a targeted
// handler with its priority and swallowing) and with KeyDispatcher; it leaves
// both when it exits. Override the TouchHandler and KeyHandler hooks to react.
#include "engine/runtime/KeyHandler.h"
#include "engine/runtime/TouchHandler.h"
#include "engine/scene/Node.h"

namespace stage {

class Layer : public Node, public TouchHandler, public KeyHandler {
 public:
  // A new layer queued for releaseLater().
  static Layer* create();
  Layer();
  const char* className() const override { return "Layer"; }

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Lower priorities are served first (default 0).
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  // A swallowing layer that claims a touch hides it from lower layers (default true).
  void setSwallowsTouches(bool swallows);
  bool isSwallowsTouches() const { return swallowsTouches_; }
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }

  void onEnter() override;
  void onExit() override;

 private:
  void syncTouchRegistration();
  void syncKeyRegistration();

  bool touchEnabled_ = false;
  int touchPriority_ = 0;
  bool swallowsTouches_ = true;
  bool keypadEnabled_ = false;
};

}  // namespace stage
