#pragma once
// A flat settings document: one root element whose child elements each hold one
// value as text. In memory an ordered map (byte-wise key order) from key to text,
// read through typed getters that convert on every read. Loading merges: the
// value seen first for a key wins, in the file and across files.
#include <libxml/tree.h>

#include <map>
#include <string>

class BasXmlSetting {
 public:
  BasXmlSetting() = default;
  virtual ~BasXmlSetting() = default;

  // Reads the file through the engine's file utilities and merges it; a missing
  // or broken file logs one line and leaves the table as it was.
  void loadFromXmlFile(const std::string& path);
  // Parses size bytes and merges them; true in every case (a failure is logged).
  bool loadFromXmlMemory(const char* data, int size);
  // Merges the document's root children into the table, then frees the document.
  void loadDoc(xmlDoc* doc);
  // Writes the whole table as a "Setting" document; a write failure is not reported.
  void saveToXmlFile(const std::string& path);

  // Found: out = the value, true. Missing: out unchanged, false.
  bool getValue(const std::string& key, std::string& out) const;
  // Found: out = the value read as atoi does, true. Missing: out = def, false.
  bool getValue(const std::string& key, int& out, int def) const;
  // Found: out = the value read as strtod does, true. Missing: out = def, false.
  bool getValue(const std::string& key, float& out, float def) const;
  // "true"/"TRUE" and "false"/"FALSE" only; anything else gives def and false.
  bool getValue(const std::string& key, bool& out, bool def) const;

  // Insert-if-absent: an existing key keeps its value.
  void addValue(const std::string& key, const std::string& value);
  void addValue(const std::string& key, int value);
  void addValue(const std::string& key, float value);
  void addValue(const std::string& key, bool value);
  void removeValue(const std::string& key);

 protected:
  const std::map<std::string, std::string>& entries() const { return entries_; }

 private:
  std::map<std::string, std::string> entries_;
};
