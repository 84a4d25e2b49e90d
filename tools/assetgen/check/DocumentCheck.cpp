#include "tools/assetgen/check/DocumentCheck.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "tools/assetgen/data/GameTexts.h"
#include "tools/assetgen/data/SoundTable.h"

namespace assetgen {

namespace {

using Doc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Doc readXml(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  return Doc(in ? xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET)
                : nullptr,
             xmlFreeDoc);
}

std::vector<xmlNode*> elements(xmlNode* parent, const char* name = nullptr) {
  std::vector<xmlNode*> found;
  for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && (!name || xmlStrcmp(child->name, BAD_CAST name) == 0)) {
      found.push_back(child);
    }
  }
  return found;
}

std::string text(xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string out = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return out;
}

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, BAD_CAST name);
  std::string out = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return out;
}

std::string name(xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// The root of a document, or null after reporting why there is none.
xmlNode* rootOf(const Doc& doc, const std::string& subject, CheckReport& report) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  if (!root) report.problem(subject, "missing or not well-formed XML");
  return root;
}

// Id -> text of the children of a block, the first of an id winning (atoi rules).
std::map<int, std::string> numbered(xmlNode* parent, const char* childName) {
  std::map<int, std::string> table;
  for (xmlNode* child : elements(parent, childName)) table.emplace(std::atoi(attribute(child, "num").c_str()), text(child));
  return table;
}

const char* const kLanguageNames[] = {"english", "chinese", "french", "italian", "german", "spanish", "russian", "korean"};

}  // namespace

void DocumentCheck::settings() {
  const std::string subject = "Setting.xml";
  Doc doc = readXml(root_ / subject);
  xmlNode* root = rootOf(doc, subject, report_);
  if (!root) return;
  std::map<std::string, std::string> values;
  for (xmlNode* child : elements(root)) values.emplace(name(child), text(child));
  std::set<std::string> known(std::begin(kLanguageNames), std::end(kLanguageNames));
  std::stringstream languages(values["language"]);
  for (std::string language; std::getline(languages, language, '|');) {
    if (!known.count(language)) report_.problem(subject, "\"language\" names an unknown language \"" + language + "\"");
  }
  if (values["language"].empty()) report_.problem(subject, "\"language\" is missing or empty");
  int low = std::atoi(values["minmap"].c_str());
  int high = std::atoi(values["maxmap"].c_str());
  if (low < 1 || high < low) report_.problem(subject, "\"minmap\" and \"maxmap\" are not a range from 1 up");
  report_.checked();
}

void DocumentCheck::strings() {
  const std::string subject = "ui/lang/lang.xml";
  Doc doc = readXml(root_ / subject);
  xmlNode* root = rootOf(doc, subject, report_);
  if (!root) return;
  std::vector<xmlNode*> blocks = elements(root, "lang");
  if (blocks.empty() || attribute(blocks.front(), "name") != "english") {
    report_.problem(subject, "the first block is not \"english\" (the fallback)");
  }
  for (const char* language : {"english", "chinese"}) {
    xmlNode* block = nullptr;
    for (xmlNode* candidate : blocks) {
      if (!block && attribute(candidate, "name") == language) block = candidate;
    }
    std::map<int, std::string> table = numbered(block, nullptr);
    for (const GameTexts::Text& expected : GameTexts::all()) {
      std::string where = subject + " text " + std::to_string(expected.id) + " (" + language + ")";
      auto found = table.find(expected.id);
      if (found == table.end() || found->second.empty()) {
        report_.problem(where, "missing or empty");
      } else if (found->second.front() == ' ' || found->second.back() == ' ' || found->second.find('\n') != std::string::npos) {
        report_.problem(where, "has blanks or line breaks in it");
      }
      report_.checked();
    }
  }
}

void DocumentCheck::soundTable() {
  const std::string subject = "sound/sound.xml";
  Doc doc = readXml(root_ / subject);
  xmlNode* root = rootOf(doc, subject, report_);
  if (!root) return;
  std::map<int, std::string> table = numbered(root, "sound");
  for (int id : SoundTable::ids()) {
    auto found = table.find(id);
    if (found == table.end()) {
      report_.problem(subject, "no sound " + std::to_string(id));
    } else if (found->second != SoundTable::fileFor(id)) {
      report_.problem(subject, "sound " + std::to_string(id) + " names " + found->second + ", not " + SoundTable::fileFor(id));
    }
    report_.checked();
  }
}

void DocumentCheck::soundFiles() {
  for (int id : SoundTable::ids()) {
    std::string file = SoundTable::fileFor(id);
    std::ifstream in(root_ / file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    std::error_code error;
    auto size = std::filesystem::file_size(root_ / file, error);
    if (!in || std::string(magic, 4) != "OggS" || error || size < 1024) {
      report_.problem(file, "missing, not an Ogg stream or too short");
    }
    report_.checked();
  }
}

}  // namespace assetgen
