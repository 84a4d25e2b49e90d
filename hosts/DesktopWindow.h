#pragma once
// The desktop program's window: a resizable, high-DPI aware SDL window with its
// renderer, full screen on request, and the mapping from window coordinates to
// the renderer's output pixels. Leaving full screen gives the window back the
// size it had before, so the drawable size and the letter-box are taken again
// even where no window manager restores the window (SDL would otherwise keep
// the full-screen size and draw the view zoomed into a corner).
// SDL's video subsystem must be initialised before open() and quit after the
// window is gone.
#include <memory>

#include "engine/core/Vec2.h"

struct SDL_Window;

namespace stage {
class Renderer;
}

namespace quenz {

class DesktopWindow {
 public:
  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Opens the window of width x height and its renderer (made current); false,
  // with the reason on standard error, when either cannot be made.
  bool open(int width, int height);
  // Enters full screen at the desktop's resolution, or leaves it for the size
  // the window had before; one log line says which, or why it failed.
  void toggleFullScreen();
  bool isFullScreen() const;
  // A point in window coordinates, in the renderer's output pixels.
  stage::Vec2 outputPixel(int windowX, int windowY) const;
  stage::Renderer* renderer() const { return renderer_.get(); }
  SDL_Window* sdlWindow() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<stage::Renderer> renderer_;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
};

}  // namespace quenz
