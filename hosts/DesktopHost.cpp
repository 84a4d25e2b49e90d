/*
 * Runs the game in a desktop window from start to exit code. run() prepares the writable
 * directory, opens the log and the window, launches the app and then stays in loop() until the
 * director ends or an event asks to quit. Each pass hands the SDL events through handle() to
 * HostInput, the window, the pads or the frame rate text, then lets the director run a frame. The
 * window must outlive the director's shutdown, and SDL must outlive the window.
 */
#include "hosts/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "game/shell/AppDelegate.h"
#include "hosts/DesktopWindow.h"
#include "hosts/FrameCapture.h"
#include "hosts/FramePacer.h"
#include "hosts/FrameRateDisplay.h"
#include "hosts/GamePads.h"
#include "hosts/HostInput.h"
#include "hosts/HostSetup.h"
#include "hosts/LogFile.h"

namespace quenz {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

stage::Director& director() { return stage::Director::shared(); }

double secondsNow() { return SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options) : options_(options) {}

// The frame rate text takes itself off the director, the pads close their controllers and the
// window destroys its renderer; all of these must happen before SDL_Quit(). Members left null by
// an early return are harmless to reset.
DesktopHost::~DesktopHost() {
  frameRate_.reset();
  pads_.reset();
  window_.reset();
  SDL_Quit();
}

bool DesktopHost::openWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "quenz: no display (%s); run quenz --headless instead\n", SDL_GetError());
    return false;
  }
  window_ = std::make_unique<DesktopWindow>();
  if (!window_->open(options_.windowWidth, options_.windowHeight)) return false;
  window_->renderer()->setDesignSize(director().getWinSize());
  // SDL sends SDL_TEXTINPUT events only while text input is started.
  SDL_StartTextInput();
  // Controllers are a bonus: without the subsystem the game still plays by mouse and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) pads_ = std::make_unique<GamePads>();
  else stage::Log::format("DesktopHost::openWindow,no controllers: %s", SDL_GetError());
  return true;
}

int DesktopHost::run() {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "quenz: no display (DISPLAY is unset); run quenz --headless instead\n");
    return 1;
  }
  // The log file lives in the directory that prepare() returns, so this comes first. The log is a
  // local of run() and therefore still open during the shutdown below.
  writableDir_ = HostSetup::prepare(options_);
  LogFile log(writableDir_);
  if (!openWindow()) return 1;
  AppDelegate app;
  HostInput input(app);
  app.applicationDidFinishLaunching();
  // loop() and the F3 key use frameRate_ without a null check, so it must exist before the first
  // event is handled.
  frameRate_ = std::make_unique<FrameRateDisplay>(options_.showFps);
  loop(input);
  director().shutdown();  // while the window, the renderer and the log file are still there
  return 0;
}

// One frame per pass: events, the director's frame for the real time passed, and
// a sleep: on the software renderer, whose present() does not wait for vsync,
// till the next frame is due; on an accelerated one, for what is left of 1/60 s
// after a present() that did not wait. In the background the loop waits for
// events instead of spinning.
void DesktopHost::loop(HostInput& input) {
  double last = secondsNow();
  FramePacer pacer(last, kFrameSeconds);
  const bool paced = window_->renderer()->isSoftware();
  while (!director().isEnded()) {
    // Called with a null event, the wait leaves what arrived in the queue for the poll below. The
    // 100 ms limit keeps the director's frame running about ten times a second in the background.
    if (input.isInBackground()) SDL_WaitEventTimeout(nullptr, 100);
    double frameStart = secondsNow();
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (!handle(event, input)) return;
    // The time passed is measured from frame start to frame start, so it includes the previous
    // pass's drawing and sleep.
    director().mainLoop(frameStart - last);
    if (!input.isInBackground()) frameRate_->frameDrawn(secondsNow());
    last = frameStart;
    double now = secondsNow();
    // The unpaced case keeps 1 ms in hand for a late wake-up: after 10 ms of work, 16.7 - 10 - 1
    // leaves 5.7, and the cast below makes that a 5 ms delay. When present() waited for vsync the
    // result is near or below zero and there is no sleep.
    double wait = paced ? pacer.waitAfterFrame(now) : kFrameSeconds - (now - frameStart) - 0.001;
    if (wait >= 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
}

bool DesktopHost::handle(const SDL_Event& event, HostInput& input) {
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.pointerDown(window_->outputPixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.pointerMove(window_->outputPixel(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.pointerUp(window_->outputPixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The pointer position is read from SDL's mouse state, in window coordinates like the other
      // mouse events.
      SDL_GetMouseState(&x, &y);
      input.wheel(window_->outputPixel(x, y), event.wheel.preciseX, event.wheel.preciseY);
      break;
    }
    case SDL_TEXTINPUT: input.text(event.text.text); break;
    case SDL_KEYDOWN: return handleKey(event, input);
    case SDL_WINDOWEVENT: handleWindowEvent(event, input); break;
    default:
      if (pads_) pads_->handle(event, input);
      break;
  }
  return true;
}

bool DesktopHost::handleKey(const SDL_Event& event, HostInput& input) {
  // A held key counts as one press; without this, holding F11 would keep switching full screen.
  if (event.key.repeat) return true;
  SDL_Keycode key = event.key.keysym.sym;
  bool alt = event.key.keysym.mod & KMOD_ALT;
  if (key == SDLK_ESCAPE) input.back();
  else if (key == SDLK_F1) input.menu();
  else if (key == SDLK_F3) frameRate_->toggle();
  else if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) window_->toggleFullScreen();
  else if (key == SDLK_F12) saveScreenshot();
  else input.key(SDL_GetKeyName(key));
  return true;
}

void DesktopHost::handleWindowEvent(const SDL_Event& event, HostInput& input) {
  switch (event.window.event) {
    // Minimising can bring both events, so enterBackground() may be called twice in a row; the
    // same goes for enterForeground() on restoring.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: input.enterBackground(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: input.enterForeground(); break;
    default: break;
  }
}

void DesktopHost::saveScreenshot() {
  std::time_t now = std::time(nullptr);
  char name[64];
  std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now));
  // Plain concatenation: writableDir_ has to end with a separator.
  std::string path = writableDir_ + name;
  if (FrameCapture::save(path)) stage::Log::format("DesktopHost::screenshot,saved %s", path.c_str());
}

}  // namespace quenz
