/*
 * Owns the language blocks and resolves string ids against them. Loading goes through a temporary
 * LangSetting, which hands each finished block back through addLang.
 */
#include "game/resources/LangDef.h"

#include "game/resources/LangSetting.h"

LangDef::~LangDef() {
  for (LangStringDef* lang : langs) delete lang;
}

void LangDef::loadFromXmlFile(const std::string& path) { LangSetting().loadLangSetting(path, this); }

void LangDef::loadFromXmlMemory(const char* data, int size) { LangSetting().loadFromXmlMemory(data, size, this); }

void LangDef::addLang(LangStringDef* lang) { langs.push_back(lang); }

void LangDef::setUseLang(const std::string& name) {
  for (LangStringDef* lang : langs) {
    if (lang->name == name) {
      current = lang;
      return;
    }
  }
  // An unknown name keeps the block already chosen; the first block is taken only when nothing was
  // chosen before.
  if (!current && !langs.empty()) current = langs.front();
}

const std::string& LangDef::getStringById(int id) {
  if (langs.empty()) return emptyString;
  if (!current) current = langs.front();
  auto found = current->strings.find(id);
  if (found != current->strings.end()) return found->second;
  // When the current block is the first one, it has just been searched, so a second look-up is
  // skipped.
  if (current != langs.front()) {
    auto fallback = langs.front()->strings.find(id);
    if (fallback != langs.front()->strings.end()) return fallback->second;
  }
  return emptyString;
}
