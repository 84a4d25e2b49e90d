#pragma once
// What the buttons share: a touchable widget that shows a pressed look while a
// touch that began on it is over it, clicks when that touch is released over
// it, and tells the touch-in and touch-out call-backs. Call-backs get the button
// and a pointer to its tagValue.
//
//   state            event                  result
//   idle             press on the button    pressed look; touch-in call-back
//   pressed, inside  touch moves out        normal look
//   pressed, outside touch moves back in    pressed look (no call-back)
//   pressed, inside  release                normal look; click; touch-out call-back
//   pressed, outside release                normal look; touch-out call-back (no click)
//   pressed          touch cancelled        normal look; no click, no touch-out call-back
//   disabled         any                    the touch is taken and ignored; the look stays
// The pressed look is the scale at rest times 1 + pressScale unless a button
// shows it otherwise (showPressed).
#include "engine/core/Callback.h"
#include "game/ui/BasWidget.h"
#include "game/ui/PressScaler.h"

namespace uilib {

class BasPressButton : public BasWidget {
 public:
  BasPressButton();
  const char* className() const override { return "BasPressButton"; }

  // Called when a press on the button begins.
  template <class T>
  void setTouchInCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    touchInCB = stage::Callback(target, selector);
  }
  // Called when the press ends with a release, over the button or not.
  template <class T>
  void setTouchOutCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    touchOutCB = stage::Callback(target, selector);
  }
  // Only stores the flag: children keep theirs, and the look does not change
  // (setDisabled greys a skin).
  void setEnabled(bool b) override { buttonEnabled = b; }
  bool isEnabled() const { return buttonEnabled; }

  void touchPressEvent(stage::Touch* touch) override;
  void touchMoveInEvent(stage::Touch* touch) override;
  void touchMoveOutEvent(stage::Touch* touch) override;
  void touchReleaseEvent(stage::Touch* touch) override;

  int tagValue = -1;
  float pressScale = 0.1f;

 protected:
  // Shows the pressed look (on) or the normal one; repeating either changes nothing.
  virtual void showPressed(bool on);

 private:
  stage::Callback touchInCB;
  stage::Callback touchOutCB;
  PressScaler scaler;
  bool buttonEnabled = true;
};

}  // namespace uilib
