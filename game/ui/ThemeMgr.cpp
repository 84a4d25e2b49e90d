/*
 * Passes theme and animated-sprite requests on to the UI resource manager through a single
 * instance, created on first use and kept for the life of the program.
 */
#include "game/ui/ThemeMgr.h"

#include "game/resources/UiResMgr.h"
#include "game/resources/UiThemeMgr.h"

namespace uilib {

ThemeMgr* ThemeMgr::getInstance() {
  static ThemeMgr* instance = new ThemeMgr();
  return instance;
}

ThemeMgr::ThemeMgr() : resMgr(UiResMgr::getInstance()) {}

UiThemeDef* ThemeMgr::getThemeByName() {
  UiThemeMgr* themes = resMgr->getUiThemeMgr();
  return themes ? themes->getTheme() : nullptr;
}

BasAnimSprite* ThemeMgr::getAnimSpriteByName(const std::string& name) { return resMgr->getAnimSpriteByName(name); }

}  // namespace uilib
