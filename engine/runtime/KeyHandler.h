#pragma once
// What KeyDispatcher calls on a registered handler: the back and menu keys, text
// typed (UTF-8) and named keys ("Return", "Backspace", "Left", ...). A handler
// that is destroyed unregisters itself.
#include <string>

namespace stage {

class KeyHandler {
 public:
  virtual ~KeyHandler();

  virtual void keyBackClicked();
  virtual void keyMenuClicked();
  virtual void onTextInput(const std::string& utf8);
  virtual void onKeyPressed(const std::string& name);
};

}  // namespace stage
