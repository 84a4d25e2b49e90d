#pragma once
// An endless decorative effect that is switched on and off on a touch node.
// Switching to the state it is already in does nothing. Created with new, the
// creator's reference queued for release after the frame; a widget keeps its
// effect in a stage::Ref field.
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace uilib {

class TouchNode;

class BasNodeEffectAction : public stage::Node {
 public:
  BasNodeEffectAction();
  const char* className() const override { return "BasNodeEffectAction"; }

  // Whether the effect is switched on (not whether the node is on stage).
  bool isRunning() const override { return running; }
  // Calls the finish call-back, if set, with this effect as sender.
  virtual void finished();
  // Switches the effect on node on or off; nothing when on equals isRunning().
  void doAction(TouchNode* node, bool on);

  template <class T>
  void setFinishCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    finishCB = stage::Callback(target, selector);
  }

 protected:
  // The effect's own work once the state changes.
  virtual void startOn(TouchNode* node) = 0;
  virtual void stopOn(TouchNode* node) = 0;

  bool running = false;

 private:
  stage::Callback finishCB;
};

}  // namespace uilib
