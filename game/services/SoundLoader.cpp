/*
 * Reads an XML table of sounds into a map from number to file path and answers look-ups from it.
 * Setting the path parses the file at once, so look-ups need no separate load step. Paths are
 * stored as written in the file and made absolute only when asked for.
 */
#include "game/services/SoundLoader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "game/world/Utilities.h"

namespace {

std::string textOf(xmlNode* node) {
  // libxml2 returns a newly allocated string, which has to be released with xmlFree once it is
  // copied.
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  if (content) xmlFree(content);
  return text;
}

int numOf(xmlNode* node) {
  xmlChar* num = xmlGetProp(node, BAD_CAST "num");
  // A missing num attribute, or one that does not start with a number, gives 0.
  int id = num ? std::atoi(reinterpret_cast<const char*>(num)) : 0;
  if (num) xmlFree(num);
  return id;
}

// libxml2's reason for the last failed parse, on one line.
std::string parseFault() {
  const xmlError* fault = xmlGetLastError();
  std::string text = fault && fault->message ? fault->message : "no root element";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

void SoundLoader::setXmlPath(const std::string& path) {
  xmlPath = path;
  parseXml();
}

void SoundLoader::parseXml() {
  // The old table is dropped first, so a file that cannot be read leaves it empty.
  sounds.clear();
  std::optional<std::string> bytes = stage::Files::shared().readText(getAbsoluteResourceFilePath(xmlPath));
  if (!bytes) return;
  xmlDoc* doc = xmlReadMemory(bytes->data(), static_cast<int>(bytes->size()), nullptr, "utf-8",
                              XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET);
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  if (!root) stage::Log::format("SoundLoader::parseXml,error,%s is no sound table: %s", xmlPath.c_str(), parseFault().c_str());
  // A null root skips the loop. Text between the elements also appears as child nodes, hence the
  // type test.
  for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || xmlStrcmp(child->name, BAD_CAST "sound") != 0) continue;
    sounds.emplace(numOf(child), textOf(child));
  }
  if (doc) xmlFreeDoc(doc);
}

bool SoundLoader::getSoundPath(int id, std::string& out) const {
  auto it = sounds.find(id);
  if (it == sounds.end()) {
    stage::Log::format("SoundLoader::getSoundPath error!! not sound type=%d", id);
    return false;
  }
  // out is written only on success, so an unknown id leaves the caller's string as it was.
  out = getAbsoluteResourceFilePath(it->second);
  return true;
}
