#pragma once
// quenz, the desktop program: a DesktopWindow (the design resolution is its
// first size in points; later sizes and full screen letter-box), the fixed
// 60 Hz logic step with vsync where the driver has it and a sleep where not, and
// the keys and window events mapped as the table below says. Log lines also go
// to quenz.log in the writable directory.
//
//   SDL event                         result
//   left button down / motion / up    finger down / moved (while down) / up
//   wheel                             TouchDispatcher::dispatchWheel at the pointer
//   text input                        KeyDispatcher::dispatchText
//   Esc / F1                          back key / menu key
//   F11, Alt+Enter                    toggle full screen (leaving it restores the window's size)
//   F3                                show or hide the frame rate
//   F12                               PNG screenshot in the writable directory
//   other key                         KeyDispatcher::dispatchKey(SDL key name: "Space", "Left")
//   focus lost, minimised             enter the background
//   focus gained, restored            enter the foreground
//   window closed, quit               the program ends
//   controller plugged, button, stick GamePads (buttons as keys, see PadMapping)
#include <memory>
#include <string>

#include "hosts/HostOptions.h"

union SDL_Event;

namespace quenz {

class FrameRateDisplay;
class GamePads;
class DesktopWindow;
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
  void saveScreenshot();

  const HostOptions& options_;
  std::string writableDir_;
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<GamePads> pads_;
  std::unique_ptr<FrameRateDisplay> frameRate_;
};

}  // namespace quenz
