#pragma once
// The UI theme file: the UI sprite sheets to load, the named themes, the UI
// effect animations and the shop price table. Themes other than "default" fall
// back to "default" for entries they lack.
#include <libxml/tree.h>

#include <map>
#include <string>
#include <vector>

#include "game/resources/ShopDef.h"
#include "game/resources/UiThemeDef.h"
#include "game/resources/UiThemeResource.h"

class UiThemeMgr {
 public:
  UiThemeMgr() = default;
  ~UiThemeMgr();
  UiThemeMgr(const UiThemeMgr&) = delete;
  UiThemeMgr& operator=(const UiThemeMgr&) = delete;

  // Reads and parses the file, then links every theme to "default".
  void loadFromXmlFile(const std::string& path);
  // Parses (recovering from small faults) without linking parents.
  void loadFromXmlMemory(const char* data, int size);
  // Selects the named theme when it exists; otherwise nothing changes.
  void setUseTheme(const std::string& name);
  // The current theme, selecting "default" first when none is; may be null.
  UiThemeDef* getTheme();
  bool getImageName(const std::string& entry, std::string& out);
  const std::vector<UiThemeResource>& getThemeResource() const { return themeResources; }
  const std::vector<std::string>& getEffectResource() const { return effectResources; }
  const std::vector<ShopDef>& getShopDef() const { return shopDefs; }
  void getThemesNames(std::vector<std::string>& out) const;
  // Takes ownership; the first theme of a name wins.
  void addThemes(UiThemeDef* theme);
  void addThemeResource(const UiThemeResource& resource) { themeResources.push_back(resource); }
  void addEffectResource(const std::string& name) { effectResources.push_back(name); }
  void addShopDef(const std::string& name, const std::string& id, float value) { shopDefs.push_back({name, id, value}); }

 private:
  void loadDoc(xmlDoc* doc);
  void loadTheme(xmlNode* themeNode);
  void linkParents();

  std::map<std::string, UiThemeDef*> themes;
  std::vector<UiThemeResource> themeResources;
  std::vector<std::string> effectResources;
  std::vector<ShopDef> shopDefs;
  UiThemeDef* currentTheme = nullptr;
};
