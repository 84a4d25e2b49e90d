#pragma once
// The toolkit's door to the UI resources: the current theme and animated sprites.
#include <string>

class BasAnimSprite;
class UiResMgr;
class UiThemeDef;

namespace uilib {

class ThemeMgr {
 public:
  static ThemeMgr* getInstance();
  // The current theme ("default" when none was chosen); may be null.
  UiThemeDef* getThemeByName();
  // As UiResMgr::getAnimSpriteByName.
  BasAnimSprite* getAnimSpriteByName(const std::string& name);

 private:
  ThemeMgr();
  UiResMgr* resMgr;
};

}  // namespace uilib
