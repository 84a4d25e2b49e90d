#include "game/shell/AppDelegate.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "game/progress/GameDataMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/services/SoundMgr.h"
#include "game/shell/GameRunMgr.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/MainScene.h"
#include "game/shell/ReplayMgr.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UiGalleryLayer.h"

namespace quenz {
namespace {

// A fixed start of the clock that then advances with the simulated frames, so a
// day-dependent feature can be tried on any day and a run stays reproducible.
void fixClock(const std::string& text) {
  tm local{};
  if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &local)) {
    stage::Log::format("AppDelegate::fixClock,error,bad time \"%s\", the system clock stays", text.c_str());
    return;
  }
  local.tm_isdst = -1;
  double start = static_cast<double>(mktime(&local));
  stage::Clock::setSource(
      [start] { return start + static_cast<double>(stage::Director::shared().getTotalFrames()) / 60.0; });
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
  const LaunchOptions& options = LaunchOptions::shared();
  if (!options.now.empty()) fixClock(options.now);
  if (!options.lang.empty()) UiResMgr::setLanguageOverride(options.lang);
  uilib::FocusNavigator::getInstance()->attach();
  // While a run is in play its keys are the board's (Space jumps, Up too), not the focus's.
  uilib::FocusNavigator::getInstance()->setSuspendedCB(
      [] {
        // A replay plays its recorded presses itself; keys must not press a second time.
        return ReplayMgr::getInstance()->isPlayingBack() ||
               (GameRunMgr::isExist() && GameRunMgr::getInstance()->isRunInPlay());
      });
  if (options.uiGallery) {
    GameDataMgr::getInstance()->init();
    UiResMgr::getInstance()->init();
    stage::Director::shared().runWithScene(uilib::UiGalleryLayer::scene());
    return true;
  }
  stage::Director::shared().runWithScene(MainScene::create());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  ReplayMgr::getInstance()->notePause();
  SoundMgr::getInstance()->pauseAllSound();
  if (GameRunMgr::isExist()) GameRunMgr::getInstance()->pauseGameIfNeed();
  stage::Director::shared().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
  SoundMgr::getInstance()->resumeAllSound();
  stage::Director::shared().startAnimation();
}

}  // namespace quenz
