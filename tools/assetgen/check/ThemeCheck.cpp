/*
 * Reads the UI theme document once, passing its sheets and effects to the shared SheetCheck and
 * gathering its themes, then looks up a fixed list of image entries and backgrounds in them. The
 * sheets go first, because effect frames and the later lookups are judged against the frames
 * SheetCheck holds by then. Findings go to the CheckReport, and only an unreadable document ends
 * the pass early.
 */
#include "tools/assetgen/check/ThemeCheck.h"

#include <optional>
#include <vector>

#include "engine/content/Files.h"
#include "engine/content/XmlDocument.h"

namespace assetgen {

namespace {

using Element = stage::XmlDocument::Element;

const char* const kFile = "ui/uitheme.xml";

const char* const kImageEntries[] = {
    "startgame", "setting", "historyrank", "rolerank", "goalrank", "gold", "unchecked", "checked", "uprole",
    "locker", "rightshift", "leftshift", "quitbutton", "pausebutton", "resumebutton", "mpicon", "propbutton",
    "goldbutton", "buybutton", "upgradebutton", "firstchongzhi", "chong1", "returnmenu", "shopbutton", "restart",
    "draw", "goaldraw", "checkboxchecked", "checkboxuncheck", "hscrollbg", "hscrollbghead", "hscrollbgtail",
    "hscrollindicator", "vscrollbg", "vscrollbghead", "vscrollbgtail", "vscrollindicator", "buttonbg"};
const char* const kBackgrounds[] = {"bg", "button", "buttongreen", "buttonred"};
// The nine cells of a background. entries() wants each of them present and naming a loaded frame.
const char* const kAreas[] = {"lt", "top", "rt", "left", "center", "right", "lb", "bottom", "rb"};

}  // namespace

void ThemeCheck::theme() {
  // A file that cannot be read leaves the document empty, so it ends in the same report as
  // malformed XML.
  std::optional<std::string> bytes = stage::Files::shared().readText(kFile);
  stage::XmlDocument doc = bytes ? stage::XmlDocument::parse(*bytes) : stage::XmlDocument();
  report_.checked();
  if (!doc || !doc.root()) {
    report_.problem(kFile, "missing or not well-formed XML");
    return;
  }
  for (const char* section : {"resources", "uieffect", "shop"}) {
    if (!doc.root().child(section)) report_.problem(kFile, std::string("no \"") + section + "\" element");
  }
  for (const Element& sheet : doc.root().child("resources").children()) sheets_.sheet("ui/" + sheet.name());
  for (const Element& effect : doc.root().child("uieffect").children("effect")) {
    sheets_.animation("ui/effect/", effect.text());
    effectSetting(effect.text());
  }
  std::map<std::string, Theme> themes;
  for (const Element& element : doc.root().children("theme")) {
    // Theme elements with the same name share one entry, and emplace keeps the first value where
    // an image or area is repeated.
    Theme& theme = themes[element.attribute("name", "")];
    for (const Element& part : element.children()) {
      if (part.name() == "others") {
        theme.hasOthers = true;
        for (const Element& image : part.children()) theme.images.emplace(image.name(), image.text());
      } else if (part.name() != "facing" && part.name() != "phrase") {
        // Any part other than "others", "facing" and "phrase" counts as a background with its
        // children as areas, so a "bg" part with an "lt" child fills backgrounds["bg"]["lt"].
        for (const Element& area : part.children()) theme.backgrounds[part.name()].emplace(area.name(), area.text());
      }
    }
  }
  // The pointers stay valid because std::map does not move its nodes. A missing theme gives null,
  // which entries() leaves out of its search.
  const Theme* fallback = themes.count("default") ? &themes["default"] : nullptr;
  const Theme* selected = themes.count("chinese") ? &themes["chinese"] : nullptr;
  if (!fallback) report_.problem(kFile, "no theme \"default\"");
  if (!selected) report_.problem(kFile, "no theme \"chinese\" (the game selects it)");
  if (selected && !selected->hasOthers) report_.problem(kFile, "theme \"chinese\" has no \"others\" element of its own");
  entries(selected, fallback);
}

void ThemeCheck::effectSetting(const std::string& effect) {
  std::string path = "ui/effect/" + effect + "/" + effect + "setting.xml";
  std::map<std::string, std::string> values = sheets_.settings(path);
  // Settings that could not be read come back empty and so have no type; they stop here without a
  // second report.
  if (values["type"] != "alpha") return;
  std::vector<std::string> keys, datas;
  for (const auto& [key, value] : values) {
    if (key.rfind("key", 0) == 0) keys.push_back(key.substr(3));
    if (key.rfind("data", 0) == 0) datas.push_back(key.substr(4));
  }
  // The map yields its names sorted, so both suffix lists are in the same text order. Entries
  // key1, key2, data1 and data2 give "1", "2" on both sides and match; without data2 the lists
  // differ.
  if (keys != datas) report_.problem(path, "its key and data entries do not pair in key order");
}

// Searches the selected theme before the fallback. Each image entry falls back on its own, while a
// background falls back only as a whole.
void ThemeCheck::entries(const Theme* selected, const Theme* fallback) {
  std::vector<const Theme*> chain;
  for (const Theme* theme : {selected, fallback}) {
    if (theme) chain.push_back(theme);
  }
  auto image = [&](const std::string& entry) -> std::optional<std::string> {
    for (const Theme* theme : chain) {
      auto found = theme->images.find(entry);
      if (found != theme->images.end()) return found->second;
    }
    return std::nullopt;
  };
  for (const char* entry : kImageEntries) {
    std::optional<std::string> frame = image(entry);
    std::string subject = std::string(kFile) + " entry " + entry;
    report_.checked();
    if (!frame) report_.problem(subject, "missing");
    if (frame && !sheets_.hasFrame(*frame)) report_.problem(subject, "names " + *frame + ", which no loaded sheet holds");
  }
  for (const char* name : kBackgrounds) {
    const std::map<std::string, std::string>* areas = nullptr;
    for (const Theme* theme : chain) {
      // The first theme that has the background supplies all its areas. If the selected theme's
      // "bg" holds only "lt", the other eight areas are reported even when the fallback has them.
      if (!areas && theme->backgrounds.count(name)) areas = &theme->backgrounds.at(name);
    }
    std::string subject = std::string(kFile) + " background " + name;
    report_.checked();
    if (!areas) {
      report_.problem(subject, "missing");
      continue;
    }
    for (const char* area : kAreas) {
      auto found = areas->find(area);
      if (found == areas->end() || !sheets_.hasFrame(found->second)) report_.problem(subject, std::string("area ") + area + " names no loaded frame");
    }
  }
}

}  // namespace assetgen
