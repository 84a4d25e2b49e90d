/*
 * Loads the UI's resources into name-keyed tables and answers look-ups from them. init runs the
 * theme, effect and language steps in that order, while the theme file itself may be read earlier
 * through themeSheetTextures. Frame animations are described by XML files and built from sprite
 * frames in the engine's shared cache, so the sheets have to be added first. The tables keep the
 * first entry stored under a name.
 */
#include "game/resources/UiResMgr.h"

#include <cstring>

#include "engine/content/Animation.h"
#include "engine/content/Animations.h"
#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/SpriteFrames.h"
#include "engine/core/Log.h"
#include "game/actors/BasAnimSprite.h"
#include "game/resources/FrameSetting.h"
#include "game/resources/LangDef.h"
#include "game/resources/UiThemeMgr.h"

namespace {

// A function-local static is built on first use, so the override can be set before the manager
// exists.
std::string& languageOverride() {
  static std::string name;
  return name;
}

// Takes the path by value because the static method rewrites its argument in place.
std::string absolute(std::string path) {
  UiResMgr::getAbsoluteResourceFilePath(path);
  return path;
}

}  // namespace

UiResMgr* UiResMgr::getInstance() {
  static UiResMgr* instance = new UiResMgr();
  return instance;
}

void UiResMgr::setLanguageOverride(const std::string& name) { languageOverride() = name; }

// The order matters: the theme step creates themeMgr, which the effect and language steps
// dereference, and it also adds the sheets before the effects look up their frames.
void UiResMgr::init() {
  if (initDone) return;
  loadUiTheme();
  loadUiEffect();
  loadLangDef();
  initDone = true;
}

void UiResMgr::getAbsoluteResourceFilePath(std::string& path) { path = stage::Files::shared().fullPath(path); }

bool UiResMgr::loadXmlFileBasSetting(BasXmlSetting* setting, const std::string& name) {
  setting->loadFromXmlFile(absolute(name));
  return true;
}

bool UiResMgr::loadXmlFileUiThemeMgr(UiThemeMgr* mgr, const std::string& name) {
  mgr->loadFromXmlFile(absolute(name));
  return true;
}

bool UiResMgr::loadXmlFileLangDef(LangDef* def, const std::string& name) {
  def->loadFromXmlFile(absolute(name));
  return true;
}

void UiResMgr::addSpriteFrames(const std::string& sheet, const std::string& texture) {
  stage::SpriteFrames::shared().addSpriteFramesWithFile(sheet, texture);
}

void UiResMgr::addSpriteFrames(const std::string& sheet, stage::Texture* texture) {
  stage::SpriteFrames::shared().addSpriteFramesWithFile(sheet, texture);
}

bool UiResMgr::initWithImageFile(stage::Image& image, const std::string& file) {
  std::optional<stage::DecodedImage> decoded = stage::ImageDecoder::load(file);
  if (!decoded) return false;
  image = stage::Image(decoded->width, decoded->height);
  // Copies row by row at four bytes per pixel, so a row of 100 pixels moves 400 bytes and row y
  // starts at y * 400.
  for (int y = 0; y < decoded->height; ++y)
    std::memcpy(image.data() + static_cast<size_t>(y) * decoded->width * 4, decoded->at(0, y),
                static_cast<size_t>(decoded->width) * 4);
  return true;
}

void UiResMgr::readTheme() {
  // The first caller reads the file, whether that is themeSheetTextures or loadUiTheme, and later
  // calls return at once.
  if (themeMgr) return;
  themeMgr = new UiThemeMgr();
  stage::Log::holdLinesOnThisThread(&themeLines);
  loadXmlFileUiThemeMgr(themeMgr, "ui/uitheme.xml");
  // Passing null ends the holding; without it, later log lines of this thread would still go to
  // themeLines.
  stage::Log::holdLinesOnThisThread(nullptr);
}

// Only lists paths and adds no sprite frames, so init still has to run afterwards.
std::vector<std::string> UiResMgr::themeSheetTextures() {
  readTheme();
  std::vector<std::string> textures;
  for (const UiThemeResource& resource : themeMgr->getThemeResource()) textures.push_back("ui/" + resource.texture);
  return textures;
}

void UiResMgr::loadUiTheme() {
  readTheme();
  // Lines held while the theme was read are logged now, then cleared so that another call does not
  // repeat them.
  for (const std::string& line : themeLines) stage::Log::line(line);
  themeLines.clear();
  for (const UiThemeResource& resource : themeMgr->getThemeResource())
    addSpriteFrames("ui/" + resource.sheet, "ui/" + resource.texture);
}

void UiResMgr::loadUiEffect() {
  for (const std::string& effect : themeMgr->getEffectResource()) {
    // Folder and files share the effect's name, so "glow" gives "ui/effect/glow/glow" as the base
    // for its plist, png and xml.
    std::string base = "ui/effect/" + effect + "/" + effect;
    // With addFrames false no sheet is loaded here, so the frames must already be in the shared
    // cache.
    loadFrameAnimation(base, base + ".plist", base + ".png", base + ".xml", effect, false);
    loadFrameSetting("ui/effect", effect);
  }
}

void UiResMgr::loadLangDef() {
  langDef = new LangDef();
  loadXmlFileLangDef(langDef, "ui/lang/lang.xml");
  // One name selects both the strings and the theme, so an override switches the two together.
  std::string language = languageOverride().empty() ? "chinese" : languageOverride();
  langDef->setUseLang(language);
  themeMgr->setUseTheme(language);
}

