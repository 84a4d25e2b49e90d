/*
 * Makes a software controller through SDL on the first attach() and then sets its buttons; set()
 * attaches by itself, so no set-up call is needed.
 */
#include "hosts/VirtualPad.h"

#include "engine/core/Log.h"

namespace quenz {

VirtualPad::~VirtualPad() {
  if (joystick_) SDL_JoystickClose(joystick_);
  // Tested apart from joystick_, because attaching can succeed and opening fail, which leaves a
  // device with no handle.
  if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
}

bool VirtualPad::attach() {
  if (joystick_) return true;
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    stage::Log::format("VirtualPad::attach,error,no controller support: %s", SDL_GetError());
    return false;
  }
  deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
  joystick_ = deviceIndex_ >= 0 ? SDL_JoystickOpen(deviceIndex_) : nullptr;
  if (!joystick_) stage::Log::format("VirtualPad::attach,error,cannot make a virtual controller: %s", SDL_GetError());
  return joystick_ != nullptr;
}

bool VirtualPad::set(SDL_GameControllerButton button, bool down) {
  if (!attach()) return false;
  // SDL applies the new state at its next joystick update, not within this call.
  return SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

}  // namespace quenz
