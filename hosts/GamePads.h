#pragma once
// The game controllers, through SDL's game controller API: each is opened when
// it is plugged in (or already there at start) and closed when it goes. The
// first controller to press a button becomes the active one; the others are
// ignored until it is unplugged. Button presses become the game's keys through
// PadMapping; the left stick, pushed past half way, acts as the d-pad.
#include <SDL.h>

#include <map>
#include <optional>

namespace quenz {

class HostInput;

class GamePads {
 public:
  GamePads() = default;
  ~GamePads();
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // Handles a controller event; false for any other event.
  bool handle(const SDL_Event& event, HostInput& input);
  size_t openCount() const { return open_.size(); }
  std::optional<SDL_JoystickID> activeId() const { return active_; }

 private:
  void plugged(int deviceIndex);
  void unplugged(SDL_JoystickID id);
  // False when the event's controller is not (or cannot become) the active one.
  bool fromActive(SDL_JoystickID id, bool pressing);
  void press(SDL_GameControllerButton button, HostInput& input);
  void stick(SDL_GameControllerAxis axis, int value, HostInput& input);

  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::optional<SDL_JoystickID> active_;
  // The stick's current direction per axis (-1, 0, 1), so a push presses once.
  int stickX_ = 0, stickY_ = 0;
};

}  // namespace quenz
