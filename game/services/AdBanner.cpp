/*
 * Forwards banner and share requests to static Java methods; the arguments passed must match the
 * JNI signature in number, order and type.
 */
#include "game/services/AdBanner.h"

#include "engine/platform/HostBridge.h"

AdBanner* AdBanner::getInstance() {
  static AdBanner banner;
  return &banner;
}

void AdBanner::showBanner() { stage::HostBridge::shared().callStaticMethod(kHostClass, "showBanner", "()V"); }

void AdBanner::shareGame(const std::string& text, const std::string& imagePath) {
  stage::HostBridge::shared().callStaticMethod(kHostClass, "shareGame", "(Ljava/lang/String;Ljava/lang/String;)V",
                                               {text, imagePath});
}
