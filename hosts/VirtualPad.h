#pragma once
// A controller made in software with SDL's virtual joystick, for scripted
// headless runs: its buttons reach the game through SDL's game controller
// events exactly as a plugged-in controller's do. Attached on first use.
#include <SDL.h>

#include <string>

namespace quenz {

class VirtualPad {
 public:
  VirtualPad() = default;
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Presses or lets go of button (SDL's name: "a", "b", "start", "dpup", ...);
  // false, with one log line, when SDL cannot make the controller.
  bool set(SDL_GameControllerButton button, bool down);
  // Plugs the controller in (SDL then reports it); false, with one log line, on failure.
  bool attach();

 private:
  SDL_Joystick* joystick_ = nullptr;
  int deviceIndex_ = -1;
};

}  // namespace quenz
