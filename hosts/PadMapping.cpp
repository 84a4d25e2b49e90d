/*
 * Turns one controller button into a key name or the back action with a single switch; no state is
 * kept, so the caller says on each call whether a run is in play.
 */
#include "hosts/PadMapping.h"

namespace quenz {

PadAction PadMapping::forButton(SDL_GameControllerButton button, bool runInPlay) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return {false, runInPlay ? "Space" : "Return"};
    case SDL_CONTROLLER_BUTTON_B: return {true, ""};
    case SDL_CONTROLLER_BUTTON_START: return {false, runInPlay ? "P" : "Return"};
    // Outside a run X yields an empty key with back false, the same "nothing" that default returns
    // for unlisted buttons.
    case SDL_CONTROLLER_BUTTON_X: return {false, runInPlay ? "R" : ""};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {false, runInPlay ? "1" : "Tab"};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return {false, runInPlay ? "2" : "Tab"};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {false, runInPlay ? "3" : "Left"};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return {false, runInPlay ? "4" : "Up"};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {false, runInPlay ? "5" : "Right"};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {false, runInPlay ? "6" : "Down"};
    default: return {};
  }
}

}  // namespace quenz
