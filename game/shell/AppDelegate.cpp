#include "game/shell/AppDelegate.h"

namespace quenz {

bool AppDelegate::applicationDidFinishLaunching() { return true; }

void AppDelegate::applicationDidEnterBackground() {}

void AppDelegate::applicationWillEnterForeground() {}

}  // namespace quenz
