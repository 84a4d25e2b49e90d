#pragma once
// The owner of the UI's resources: the theme file and its sprite sheets, the UI
// effect animations, the string table, and the frame animations of the game's
// asset folders, with their first frames and timing. Everything it loads lives
// until the process ends.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Image.h"

class BasAnimSprite;
class BasXmlSetting;
class FrameSetting;
class LangDef;
class UiThemeMgr;

namespace stage {
class Texture;
}

class UiResMgr {
 public:
  // Loops, frame count, frames at 30 fps, total time and scale of one animation.
  struct AnimInfo {
    int loops = 0;
    int frameCount = 0;
    int frames30 = 0;
    float totalTime = 0;
    float scale = 0;
  };

  static UiResMgr* getInstance();

  // Loads the theme, the UI effects and the string table, once.
  void init();
  UiThemeMgr* getUiThemeMgr() const { return themeMgr; }
  LangDef* getLangDef() const { return langDef; }

  // Replaces path with the full path of the asset.
  static void getAbsoluteResourceFilePath(std::string& path);
  bool loadXmlFileBasSetting(BasXmlSetting* setting, const std::string& name);
  bool loadXmlFileUiThemeMgr(UiThemeMgr* mgr, const std::string& name);
  bool loadXmlFileLangDef(LangDef* def, const std::string& name);
  void addSpriteFrames(const std::string& sheet, const std::string& texture);
  void addSpriteFrames(const std::string& sheet, stage::Texture* texture);
  // Decodes the image file into image; false (one log line) when it cannot be read.
  bool initWithImageFile(stage::Image& image, const std::string& file);

  // The image files of the theme's sprite sheets, read from the theme file ahead
  // of init() (which then logs what reading it had to say), so that they can be
  // decoded while the loading before them runs.
  std::vector<std::string> themeSheetTextures();
  void loadUiTheme();
  void loadUiEffect();
  void loadLangDef();
  void loadSplash();
  // Builds the animation name from the frames prefix + n + postfix (n = start..end) of xml.
  void loadFrameAnimation(const std::string& base, const std::string& sheet, const std::string& texture,
                          const std::string& xml, const std::string& name, bool addFrames);
  void loadFrameSetting(const std::string& dir, const std::string& name);

  // Replaces name by its first frame; false (name emptied) for a name never loaded.
  bool getFrameSpriteFirstFrame(std::string& name) const;
  // All 0 for a name never loaded.
  void getFrameSpriteTotalFrame(const std::string& name, int& loops, int& frameCount, int& frames30,
                                float& totalTime, float& scale) const;
  // A new animated sprite, or null when no animation of that name was loaded.
  BasAnimSprite* getAnimSpriteByName(const std::string& name) const;
  // The decoded image of an alpha frame setting's key, or null.
  const stage::Image* getAlphaImage(const std::string& name, int key) const;
  const FrameSetting* getFrameSetting(const std::string& name) const;
  // The language and theme to select instead of "chinese" (a host option), or empty.
  static void setLanguageOverride(const std::string& name);

 private:
  UiResMgr() = default;
  void loadAlphaImages(const std::string& folder, const std::string& name, const FrameSetting& setting);
  // Reads the theme file into themeMgr, once, holding its log lines in themeLines.
  void readTheme();

  UiThemeMgr* themeMgr = nullptr;
  std::vector<std::string> themeLines;
  LangDef* langDef = nullptr;
  std::map<std::string, FrameSetting*> frameSettings;
  std::map<std::string, std::string> firstFrames;
  std::map<std::string, AnimInfo> animInfos;
  std::map<std::string, stage::Image> alphaImages;
  std::map<std::string, stage::Image> imagesByFile;
  bool initDone = false;
};
