#include "hosts/FrameRateDisplay.h"

#include <string>

#include "engine/runtime/Director.h"

namespace quenz {
namespace {

constexpr float kFontSize = 20;
constexpr float kMargin = 8;
// The text's top edge, as a share of the window's height from its top: below the
// run's hero portrait and the menu's head, which reach 0.22 of it at 21:9.
constexpr float kTop = 0.25f;

}  // namespace

FrameRateDisplay::FrameRateDisplay(bool shown) {
  label_ = stage::TextLabel::create("-- fps", "times", kFontSize);
  if (!label_) return;
  stage::Size window = stage::Director::shared().getWinSize();
  label_->setAnchorPoint({0, 1});
  label_->setPosition(kMargin, window.height * (1 - kTop));
  label_->setColor({255, 255, 0});
  label_->setVisible(shown);
  stage::Director::shared().setOverlay(label_.get());
}

FrameRateDisplay::~FrameRateDisplay() { stage::Director::shared().setOverlay(nullptr); }

void FrameRateDisplay::toggle() {
  if (label_) label_->setVisible(!label_->isVisible());
}

void FrameRateDisplay::frameDrawn(double seconds) {
  ++frames_;
  if (secondStart_ < 0) secondStart_ = seconds;
  if (seconds - secondStart_ < 1) return;
  if (label_) label_->setString(std::to_string(frames_) + " fps");
  frames_ = 0;
  secondStart_ += 1;
  if (seconds - secondStart_ >= 1) secondStart_ = seconds;
}

}  // namespace quenz
