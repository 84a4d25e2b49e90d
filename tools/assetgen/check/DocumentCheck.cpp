/*
 * Checks the settings, the text table and the sound table with its files, reporting each fault and
 * carrying on where it can. The XML checks go through readXml(), which reports an unreadable
 * document itself, so callers just return. numbered() turns tables into maps by id. strings() also
 * collects the tip texts that the font check takes later, so it has to run before that.
 */
#include "tools/assetgen/check/DocumentCheck.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/content/Files.h"
#include "engine/content/XmlDocument.h"

namespace assetgen {

namespace {

using Element = stage::XmlDocument::Element;

const char* const kLanguageNames[] = {"english", "chinese", "french", "italian", "german", "spanish", "russian", "korean"};

// The document at path, or an empty one after reporting why it cannot be read.
stage::XmlDocument readXml(const std::string& path, CheckReport& report) {
  std::optional<std::string> bytes = stage::Files::shared().readText(path);
  stage::XmlDocument doc = bytes ? stage::XmlDocument::parse(*bytes) : stage::XmlDocument();
  report.checked();
  if (!doc || !doc.root()) report.problem(path, "missing or not well-formed XML");
  return doc;
}

// Id -> text of the children of an element, the first of an id winning (atoi rules).
std::map<int, std::string> numbered(const Element& parent, const char* childName) {
  std::map<int, std::string> table;
  if (!parent) return table;
  for (const Element& child : parent.children(childName)) {
    // A missing or non-numeric "num" becomes id 0, and emplace keeps the entry already there when
    // an id repeats.
    table.emplace(std::atoi(child.attribute("num", "").c_str()), child.text());
  }
  return table;
}

Element blockNamed(const Element& root, const std::string& name) {
  for (const Element& block : root.children("lang")) {
    if (block.attribute("name", "") == name) return block;
  }
  // An empty element makes numbered() return an empty table, so strings() reports each text of a
  // missing language.
  return {};
}

// The play time of an Ogg Vorbis stream: the last page's granule position (its
// sample count) over the rate in the identification header; 0 when unreadable.
double oggSeconds(const std::vector<uint8_t>& bytes) {
  // Reads a little-endian number: the bytes 44 AC 00 00 give 0xAC44, or 44100. It does no bounds
  // check, so callers must keep at + size within the data.
  auto little = [&](size_t at, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
  };
  const std::string vorbis = "\x01vorbis";
  size_t header = std::string(bytes.begin(), bytes.end()).find(vorbis);
  if (header == std::string::npos || header + 16 > bytes.size()) return 0;
  // The rate follows the 7-byte marker, 4 bytes of version and 1 byte of channel count, hence
  // offset 12.
  uint64_t rate = little(header + 12, 4);
  // Searches backwards so the first hit is the last page. 27 bytes is the fixed part of an Ogg
  // page header, which keeps the reads below in range; the data must be at least that long, as the
  // size test in soundFiles() ensures. A position of 1323000 at 44100 Hz gives 30 s.
  for (size_t at = bytes.size() - 27; rate && at > 0; --at) {
    if (bytes[at] == 'O' && bytes[at + 1] == 'g' && bytes[at + 2] == 'g' && bytes[at + 3] == 'S') {
      return static_cast<double>(little(at + 6, 8)) / static_cast<double>(rate);
    }
  }
  return 0;
}

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Ids 1 to 4 are music and 6 to 27 effects; 5 is not required. The effect range matches kFirstId
// and kLastId of EffectLibrary, so change them together.
std::vector<int> musicAndEffects() {
  std::vector<int> ids = {1, 2, 3, 4};
  for (int id = 6; id <= 27; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

std::vector<int> DocumentCheck::textIds() {
  std::vector<int> ids;
  for (int id = 50; id <= 57; ++id) ids.push_back(id);   // praise and bad-luck tips
  for (int id = 100; id <= 103; ++id) ids.push_back(id);  // the share message
  for (int id = 252; id <= 262; ++id) ids.push_back(id);  // titles 1 to 11
  return ids;
}

void DocumentCheck::settings() {
  const std::string subject = "Setting.xml";
  stage::XmlDocument doc = readXml(subject, report_);
  if (!doc || !doc.root()) return;
  std::map<std::string, std::string> values;
  // When an element name repeats, the first value is kept.
  for (const Element& child : doc.root().children()) values.emplace(child.name(), child.text());
  std::set<std::string> known(std::begin(kLanguageNames), std::end(kLanguageNames));
  std::stringstream languages(values["language"]);
  // "english|french" gives two names. An empty name between two bars is reported as unknown, while
  // an empty setting gives no names at all and needs the test after the loop.
  for (std::string language; std::getline(languages, language, '|');) {
    if (!known.count(language)) report_.problem(subject, "\"language\" names an unknown language \"" + language + "\"");
  }
  if (values["language"].empty()) report_.problem(subject, "\"language\" is missing or empty");
  int low = std::atoi(values["minmap"].c_str());
  int high = std::atoi(values["maxmap"].c_str());
  // atoi turns a missing or non-numeric value into 0, so this also catches an absent minmap or
  // maxmap.
  if (low < 1 || high < low) report_.problem(subject, "\"minmap\" and \"maxmap\" are not a range from 1 up");
}

void DocumentCheck::strings() {
  const std::string subject = "ui/lang/lang.xml";
  stage::XmlDocument doc = readXml(subject, report_);
  if (!doc || !doc.root()) return;
  std::vector<Element> blocks = doc.root().children("lang");
  if (blocks.empty() || blocks.front().attribute("name", "") != "english") {
    report_.problem(subject, "the first block is not \"english\" (the fallback)");
  }
  for (const char* language : {"english", "chinese"}) {
    std::map<int, std::string> table = numbered(blockNamed(doc.root(), language), nullptr);
    for (int id : textIds()) {
      std::string where = subject + " text " + std::to_string(id) + " (" + language + ")";
      auto found = table.find(id);
      report_.checked();
      if (found == table.end() || found->second.empty()) {
        report_.problem(where, "missing or empty");
      } else if (isBlank(found->second.front()) || isBlank(found->second.back())) {
        report_.problem(where, "has blanks or line breaks around it");
      } else if (id < 58) {
        tipTexts_.push_back(found->second);
      }
    }
  }
}

void DocumentCheck::soundTable() {
  const std::string subject = "sound/sound.xml";
  stage::XmlDocument doc = readXml(subject, report_);
  if (!doc || !doc.root()) return;
  std::map<int, std::string> table = numbered(doc.root(), "sound");
  for (int id : musicAndEffects()) {
    if (!table.count(id)) report_.problem(subject, "no sound " + std::to_string(id));
  }
}

void DocumentCheck::soundFiles() {
  // Read without reporting, because soundTable() is the check that reports a bad table or a
  // missing id; here such ids are skipped.
  std::optional<std::string> bytes = stage::Files::shared().readText("sound/sound.xml");
  stage::XmlDocument doc = bytes ? stage::XmlDocument::parse(*bytes) : stage::XmlDocument();
  std::map<int, std::string> table = doc ? numbered(doc.root(), "sound") : std::map<int, std::string>{};
  for (int id : musicAndEffects()) {
    if (!table.count(id)) continue;
    const std::string& file = table[id];
    std::optional<std::vector<uint8_t>> audio = stage::Files::shared().readBytes(file);
    report_.checked();
    // The order matters: the file must exist before its size is read, and be long enough before
    // its first four bytes are taken.
    if (!audio || audio->size() < 1024 || std::string(audio->begin(), audio->begin() + 4) != "OggS") {
      report_.problem(file, "missing, not an Ogg stream or too short (sound " + std::to_string(id) + ")");
      continue;
    }
    // Music loops behind the whole run: 30 to 60 seconds a track. Effects are short.
    double seconds = oggSeconds(*audio);
    bool music = id <= 4;
    // An unreadable length comes back as 0 and fails either branch. Exactly 30 or 60 s passes for
    // music, and exactly 5 s for an effect.
    if (music ? seconds < 30 || seconds > 60 : seconds <= 0 || seconds > 5) {
      report_.problem(file, "plays " + std::to_string(seconds) + " s; " + (music ? "a track plays 30 to 60 s" : "an effect at most 5 s"));
    }
  }
}

}  // namespace assetgen
