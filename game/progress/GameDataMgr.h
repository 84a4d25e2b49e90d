#pragma once
// Brings the game's static data into memory once, before the first menu: the
// store, "Setting.xml", the supported languages, the sound manager, and every
// sprite sheet and frame animation of the runs, in a fixed order.
#include <string>
#include <vector>

#include "engine/core/Rect.h"

class BasXmlSetting;
class SoundMgr;
class SysSetting;
class UserDataMgr;

namespace stage {
class Sprite;
}

class GameDataMgr {
 public:
  GameDataMgr(const GameDataMgr&) = delete;
  GameDataMgr& operator=(const GameDataMgr&) = delete;
  static GameDataMgr* getInstance();

  // Loads everything once; later calls do nothing.
  void init();
  bool isInit() const { return initDone; }
  SysSetting* getSysSetting() const { return sysSetting; }
  SoundMgr* getSoundMgr() const { return soundMgr; }
  UserDataMgr* getUserDataMgr() const { return userDataMgr; }

  void loadUserData();
  void loadSysSetting();
  bool loadXmlFileBasSetting(BasXmlSetting* setting, const std::string& path);
  bool isResExist(const std::string& path) const;
  // Appends the ids of the languages the settings name.
  void loadLanguageSupport();
  // The ids of "|"-separated language names, unknown names skipped; {0} when none is known.
  static std::vector<int> parseLanguages(const std::string& names);
  bool isLanguageSupport(int id) const;
  const std::vector<int>& getSupportLanguages() const { return supportLanguages; }
  void loadSoundMgr();
  void loadGameResource();
  // The image files of the game's sprite sheets, in the order loadGameResource() loads them.
  static std::vector<std::string> sheetTextures();
  // A sprite of the image file (loaded into the texture cache when needed), or null.
  stage::Sprite* loadSpriteByTexture(const std::string& path);
  stage::Sprite* loadSpriteByTexture(const std::string& path, const stage::Rect& rect);

 private:
  GameDataMgr() = default;
  void loadAnimations(const std::string& folder, const std::vector<const char*>& names);

  SoundMgr* soundMgr = nullptr;
  UserDataMgr* userDataMgr = nullptr;
  SysSetting* sysSetting = nullptr;
  bool initDone = false;
  std::vector<int> supportLanguages;
};
