/*
 * Reads single settings through the base class's getValue and supplies a fallback for each.
 */
#include "game/services/SysSetting.h"

SysSetting* SysSetting::getInstance() {
  static SysSetting* instance = new SysSetting();
  return instance;
}

void SysSetting::getSupportLanguage(std::string& out) const {
  std::string language;
  // The local starts empty, so a missing key and an empty value both end as "english".
  getValue("language", language);
  out = language.empty() ? "english" : language;
}

void SysSetting::getResourceDir(std::string& out) const { out.clear(); }

void SysSetting::getMapInfo(int& min, int& max) const {
  getValue("minmap", min, 1);
  getValue("maxmap", max, 3);
}
