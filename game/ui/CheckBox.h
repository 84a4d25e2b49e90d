#pragma once
// A toggle: a square check-mark icon on the left and a text on the right. A
// release toggles the mark wherever the touch ends; only a release over the box
// clicks. Call-backs get the box and a pointer to its tagValue.
//
//   state            event                 result
//   idle             press on the box      grown by 10 %
//   pressed, inside  touch moves out       rest scale
//   pressed, outside touch moves back in   grown
//   pressed          release inside        rest scale; mark toggled; click
//   pressed          release outside       rest scale; mark toggled; no click
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/ui/BasWidget.h"
#include "game/ui/PressScaler.h"

namespace uilib {

class BasLabel;

class CheckBox : public BasWidget {
 public:
  CheckBox();
  const char* className() const override { return "CheckBox"; }

  // A box of size s: the icon and a TrueType text (entry theme, font "times" when
  // empty) 10 points right of it; bgTheme, when set, is the box's background.
  void setCheckInfo(const std::string& text, const std::string& theme, const std::string& bgTheme,
                    const stage::Size& s, const std::string& fontName, int fontSize, stage::Color color);
  // The icon and a bitmap-font text of fontFile starting 90 points from the left.
  void setCheckInfo(const char* text, const char* fontFile, const std::string& bgTheme, const stage::Size& s,
                    stage::Color color);
  // Shows the checked or the unchecked mark.
  void setCheck(bool on);
  bool isChecked() const { return ticked; }
  const std::string& getText() const { return text; }
  BasLabel* getLabelWidget() const { return labelWidget; }
  BasWidget* getIconWidget() const { return iconWidget; }

  // With boxSize 0 x 0, the larger of the frame's size and the icon beside the text.
  void getPreferedSize(stage::Size& size) override;
  // A box without a skin takes its background from bgTheme.
  void layoutCompleted() override;
  void touchPressEvent(stage::Touch* touch) override;
  void touchMoveInEvent(stage::Touch* touch) override;
  void touchMoveOutEvent(stage::Touch* touch) override;
  void touchReleaseEvent(stage::Touch* touch) override;

  int tagValue = -1;

 private:
  // The icon widget with its two marks, on the box's left edge.
  void addIcon(const std::string& background, const stage::Size& s);

  std::string text;
  std::string bgTheme;
  stage::Size boxSize;
  bool ticked = false;
  stage::Ref<BasSkin> checkedSkin;
  stage::Ref<BasSkin> uncheckedSkin;
  BasWidget* iconWidget = nullptr;
  BasLabel* labelWidget = nullptr;
  PressScaler scaler;
};

}  // namespace uilib
