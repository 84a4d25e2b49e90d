/*
 * Runs the one-time start-up load through init(), whose steps share sysSetting: the settings step
 * fills it and the language step reads it. Language names from the settings become ids, which
 * isLanguageSupport() later searches. The bulk of the work is handing sprite sheets and
 * per-animation file sets to UiResMgr, with the sheet images prefetched first. The two
 * loadSpriteByTexture() overloads stand apart from init() and go straight to the shared texture
 * cache.
 */
#include "game/progress/GameDataMgr.h"

#include "engine/content/Textures.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/progress/UserDataMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/services/SoundMgr.h"
#include "game/services/SysSetting.h"
#include "game/world/Utilities.h"

GameDataMgr* GameDataMgr::getInstance() {
  // Created on first use and not deleted, so the pointer stays valid until the process ends.
  static GameDataMgr* instance = new GameDataMgr();
  return instance;
}

void GameDataMgr::init() {
  // The flag is set after the last step, so isInit() stays false while loading is under way.
  // loadSysSetting() has to come before loadLanguageSupport(), which does nothing while sysSetting
  // is null.
  if (initDone) return;
  loadUserData();
  loadSysSetting();
  loadLanguageSupport();
  loadSoundMgr();
  loadGameResource();
  initDone = true;
}

void GameDataMgr::loadUserData() { UserDataMgr::getInstance()->getStore(); }

void GameDataMgr::loadSysSetting() {
  // The pointer is set before the file check, so a missing "Setting.xml" costs a log line but
  // still leaves a settings object for the language step.
  sysSetting = SysSetting::getInstance();
  const std::string path = "Setting.xml";
  if (isResExist(path)) {
    loadXmlFileBasSetting(sysSetting, path);
  } else {
    stage::Log::line("ResourceMgr::loadSysSetting " + path + " not exist!");
  }
}

bool GameDataMgr::loadXmlFileBasSetting(BasXmlSetting* setting, const std::string& path) {
  setting->loadFromXmlFile(getAbsoluteResourceFilePath(path));
  return true;
}

bool GameDataMgr::isResExist(const std::string& path) const { return isResourceFileExist(path); }

std::vector<int> GameDataMgr::parseLanguages(const std::string& names) {
  // A name's position here is its id, so reordering the table would change what stored or compared
  // ids mean; a new name also needs the bound of 8 below raised.
  static const char* const kNames[] = {"english", "chinese", "french", "italian",
                                       "german",  "spanish", "russian", "korean"};
  std::vector<int> ids;
  // The added bar ends the last name too, so the loop needs no extra step after it:
  // "english|german" becomes "english|german|" and gives {0, 4}. Matching is exact, so a name with
  // a space or a capital letter is skipped, and so is an empty piece.
  std::string text = names + "|";
  size_t start = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
    std::string name = text.substr(start, bar - start);
    for (int id = 0; id < 8; ++id)
      if (name == kNames[id]) ids.push_back(id);
    start = bar + 1;
  }
  if (ids.empty()) ids.push_back(0);
  return ids;
}

void GameDataMgr::loadLanguageSupport() {
  if (!sysSetting) return;
  std::string text;
  sysSetting->getSupportLanguage(text);
  for (int id : parseLanguages(text)) supportLanguages.push_back(id);
}

bool GameDataMgr::isLanguageSupport(int id) const {
  for (int supported : supportLanguages)
    if (supported == id) return true;
  return false;
}

void GameDataMgr::loadSoundMgr() { soundMgr = SoundMgr::getInstance(); }

void GameDataMgr::loadAnimations(const std::string& folder, const std::vector<const char*>& names) {
  UiResMgr* res = UiResMgr::getInstance();
  for (const char* name : names) {
    // Folder and file share the animation's name: "quenz/anim/" with "boss1" gives
    // "quenz/anim/boss1/boss1.plist", and the same base with .png and .xml.
    std::string base = folder + name + "/" + name;
    res->loadFrameAnimation(base, base + ".plist", base + ".png", base + ".xml", name, false);
  }
}

std::vector<std::string> GameDataMgr::sheetTextures() {
  return {"quenz/quenzdata.png", "quenz/goddata.png", "quenz/bossdata.png"};
}

void GameDataMgr::loadGameResource() {
  // The three sheets, decoded on every core while the loading below asks for them in
  // turn (the splash has them started earlier still).
  const std::vector<std::string> sheets = sheetTextures();
  // The indexes 0, 1 and 2 used below rely on the order in sheetTextures(), so each plist must
  // keep its image at the matching place there.
  stage::Textures::shared().prefetch(sheets);
  UiResMgr* res = UiResMgr::getInstance();
  res->addSpriteFrames("quenz/quenzdata.plist", sheets[0]);
  loadAnimations("quenz/anim/", {"anim1", "anim1_dead", "anim1_dead2", "anim2", "attackanim1", "attackanim2",
                                 "attackanim1blow", "icebounddead"});
  loadAnimations("quenz/role/",
                 {"role1_run",  "role1_roll1",  "role1_roll2",  "role1_roll3",       "role1_drop1",    "role1_drop2",
                  "role1_drop3", "role1_drop4", "role1_underattack", "role1_icebound", "role2_run",      "role3_run",
                  "role4_run",  "role2_drop1",  "role2_drop2",  "role2_drop3",       "role2_roll1",    "role2_roll2",
                  "role2_underattack", "role2_icebound", "role3_drop1", "role3_drop2", "role3_drop3", "role3_roll1",
                  "role3_roll2", "role3_underattack", "role3_icebound", "role4_drop1", "role4_drop2", "role4_drop3",
                  "role4_roll1", "role4_roll2", "role4_underattack", "role4_icebound", "role2_skill", "role3_attack",
                  "role3_dart", "role4_skill", "role4_attack", "iceboundbody", "ironskin"});
  loadAnimations("quenz/item/", {"gold", "sawroll", "sawdestroy", "sawfullroll", "fireball"});
  res->addSpriteFrames("quenz/goddata.plist", sheets[1]);
  loadAnimations("quenz/role/", {"godrun", "godtail"});
  res->addSpriteFrames("quenz/bossdata.plist", sheets[2]);
  loadAnimations("quenz/anim/",
                 {"boss1", "boss1attack", "boss2", "bossfire", "bossflare", "uplevel", "role2_sit", "role3_sit",
                  "role4_sit"});
}

stage::Sprite* GameDataMgr::loadSpriteByTexture(const std::string& path) {
  // The path is made absolute first, and a texture that cannot be had gives a null sprite, which
  // the caller must check for.
  stage::Texture* texture = stage::Textures::shared().addImage(getAbsoluteResourceFilePath(path));
  return texture ? stage::Sprite::create(texture) : nullptr;
}

stage::Sprite* GameDataMgr::loadSpriteByTexture(const std::string& path, const stage::Rect& rect) {
  stage::Texture* texture = stage::Textures::shared().addImage(getAbsoluteResourceFilePath(path));
  return texture ? stage::Sprite::create(texture, rect) : nullptr;
}
