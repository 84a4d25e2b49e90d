/*
 * Turns a flat XML document into a map of text values and back. Both loaders parse into a libxml
 * document and hand it to loadDoc, which merges it and frees it. Getters convert the stored text
 * on each call, and the typed adders format their value and end in the one string overload that
 * inserts. Saving builds a fresh document from the map.
 */
#include "game/resources/BasXmlSetting.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <sstream>

#include "engine/content/Files.h"
#include "engine/core/Log.h"

void BasXmlSetting::loadFromXmlFile(const std::string& path) {
  std::optional<std::string> text = stage::Files::shared().readText(path);
  xmlDoc* doc = nullptr;
  if (text && !text->empty())
    doc = xmlReadMemory(text->data(), static_cast<int>(text->size()), path.c_str(), nullptr, 0);
  loadDoc(doc);
}

bool BasXmlSetting::loadFromXmlMemory(const char* data, int size) {
  // Null data or a size of zero or less becomes a null document, so loadDoc handles it like a
  // parse failure.
  xmlDoc* doc = data && size > 0 ? xmlReadMemory(data, size, nullptr, "utf-8", 0) : nullptr;
  loadDoc(doc);
  return true;
}

void BasXmlSetting::loadDoc(xmlDoc* doc) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  if (!root) {
    stage::Log::line("BasXmlSetting::loadDoc null error");
    // A document can exist without a root element, and it still has to be freed on this path.
    if (doc) xmlFreeDoc(doc);
    return;
  }
  xmlKeepBlanksDefault(0);
  for (xmlNode* child = root->children; child; child = child->next) {
    // Whitespace between elements and comments also appear as children, and they carry no setting.
    if (child->type != XML_ELEMENT_NODE) continue;
    // libxml returns an allocated copy here, so it is copied into a string and released with
    // xmlFree.
    xmlChar* content = xmlNodeGetContent(child);
    std::string value = content ? reinterpret_cast<const char*>(content) : "";
    if (content) xmlFree(content);
    // emplace does not overwrite, so with two "start" elements of 1 and 5 the table keeps 1.
    entries_.emplace(reinterpret_cast<const char*>(child->name), value);
  }
  xmlFreeDoc(doc);
  xmlCleanupParser();
}

void BasXmlSetting::saveToXmlFile(const std::string& path) {
  xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
  xmlNode* root = xmlNewNode(nullptr, BAD_CAST "Setting");
  xmlNewProp(root, BAD_CAST "version", BAD_CAST "1.0");
  xmlNewProp(root, BAD_CAST "corp", BAD_CAST "ostrevane");
  xmlNewProp(root, BAD_CAST "date", BAD_CAST "2013/1/26");
  xmlDocSetRootElement(doc, root);
  for (const auto& [key, value] : entries_) {
    xmlNode* entry = xmlNewNode(nullptr, BAD_CAST key.c_str());
    // A text node takes the raw value and is escaped on saving, so characters such as & and <
    // survive a round trip.
    xmlAddChild(entry, xmlNewText(BAD_CAST value.c_str()));
    xmlAddChild(root, entry);
  }
  xmlSaveFile(path.c_str(), doc);
  // The nodes were linked into the tree, so freeing the document frees them too.
  xmlFreeDoc(doc);
}

bool BasXmlSetting::getValue(const std::string& key, std::string& out) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  out = it->second;
  return true;
}

bool BasXmlSetting::getValue(const std::string& key, int& out, int def) const {
  auto it = entries_.find(key);
  // Text that is not a number still counts as found: "12px" gives 12 and "abc" gives 0, both
  // returning true, and def is not used.
  out = it == entries_.end() ? def : std::atoi(it->second.c_str());
  return it != entries_.end();
}

bool BasXmlSetting::getValue(const std::string& key, float& out, float def) const {
  auto it = entries_.find(key);
  out = it == entries_.end() ? def : static_cast<float>(std::strtod(it->second.c_str(), nullptr));
  return it != entries_.end();
}

bool BasXmlSetting::getValue(const std::string& key, bool& out, bool def) const {
  auto it = entries_.find(key);
  if (it != entries_.end() && (it->second == "true" || it->second == "TRUE")) {
    out = true;
    return true;
  }
  if (it != entries_.end() && (it->second == "false" || it->second == "FALSE")) {
    out = false;
    return true;
  }
  // Reached for a missing key and also for a present one with other text, such as "1" or "True".
  out = def;
  return false;
}

void BasXmlSetting::addValue(const std::string& key, const std::string& value) { entries_.emplace(key, value); }

void BasXmlSetting::addValue(const std::string& key, int value) { addValue(key, std::to_string(value)); }

// Default stream formatting keeps six significant digits, so 0.1234567 is stored as "0.123457" and
// 1234567 as "1.23457e+06".
void BasXmlSetting::addValue(const std::string& key, float value) {
  std::ostringstream text;
  text << value;
  addValue(key, text.str());
}

// The explicit std::string matters: a bare const char* converts to bool before it converts to
// std::string, so the call would pick this overload again and recurse without end.
void BasXmlSetting::addValue(const std::string& key, bool value) { addValue(key, std::string(value ? "true" : "false")); }

void BasXmlSetting::removeValue(const std::string& key) { entries_.erase(key); }
