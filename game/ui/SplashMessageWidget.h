#pragma once
// A passing notice: a text on a nine-part background that grows in at the
// centre of a host node, stays delayTime seconds, squashes away and removes
// itself, then calls its finished call-back with itself. The text keeps its own
// width up to 0.8 of the host's and wraps beyond; the notice is 1.1 times the
// text, and at least a third as high as it is wide.
//
//   state      event                  result
//   made       (at once)              entrance: grows horizontally from nothing
//   entered    delayTime > 0          waits delayTime seconds, then the exit
//   entered    delayTime <= 0         the exit at once
//   exiting    exit ends              finished call-back; removed with clean-up
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "game/ui/BasWidget.h"

namespace uilib {

class BasLabel;

class SplashMessageWidget : public BasWidget {
 public:
  // Shows text over host (added to its engine node at z-order 10000); bgTheme
  // may be empty (no background); an empty font is "times".
  SplashMessageWidget(TouchNode* host, const std::string& text, const std::string& bgTheme,
                      const std::string& fontName, float fontSize, stage::Color color);
  const char* className() const override { return "SplashMessageWidget"; }

  void setDelayTime(float seconds) { delayTime = seconds; }
  // The entrance's (exit's) duration.
  void setMoveInTime(float seconds);
  void setMoveOutTime(float seconds);
  template <class T>
  void setFinishedCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    finishedCB = stage::Callback(target, selector);
  }
  BasLabel* getLabel() const { return label; }

 private:
  // Gives the label the text on one line, or wrapped at widest when longer; its size.
  stage::Size fitLabel(const std::string& text, float widest, const std::string& fontName, float fontSize,
                       stage::Color color);
  void onEntered(stage::Node* sender, void* data);
  void onExited(stage::Node* sender, void* data);

  float delayTime = 0.5f;
  stage::Callback finishedCB;
  BasLabel* label = nullptr;
};

}  // namespace uilib
