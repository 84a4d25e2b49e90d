/*
 * Turns host input into calls on stage's touch and key dispatchers and on the app delegate.
 * Scripted events enter through apply() and end in the same methods as live ones. Two flags carry
 * state between calls: whether the finger is down and whether the game is in the background. New
 * input is dropped while a replay plays back.
 */
#include "hosts/HostInput.h"

#include "engine/platform/Renderer.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/ReplayMgr.h"

namespace quenz {
namespace {

constexpr int kFinger = 0;

// A replay plays its own recorded input; the player's would make it differ.
bool playingBack() { return ReplayMgr::getInstance()->isPlayingBack(); }

}  // namespace

stage::Vec2 HostInput::toPoints(stage::Vec2 pixel) {
  stage::Renderer* renderer = stage::Renderer::current();
  // Without a current renderer there is no mapping, so the pixel passes through unchanged.
  return renderer ? renderer->pointFromOutputPixel(pixel) : pixel;
}

void HostInput::pointerDown(stage::Vec2 pixel) {
  if (playingBack()) return;
  fingerDown_ = true;
  stage::TouchDispatcher::shared().touchBegan(kFinger, toPoints(pixel));
}

void HostInput::pointerMove(stage::Vec2 pixel) {
  if (playingBack()) return;
  if (fingerDown_) stage::TouchDispatcher::shared().touchMoved(kFinger, toPoints(pixel));
}

// Does without the replay check: a finger pressed before playback began must still be lifted, or
// its touch would never end.
void HostInput::pointerUp(stage::Vec2 pixel) {
  if (!fingerDown_) return;
  fingerDown_ = false;
  stage::TouchDispatcher::shared().touchEnded(kFinger, toPoints(pixel));
}

void HostInput::wheel(stage::Vec2 pixel, float dx, float dy) {
  if (playingBack()) return;
  stage::TouchDispatcher::shared().dispatchWheel(toPoints(pixel), dx, dy);
}

void HostInput::text(const std::string& utf8) {
  if (!playingBack()) stage::KeyDispatcher::shared().dispatchText(utf8);
}

void HostInput::key(const std::string& name) {
  if (!playingBack()) stage::KeyDispatcher::shared().dispatchKey(name);
}

void HostInput::back() {
  if (!playingBack()) stage::KeyDispatcher::shared().dispatchBack();
}

void HostInput::menu() {
  if (!playingBack()) stage::KeyDispatcher::shared().dispatchMenu();
}

void HostInput::enterBackground() {
  if (playingBack()) return;
  if (background_) return;
  background_ = true;
  // Cleared along with the cancel, so a later pointerUp() for the same press sends no touchEnded
  // for a cancelled touch.
  fingerDown_ = false;
  stage::TouchDispatcher::shared().cancelAllTouches();
  app_.applicationDidEnterBackground();
}

// Works during playback too, so a game already in the background can come back.
void HostInput::enterForeground() {
  if (!background_) return;
  background_ = false;
  app_.applicationWillEnterForeground();
}

void HostInput::apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  stage::Vec2 pixel{event.x, event.y};
  switch (event.kind) {
    case Kind::Down: pointerDown(pixel); break;
    case Kind::Move: pointerMove(pixel); break;
    case Kind::Up: pointerUp(pixel); break;
    case Kind::Back: back(); break;
    case Kind::Menu: menu(); break;
    case Kind::Background: enterBackground(); break;
    case Kind::Foreground: enterForeground(); break;
    case Kind::Key: key(event.name); break;
    // A controller's buttons come back through SDL's controller events (the host's VirtualPad).
    case Kind::Pad: break;
  }
}

}  // namespace quenz
