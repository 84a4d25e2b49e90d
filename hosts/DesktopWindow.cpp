/*
 * Owns the SDL window and the renderer drawn into it. open() has to succeed before
 * toggleFullScreen() or outputPixel() is called, as both use the window unchecked. The windowed
 * size is remembered on entering full screen and applied again on leaving.
 */
#include "hosts/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"

namespace quenz {

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
  // The renderer was created for this window, so it goes first.
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

bool DesktopWindow::open(int width, int height) {
  window_ = SDL_CreateWindow("Quenz Run", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::fprintf(stderr, "quenz: cannot open a window (%s); run quenz --headless instead\n", SDL_GetError());
    return false;
  }
  renderer_ = stage::Renderer::createForWindow(window_);
  if (!renderer_) return false;
  renderer_->makeCurrent();
  return true;
}

bool DesktopWindow::isFullScreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP has more than one bit, one of them shared with plain full
  // screen, so the whole mask is compared.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::toggleFullScreen() {
  const bool leaving = isFullScreen();
  if (!leaving) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    stage::Log::format("DesktopWindow::toggleFullScreen,error,%s", SDL_GetError());
    return;
  }
  if (leaving) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  stage::Log::line(leaving ? "DesktopWindow::toggleFullScreen,windowed" : "DesktopWindow::toggleFullScreen,full screen");
}

stage::Vec2 DesktopWindow::outputPixel(int windowX, int windowY) const {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  stage::Size output = renderer_->getOutputSize();
  // In a 1280-wide window with 2560 output pixels, x = 100 becomes 200. The max() avoids dividing
  // by a zero size.
  return {windowX * output.width / std::max(windowW, 1), windowY * output.height / std::max(windowH, 1)};
}

}  // namespace quenz
