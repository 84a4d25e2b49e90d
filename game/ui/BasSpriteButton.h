#pragma once
// Makes any engine node (a sprite) a button: it grows by pressScale while
// pressed with the touch over it and clicks when released over it. Call-backs
// get the button and a pointer to its tagValue.
//
//   state            event                  result
//   idle             press on the button    grown; touch-in call-back
//   pressed, inside  touch moves out        rest scale
//   pressed, outside touch moves back in    grown
//   pressed          release                rest scale; click only when inside; touch-out call-back
//   disabled         any                    the touch is taken and ignored
#include "engine/core/Callback.h"
#include "engine/core/Size.h"
#include "game/ui/BasWidget.h"
#include "game/ui/PressScaler.h"

namespace uilib {

class BasSpriteButton : public BasWidget {
 public:
  BasSpriteButton();
  const char* className() const override { return "BasSpriteButton"; }

  // Shows node centred in a button of size s; a 0 x 0 size is the node's content
  // size (the node keeps its scale), any other size scales the node to it.
  void setButtonInfo(stage::Node* shown, const stage::Size& s);
  template <class T>
  void setTouchInCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    touchInCB = stage::Callback(target, selector);
  }
  template <class T>
  void setTouchOutCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    touchOutCB = stage::Callback(target, selector);
  }
  void setEnabled(bool b) override { buttonEnabled = b; }
  bool isEnabled() const { return buttonEnabled; }
  stage::Node* getNode() const { return node; }

  void touchPressEvent(stage::Touch* touch) override;
  void touchMoveInEvent(stage::Touch* touch) override;
  void touchMoveOutEvent(stage::Touch* touch) override;
  void touchReleaseEvent(stage::Touch* touch) override;

  int tagValue = -1;
  float pressScale = 0.1f;

 private:
  stage::Node* node = nullptr;
  stage::Size size;
  stage::Callback touchInCB;
  stage::Callback touchOutCB;
  PressScaler scaler;
  bool buttonEnabled = true;
};

}  // namespace uilib
