#pragma once
// The button of every screen: a themed image (and text) that grows by
// pressScale while pressed, or shows its pressed skin when it has one, and
// clicks when a touch that began on it is released over it. Call-backs get the
// button and a pointer to its tagValue.
//
//   state            event                  result
//   idle             press on the button    pressed look; touch-in call-back
//   pressed, inside  touch moves out        normal look
//   pressed, outside touch moves back in    pressed look (no call-back)
//   pressed, inside  release                normal look; click; touch-out call-back
//   pressed, outside release                normal look; touch-out call-back (no click)
//   pressed          touch cancelled        normal look; no click, no touch-out call-back
//   disabled         any                    the touch is taken and ignored; the look stays
// The pressed look is the pressed skin when there is one, else the scale at rest
// times 1 + pressScale; the normal look puts back the normal skin or the scale.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/ui/BasWidget.h"
#include "game/ui/PressScaler.h"

namespace uilib {

class BasButton : public BasWidget {
 public:
  BasButton();
  const char* className() const override { return "BasButton"; }

  // A text skin of text in size s from the current theme's entry theme (font
  // "times" when fontName is empty); with pressedTheme, a pressed skin made alike.
  void setButtonInfo(const std::string& text, const std::string& theme, const stage::Size& s,
                     const std::string& pressedTheme, const std::string& fontName, int fontSize, stage::Color color);
  // An image skin of theme in size s with a bitmap-font text centred on it when
  // text and fontFile are given; a 0 x 0 size takes the text's size.
  void setButtonInfo(const char* text, const char* fontFile, const std::string& theme, const stage::Size& s,
                     stage::Color color);
  // As the previous, on a nine-part background of theme.
  void setButtonInfoWithBorder(const char* text, const char* fontFile, const std::string& theme,
                               const stage::Size& s, stage::Color color);

  template <class T>
  void setTouchInCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    touchInCB = stage::Callback(target, selector);
  }
  template <class T>
  void setTouchOutCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    touchOutCB = stage::Callback(target, selector);
  }
  // Only stores the flag: children keep theirs, and the look does not change
  // (setDisabled greys the skin).
  void setEnabled(bool b) override { buttonEnabled = b; }
  bool isEnabled() const { return buttonEnabled; }
  const std::string& getTheme() const { return theme; }
  const std::string& getText() const { return text; }
  BasSkin* getNormalSkin() const { return normalSkin.get(); }
  BasSkin* getPressedSkin() const { return pressedSkin.get(); }

  void touchPressEvent(stage::Touch* touch) override;
  void touchMoveInEvent(stage::Touch* touch) override;
  void touchMoveOutEvent(stage::Touch* touch) override;
  void touchReleaseEvent(stage::Touch* touch) override;

  int tagValue = -1;
  float pressScale = 0.1f;

 private:
  void useNormalSkin(BasSkin* made);
  void showPressed(bool on);
  void showSkin(BasSkin* shown);

  std::string text;
  std::string theme;
  stage::Ref<BasSkin> normalSkin;
  stage::Ref<BasSkin> pressedSkin;
  stage::Callback touchInCB;
  stage::Callback touchOutCB;
  PressScaler scaler;
  bool buttonEnabled = true;
};

}  // namespace uilib
