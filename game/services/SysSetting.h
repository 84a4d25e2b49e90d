#pragma once
// The system settings file "Setting.xml": the supported languages and the
// range of run maps. Empty until the game data manager loads the file into it.
#include <string>

#include "game/resources/BasXmlSetting.h"

class SysSetting : public BasXmlSetting {
 public:
  static SysSetting* getInstance();

  // out = "language", or "english" when it is missing or empty.
  void getSupportLanguage(std::string& out) const;
  // out = "": the resource root is the engine's default search path.
  void getResourceDir(std::string& out) const;
  // min = "minmap" (default 1), max = "maxmap" (default 3).
  void getMapInfo(int& min, int& max) const;
};
