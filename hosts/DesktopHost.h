#pragma once
// quenz, the desktop program: a resizable, high-DPI aware SDL window (the design
// resolution is its first size in points; later sizes letter-box), the fixed
// 60 Hz logic step with vsync where the driver has it and a sleep where not, and
// the keys and window events mapped as the table below says. Log lines also go
// to quenz.log in the writable directory.
//
//   SDL event                         result
//   left button down / motion / up    finger down / moved (while down) / up
//   wheel                             TouchDispatcher::dispatchWheel at the pointer
//   text input                        KeyDispatcher::dispatchText
//   Esc / F1                          back key / menu key
//   F11, Alt+Enter                    toggle full screen
//   F3                                show or hide the frame rate
//   F12                               PNG screenshot in the writable directory
//   other key                         KeyDispatcher::dispatchKey(SDL key name: "Space", "Left")
//   focus lost, minimised             enter the background
//   focus gained, restored            enter the foreground
//   window closed, quit               the program ends
//   controller plugged, button, stick GamePads (buttons as keys, see PadMapping)
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "hosts/HostOptions.h"

struct SDL_Window;
union SDL_Event;

namespace stage {
class Renderer;
}

namespace quenz {

class FrameRateDisplay;
class GamePads;
class HostInput;

class DesktopHost {
 public:
  explicit DesktopHost(const HostOptions& options);
  ~DesktopHost();

  // The process exit code: 0, or 1 when there is no display.
  int run();

 private:
  bool openWindow();
  void loop(HostInput& input);
  // False when the event ends the program.
  bool handle(const SDL_Event& event, HostInput& input);
  bool handleKey(const SDL_Event& event, HostInput& input);
  void handleWindowEvent(const SDL_Event& event, HostInput& input);
  stage::Vec2 outputPixel(int windowX, int windowY) const;
  void toggleFullScreen();
  void saveScreenshot();

  const HostOptions& options_;
  std::string writableDir_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<stage::Renderer> renderer_;
  std::unique_ptr<GamePads> pads_;
  std::unique_ptr<FrameRateDisplay> frameRate_;
};

}  // namespace quenz
