/*
 * Holds one theme's images, backgrounds, faces and phrases, and resolves lookups along the parent
 * chain: backgrounds by walking parentTheme here, image entries through a parent pointer handed to
 * NormalDataDef.
 */
#include "game/resources/UiThemeDef.h"

UiThemeDef::~UiThemeDef() {
  for (auto& [bgName, data] : selfAdaptBgs) delete data;
  delete normalData;
}

void UiThemeDef::setNormalData(NormalDataDef* data) {
  // Without this test, setting the same object again would delete the pointer about to be kept.
  if (data == normalData) return;
  delete normalData;
  normalData = data;
  if (normalData && parentTheme) normalData->setParentData(parentTheme->getNormalData());
}

bool UiThemeDef::getImageName(const std::string& entry, std::string& out) const {
  return normalData && normalData->getImg(entry, out);
}

SelfAdaptBgData* UiThemeDef::getSelfAdaptDataByName(const std::string& bgName) const {
  for (const UiThemeDef* theme = this; theme; theme = theme->parentTheme) {
    auto it = theme->selfAdaptBgs.find(bgName);
    if (it != theme->selfAdaptBgs.end()) return it->second;
  }
  return nullptr;
}

void UiThemeDef::addSelfAdaptBgData(SelfAdaptBgData* data) {
  if (!selfAdaptBgs.emplace(data->getName(), data).second) delete data;
}

void UiThemeDef::setParentTheme(UiThemeDef* parent) {
  // A theme that was its own parent would make getSelfAdaptDataByName loop forever on a missing
  // name.
  parentTheme = parent == this ? nullptr : parent;
  if (normalData) normalData->setParentData(parentTheme ? parentTheme->getNormalData() : nullptr);
}
