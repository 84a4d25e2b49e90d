#pragma once
// What TouchDispatcher calls on a registered handler. A handler claims a touch by
// returning true from onTouchBegan; the moves and the end of a claimed touch then
// come to it. A handler that is destroyed unregisters itself.
#include "engine/core/Vec2.h"

namespace stage {

class Touch;

class TouchHandler {
 public:
  virtual ~TouchHandler();

  // True claims the touch.
  virtual bool onTouchBegan(Touch* touch);
  virtual void onTouchMoved(Touch* touch);
  virtual void onTouchEnded(Touch* touch);
  // The touch was taken away (the program went to the background); no end follows.
  virtual void onTouchCancelled(Touch* touch);
  // A mouse wheel turn at location (window points); true consumes it.
  virtual bool onWheel(Vec2 location, float dx, float dy);
};

}  // namespace stage
