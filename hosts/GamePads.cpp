/*
 * Turns SDL controller events into the game's key and back presses. Plug events keep open_ in step
 * with the connected controllers, keyed by instance id. Button and stick events pass fromActive()
 * first, so just one controller plays at a time; a stick push is then translated to a d-pad button
 * and takes the same path through press().
 */
#include "hosts/GamePads.h"

#include "engine/core/Log.h"
#include "game/ui/FocusNavigator.h"
#include "hosts/HostInput.h"
#include "hosts/PadMapping.h"

namespace quenz {
namespace {

// Half way, with a little less to let go, so a stick resting near the edge does not flicker.
constexpr int kPushed = 16384;
constexpr int kReleased = 12000;

// The answer depends on the previous direction: 13000 keeps a stick that was at 1 there, but
// leaves a centred one at 0 until it reaches 16384.
int direction(int value, int previous) {
  if (value >= kPushed) return 1;
  if (value <= -kPushed) return -1;
  if (previous != 0 && (value >= kReleased || value <= -kReleased)) return previous;
  return 0;
}

}  // namespace

GamePads::~GamePads() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool GamePads::handle(const SDL_Event& event, HostInput& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: plugged(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: unplugged(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (fromActive(event.cbutton.which, true))
        press(static_cast<SDL_GameControllerButton>(event.cbutton.button), input);
      return true;
    // Releases are consumed without effect, since press() delivers the whole key at button down.
    case SDL_CONTROLLERBUTTONUP: return true;
    case SDL_CONTROLLERAXISMOTION:
      if (fromActive(event.caxis.which, false))
        stick(static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value, input);
      return true;
    default: return false;
  }
}

// SDL's added event carries a device index, while the removed event and all later ones carry the
// instance id; hence the lookup before storing.
void GamePads::plugged(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    stage::Log::format("GamePads::plugged,error,cannot open controller %d: %s", deviceIndex, SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (open_.count(id)) {
    // SDL counts opens of the same controller, so this gives back the extra one and leaves the
    // stored handle valid.
    SDL_GameControllerClose(controller);
    return;
  }
  open_[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  stage::Log::format("GamePads::plugged,%s", name ? name : "controller");
}

void GamePads::unplugged(SDL_JoystickID id) {
  auto it = open_.find(id);
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  // The next controller to press a button can now take over, and its stick starts from the centre.
  if (active_ == id) {
    active_.reset();
    stickX_ = stickY_ = 0;
  }
}

bool GamePads::fromActive(SDL_JoystickID id, bool pressing) {
  if (!open_.count(id)) return false;
  // Stick motion passes pressing as false, so a drifting stick cannot claim the active place.
  if (!active_ && pressing) active_ = id;
  return active_ == id;
}

void GamePads::press(SDL_GameControllerButton button, HostInput& input) {
  PadAction action = PadMapping::forButton(button, uilib::FocusNavigator::getInstance()->isSuspended());
  if (action.back) input.back();
  else if (!action.key.empty()) input.key(action.key);
}

void GamePads::stick(SDL_GameControllerAxis axis, int value, HostInput& input) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
  int& current = horizontal ? stickX_ : stickY_;
  int now = direction(value, current);
  if (now == current) return;
  current = now;
  // Returning to the centre is recorded but presses nothing; it lets the next push in the same
  // direction count again.
  if (now == 0) return;
  // SDL's stick y grows downwards.
  SDL_GameControllerButton as = horizontal ? (now < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                                           : (now < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  press(as, input);
}

}  // namespace quenz
