/*
 * Parses the string table and fills a LangDef with one block per language. Both loaders produce a
 * libxml document and pass it to loadDoc, which runs loadString on each "lang" child and then
 * frees the document.
 */
#include "game/resources/LangSetting.h"

#include <libxml/parser.h>

#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "game/resources/LangDef.h"

namespace {

// A missing attribute gives an empty string. The value libxml returns is an allocated copy, freed
// here once it has been copied.
std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, BAD_CAST name);
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  if (value) xmlFree(value);
  return text;
}

std::string contentOf(xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  if (content) xmlFree(content);
  return text;
}

}  // namespace

void LangSetting::loadLangSetting(const std::string& path, LangDef* def) {
  std::optional<std::string> text = stage::Files::shared().readText(path);
  xmlDoc* doc = nullptr;
  // Missing or empty text leaves the document null, and loadDoc then logs one line and adds no
  // block.
  if (text && !text->empty()) doc = xmlReadMemory(text->data(), static_cast<int>(text->size()), path.c_str(), nullptr, 0);
  loadDoc(doc, def);
}

void LangSetting::loadFromXmlMemory(const char* data, int size, LangDef* def) {
  xmlDoc* doc = data && size > 0 ? xmlReadMemory(data, size, nullptr, "UTF-8", XML_PARSE_RECOVER) : nullptr;
  loadDoc(doc, def);
}

void LangSetting::loadDoc(xmlDoc* doc, LangDef* def) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  if (!root) {
    stage::Log::line("LangSetting::loadDoc,error,no string table");
    if (doc) xmlFreeDoc(doc);
    return;
  }
  for (xmlNode* child = root->children; child; child = child->next) {
    // Elements with other names are skipped, and two "lang" elements of the same name become two
    // separate blocks.
    if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "lang") == 0)
      loadString(attribute(child, "name"), child->children, def);
  }
  xmlFreeDoc(doc);
  xmlCleanupParser();
}

void LangSetting::loadString(const std::string& name, xmlNode* first, LangDef* def) {
  // The block is allocated here, but LangDef deletes it after addLang takes it over.
  auto* lang = new LangDef::LangStringDef{name, {}};
  for (xmlNode* node = first; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    // A repeated id keeps its first string. An element without a usable "num" lands on id 0,
    // because atoi gives 0 for it.
    lang->strings.emplace(std::atoi(attribute(node, "num").c_str()), contentOf(node));
  }
  def->addLang(lang);
}
