#include "game/shell/AppDelegate.h"

#include "engine/runtime/Director.h"
#include "game/shell/DemoScene.h"

namespace quenz {

bool AppDelegate::applicationDidFinishLaunching() {
  stage::Director::shared().runWithScene(DemoScene::create());
  return true;
}

void AppDelegate::applicationDidEnterBackground() { stage::Director::shared().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { stage::Director::shared().startAnimation(); }

}  // namespace quenz
