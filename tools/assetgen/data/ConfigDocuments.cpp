/*
 * Builds three XML documents in memory and writes each under its asset path. The strings come from
 * GameTexts and the sounds from SoundTable, so a new text or sound is added in those tables and
 * not here.
 */
#include "tools/assetgen/data/ConfigDocuments.h"

#include "tools/assetgen/data/GameTexts.h"
#include "tools/assetgen/data/SoundTable.h"
#include "tools/assetgen/data/XmlWriter.h"

namespace assetgen {

namespace {

// The string table's blocks: english first, as it is the fallback.
constexpr const char* kLanguages[] = {"english", "chinese"};

}  // namespace

// Stops at the first file that fails, leaving the later ones unwritten.
bool ConfigDocuments::write(const AssetContext& context) {
  return writeAsset(context, "Setting.xml", settings()) && writeAsset(context, "ui/lang/lang.xml", strings()) &&
         writeAsset(context, "sound/sound.xml", sounds());
}

std::string ConfigDocuments::settings() {
  XmlWriter xml;
  xml.start("Setting");
  xml.attribute("version", "1.0");
  xml.attribute("corp", "ostrevane");
  xml.attribute("date", "2013/1/26");
  xml.element("language", "english|chinese");
  // One run map per scene, four scenes.
  xml.element("minmap", "1");
  xml.element("maxmap", "4");
  return xml.finish();
}

// Writes one block per language, each listing every text under its number. Both blocks walk the
// same table, so they hold the same numbers in the same order.
std::string ConfigDocuments::strings() {
  XmlWriter xml;
  xml.start("langs");
  for (const char* language : kLanguages) {
    xml.start("lang");
    xml.attribute("name", language);
    for (const GameTexts::Text& text : GameTexts::all()) {
      xml.start("string");
      xml.attribute("num", text.id);
      xml.text(GameTexts::find(text.id, language));
      xml.end();
    }
    xml.end();
  }
  return xml.finish();
}

std::string ConfigDocuments::sounds() {
  XmlWriter xml;
  xml.start("sounds");
  // Each id from the table becomes one element, with the file name as its text.
  for (int id : SoundTable::ids()) {
    xml.start("sound");
    xml.attribute("num", id);
    xml.text(SoundTable::fileFor(id));
    xml.end();
  }
  return xml.finish();
}

}  // namespace assetgen
