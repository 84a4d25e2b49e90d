#pragma once
// One named UI theme: image entries, nine-part backgrounds, faces and phrases.
// A theme other than "default" falls back to "default" for what it lacks.
#include <map>
#include <string>
#include <vector>

#include "game/resources/NormalDataDef.h"
#include "game/resources/SelfAdaptBgData.h"

class UiThemeDef {
 public:
  UiThemeDef() = default;
  ~UiThemeDef();
  UiThemeDef(const UiThemeDef&) = delete;
  UiThemeDef& operator=(const UiThemeDef&) = delete;

  void setName(const std::string& value) { name = value; }
  const std::string& getName() const { return name; }
  // Takes ownership.
  void setNormalData(NormalDataDef* data);
  NormalDataDef* getNormalData() const { return normalData; }
  // False without image entries or when no theme in the chain has the entry.
  bool getImageName(const std::string& entry, std::string& out) const;
  // Own backgrounds first, then the parent theme's; null when none has it.
  SelfAdaptBgData* getSelfAdaptDataByName(const std::string& bgName) const;
  // Takes ownership; the first background of a name wins.
  void addSelfAdaptBgData(SelfAdaptBgData* data);
  // Also makes the parent's image entries the fallback of this theme's.
  void setParentTheme(UiThemeDef* parent);
  UiThemeDef* getParentTheme() const { return parentTheme; }
  std::vector<std::string>& getFaces() { return faces; }
  std::vector<std::string>& getPhrases() { return phrases; }

 private:
  std::map<std::string, SelfAdaptBgData*> selfAdaptBgs;
  NormalDataDef* normalData = nullptr;
  std::vector<std::string> faces;
  std::vector<std::string> phrases;
  std::string name;
  UiThemeDef* parentTheme = nullptr;
};
