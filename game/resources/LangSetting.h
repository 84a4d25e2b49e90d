#pragma once
// Reads the string file into a LangDef: root children named "lang" are blocks
// (attribute "name"), each of their child elements one string (attribute "num"
// = id read as atoi does, text = the string).
#include <libxml/tree.h>

#include <string>

class LangDef;

class LangSetting {
 public:
  void loadLangSetting(const std::string& path, LangDef* def);
  // Parses as UTF-8 with the recover option, so a slightly broken file still gives its strings.
  void loadFromXmlMemory(const char* data, int size, LangDef* def);
  // Adds the document's blocks to def and frees it; a null document adds nothing.
  void loadDoc(xmlDoc* doc, LangDef* def);
  // Adds one block named name from the string elements starting at first.
  void loadString(const std::string& name, xmlNode* first, LangDef* def);
};
