#pragma once
// Hands what a host receives to stage and the game, the same way for the desktop
// and the headless host: the mouse as one finger (touch id 0, only while the
// button is down), the wheel, typed text, named keys, the back and menu keys,
// and going to the background and back. Positions arrive in output pixels
// (y downwards) and are mapped to design points (y upwards) through the
// renderer's letter-boxed mapping.
#include <string>

#include "engine/core/Vec2.h"
#include "hosts/InputScript.h"

namespace quenz {

class AppDelegate;

class HostInput {
 public:
  explicit HostInput(AppDelegate& app) : app_(app) {}

  void pointerDown(stage::Vec2 pixel);
  // Ignored unless the finger is down.
  void pointerMove(stage::Vec2 pixel);
  void pointerUp(stage::Vec2 pixel);
  void wheel(stage::Vec2 pixel, float dx, float dy);
  void text(const std::string& utf8);
  void key(const std::string& name);
  void back();
  void menu();
  // Cancels the finger and tells the game once, however often it is called.
  void enterBackground();
  // Tells the game once after enterBackground().
  void enterForeground();
  // One scripted event of a headless run.
  void apply(const InputEvent& event);

  bool isInBackground() const { return background_; }

 private:
  static stage::Vec2 toPoints(stage::Vec2 pixel);

  AppDelegate& app_;
  bool fingerDown_ = false;
  bool background_ = false;
};

}  // namespace quenz
