#pragma once
// What a game controller's buttons mean, as the keys the game already knows.
//
//   button                 in a run in play     elsewhere (menus, pages, a paused run)
//   A                      Space (tap)          Return (press the focused button)
//   B                      back key             back key
//   Start                  P (pause)            Return
//   X                      R (role skill)       -
//   left / right shoulder  1 / 2 (props)        Tab
//   d-pad left/up/right/down 3 / 4 / 5 / 6      Left / Up / Right / Down (move the focus)
// The left stick moves like the d-pad.
#include <SDL_gamecontroller.h>

#include <string>

namespace quenz {

struct PadAction {
  bool back = false;
  // The key name to dispatch; empty with back false: nothing.
  std::string key;
};

class PadMapping {
 public:
  static PadAction forButton(SDL_GameControllerButton button, bool runInPlay);
};

}  // namespace quenz
