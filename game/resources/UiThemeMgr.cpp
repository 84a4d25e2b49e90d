/*
 * Turns a theme XML document into named themes, sheet and effect lists and shop entries. Both load
 * functions end in loadDoc, which sorts the root's sections by tag and hands each theme element to
 * loadTheme. Loading from a file then links the parents, while loading from memory leaves the
 * themes unlinked. Image lookups go through getTheme, so they work before a theme has been chosen,
 * provided "default" was loaded.
 */
#include "game/resources/UiThemeMgr.h"

#include <libxml/parser.h>

#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/core/Log.h"

namespace {

std::string nameOf(xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool is(xmlNode* node, const char* name) { return xmlStrcmp(node->name, BAD_CAST name) == 0; }

std::string textOf(xmlNode* node) {
  // libxml2 returns an allocated copy here, so the text is copied into a string before the buffer
  // is freed.
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  if (content) xmlFree(content);
  return text;
}

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, BAD_CAST name);
  // A missing attribute and an empty one both give "", so callers can't tell them apart.
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  if (value) xmlFree(value);
  return text;
}

// Calls visit for every element child of node (text and comments are skipped).
template <class Visit>
void forEachElement(xmlNode* node, Visit visit) {
  for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) visit(child);
}

NormalDataDef* readImages(xmlNode* others) {
  auto* data = new NormalDataDef();
  // The tag is the key and the text its value: <close>a.png</close> adds entry "close" with
  // "a.png".
  forEachElement(others, [&](xmlNode* entry) { data->addImg(nameOf(entry), textOf(entry)); });
  return data;
}

SelfAdaptBgData* readBackground(xmlNode* node) {
  auto* data = new SelfAdaptBgData();
  data->setName(nameOf(node));
  forEachElement(node, [&](xmlNode* area) { data->setAreaData(nameOf(area), textOf(area)); });
  return data;
}

}  // namespace

UiThemeMgr::~UiThemeMgr() {
  for (auto& [name, theme] : themes) delete theme;
}

void UiThemeMgr::loadFromXmlFile(const std::string& path) {
  std::optional<std::string> text = stage::Files::shared().readText(path);
  xmlDoc* doc = nullptr;
  // An unreadable or empty file leaves doc null, which loadDoc logs and returns from.
  if (text && !text->empty()) doc = xmlReadMemory(text->data(), static_cast<int>(text->size()), path.c_str(), nullptr, 0);
  loadDoc(doc);
  // Linking waits for the whole document because "default" may stand after the themes that fall
  // back to it.
  linkParents();
}

void UiThemeMgr::loadFromXmlMemory(const char* data, int size) {
  loadDoc(data && size > 0 ? xmlReadMemory(data, size, nullptr, "utf-8", XML_PARSE_RECOVER) : nullptr);
}

void UiThemeMgr::loadDoc(xmlDoc* doc) {
  xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
  if (!root) {
    stage::Log::line("UiThemeMgr::loadDoc,error,no theme document");
    // A document can parse and still have no root element; it has to be freed on this path too.
    if (doc) xmlFreeDoc(doc);
    return;
  }
  forEachElement(root, [&](xmlNode* section) {
    if (is(section, "resources")) {
      forEachElement(section, [&](xmlNode* sheet) { addThemeResource({nameOf(sheet), textOf(sheet)}); });
    } else if (is(section, "uieffect")) {
      forEachElement(section, [&](xmlNode* effect) {
        if (is(effect, "effect")) addEffectResource(textOf(effect));
      });
    } else if (is(section, "shop")) {
      forEachElement(section, [&](xmlNode* item) {
        // strtod yields 0 for text that doesn't start with a number, so such an item is still
        // added, with value 0.
        addShopDef(nameOf(item), attribute(item, "id"), static_cast<float>(std::strtod(textOf(item).c_str(), nullptr)));
      });
    } else if (is(section, "theme")) {
      loadTheme(section);
    }
  });
  xmlFreeDoc(doc);
  xmlCleanupParser();
}

void UiThemeMgr::loadTheme(xmlNode* themeNode) {
  std::string name = attribute(themeNode, "name");
  // Themes are keyed by name, so an element without one is skipped before anything is allocated.
  if (name.empty()) return;
  auto* theme = new UiThemeDef();
  theme->setName(name);
  forEachElement(themeNode, [&](xmlNode* part) {
    if (is(part, "others")) {
      // The first "others" block wins; testing before readImages avoids building data that would
      // replace it.
      if (!theme->getNormalData()) theme->setNormalData(readImages(part));
    } else if (is(part, "facing")) {
      forEachElement(part, [&](xmlNode* face) {
        if (is(face, "face")) theme->getFaces().push_back(textOf(face));
      });
    } else if (is(part, "phrase")) {
      forEachElement(part, [&](xmlNode* phrase) {
        if (is(phrase, "p")) theme->getPhrases().push_back(textOf(phrase));
      });
    } else {
      // Any other tag is taken as a background's name, so a misspelt "facing" becomes a background
      // and raises no error.
      theme->addSelfAdaptBgData(readBackground(part));
    }
  });
  // Must come last: for a duplicate name addThemes deletes the theme.
  addThemes(theme);
}

void UiThemeMgr::linkParents() {
  auto found = themes.find("default");
  // Without a "default" theme the fallback is null and each theme stands alone.
  UiThemeDef* fallback = found == themes.end() ? nullptr : found->second;
  for (auto& [name, theme] : themes)
    if (name != "default") theme->setParentTheme(fallback);
}

void UiThemeMgr::setUseTheme(const std::string& name) {
  auto it = themes.find(name);
  if (it != themes.end()) currentTheme = it->second;
}

UiThemeDef* UiThemeMgr::getTheme() {
  if (!currentTheme) setUseTheme("default");
  return currentTheme;
}

bool UiThemeMgr::getImageName(const std::string& entry, std::string& out) {
  UiThemeDef* theme = getTheme();
  return theme && theme->getImageName(entry, out);
}

void UiThemeMgr::getThemesNames(std::vector<std::string>& out) const {
  for (const auto& [name, theme] : themes) out.push_back(name);
}

void UiThemeMgr::addThemes(UiThemeDef* theme) {
  if (!themes.emplace(theme->getName(), theme).second) delete theme;
}
