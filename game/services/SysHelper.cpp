/*
 * Builds paths under the engine's writable directory; the file name is appended directly, relying
 * on the directory's trailing slash.
 */
#include "game/services/SysHelper.h"

#include "engine/content/Files.h"

SysHelper* SysHelper::getInstance() {
  static SysHelper helper;
  return &helper;
}

std::string SysHelper::getScreenShotName() const { return getWritableDir() + "ss.jpg"; }

std::string SysHelper::getWritableDir() const { return stage::Files::shared().writablePath(); }