void UiResMgr::loadSplash() {
  // One sheet is added up front for the three animations below, which therefore pass addFrames as
  // false.
  addSpriteFrames("splash/splashres.plist", "splash/splashres.png");
  for (const char* name : {"uiloadinga", "star", "splashbird"}) {
    std::string base = std::string("splash/") + name + "/" + name;
    loadFrameAnimation(base, base + ".plist", base + ".png", base + ".xml", name, false);
  }
}

void UiResMgr::loadFrameAnimation(const std::string& base, const std::string& sheet, const std::string& texture,
                                  const std::string& xml, const std::string& name, bool addFrames) {
  if (addFrames) addSpriteFrames(sheet, texture);
  FrameSetting setting;
  loadXmlFileBasSetting(&setting, xml);
  int start = 0, end = 0, loops = 0;
  std::string prefix, postfix;
  float frameTime = 0, scale = 1;
  setting.loadFrame(start, end, prefix, postfix, frameTime, loops, scale);
  std::vector<stage::SpriteFrame*> frames;
  // The range includes both ends, and numbers without a cached frame are left out. Prefix "fly",
  // start 1, end 3 and postfix ".png" look up "fly1.png" to "fly3.png".
  for (int n = start; n <= end; ++n) {
    if (stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(prefix + std::to_string(n) + postfix))
      frames.push_back(frame);
  }
  stage::Animations::shared().addAnimation(stage::Animation::create(frames, frameTime, loops), name);
  int count = end - start + 1;
  // The timing uses the size of the range, not the number of frames found. With start 1, end 10,
  // frameTime 0.5 and loops 2, the count is 10, the frames at 30 fps are 150 and the total time is
  // 10.
  animInfos.emplace(name, AnimInfo{loops, count, static_cast<int>(count * 30 * frameTime),
                                   loops * frameTime * static_cast<float>(count), scale});
  std::string first;
  // Without a "firstFrame" key the start frame's name is used, whether or not that frame is in the
  // cache.
  if (!setting.firstFrame(first)) first = prefix + std::to_string(start) + postfix;
  firstFrames.emplace(name, first);
}

void UiResMgr::loadFrameSetting(const std::string& dir, const std::string& name) {
  std::string folder = dir + "/" + name;
  auto* setting = new FrameSetting();
  loadXmlFileBasSetting(setting, folder + "/" + name + "setting.xml");
  // The map owns the setting once it is inserted. When the name is already present the new object
  // is deleted, so pointers handed out earlier stay valid.
  auto [it, added] = frameSettings.emplace(name, setting);
  if (!added) {
    delete setting;
    return;
  }
  std::string type;
  if (setting->getValue("type", type) && type == "alpha") loadAlphaImages(folder, name, *setting);
}

// Pairs the i-th "key" value with the i-th "data" value, the first being the image's number and
// the second its file in the folder. Both lists come in byte-wise key order, so matching suffixes
// are needed for entries to pair correctly.
void UiResMgr::loadAlphaImages(const std::string& folder, const std::string& name, const FrameSetting& setting) {
  std::vector<int> keys;
  setting.getIntsBeginWith("key", keys);
  if (keys.empty()) return;
  std::vector<std::string> datas;
  setting.getValuesBeginWith("data", datas);
  if (datas.empty()) return;
  // With unequal counts the pairing by position would be meaningless, so no image is loaded at
  // all.
  if (keys.size() != datas.size()) {
    stage::Log::line("UiResMgr::loadFrameSetting,keyIndexs and dataIndexs have different size!");
    return;
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string file = folder + "/" + datas[i];
    // Several keys may name the same file, which is then decoded only once.
    auto cached = imagesByFile.find(file);
    if (cached == imagesByFile.end()) {
      stage::Image image;
      initWithImageFile(image, absolute(file));
      cached = imagesByFile.emplace(file, std::move(image)).first;
    }
    // The look-up key is the name followed by the number, so "bird" with 12 is stored as "bird12";
    // getAlphaImage builds the same text.
    alphaImages.emplace(name + std::to_string(keys[i]), cached->second);
  }
}

bool UiResMgr::getFrameSpriteFirstFrame(std::string& name) const {
  auto it = firstFrames.find(name);
  if (it == firstFrames.end()) {
    // The name is emptied so that a caller who ignores the result does not use the animation's
    // name as a frame name.
    name.clear();
    return false;
  }
  name = it->second;
  return true;
}

void UiResMgr::getFrameSpriteTotalFrame(const std::string& name, int& loops, int& frameCount, int& frames30,
                                        float& totalTime, float& scale) const {
  auto it = animInfos.find(name);
  // An unknown name falls back to a default AnimInfo, whose zeros include the scale, although a
  // loaded animation without a scale key has 1.
  AnimInfo info = it == animInfos.end() ? AnimInfo{} : it->second;
  loops = info.loops;
  frameCount = info.frameCount;
  frames30 = info.frames30;
  totalTime = info.totalTime;
  scale = info.scale;
}

BasAnimSprite* UiResMgr::getAnimSpriteByName(const std::string& name) const {
  // Works on a copy because the look-up overwrites its argument, and the original animation name
  // is still needed to create the sprite.
  std::string first = name;
  if (!getFrameSpriteFirstFrame(first)) return nullptr;
  return BasAnimSprite::create(name, first);
}

const stage::Image* UiResMgr::getAlphaImage(const std::string& name, int key) const {
  auto it = alphaImages.find(name + std::to_string(key));
  // The pointer refers to the map's own entry; later insertions do not move it, as std::map keeps
  // its elements in place.
  return it == alphaImages.end() ? nullptr : &it->second;
}

const FrameSetting* UiResMgr::getFrameSetting(const std::string& name) const {
  auto it = frameSettings.find(name);
  return it == frameSettings.end() ? nullptr : it->second;
}
