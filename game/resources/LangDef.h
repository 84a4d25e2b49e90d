#pragma once
// The string table: one block of numbered strings per language, one block
// current. A look-up falls back to the file's first block, then to "".
#include <map>
#include <string>
#include <vector>

class LangDef {
 public:
  // One language's strings; the first string of an id wins.
  struct LangStringDef {
    std::string name;
    std::map<int, std::string> strings;
  };

  LangDef() = default;
  ~LangDef();
  LangDef(const LangDef&) = delete;
  LangDef& operator=(const LangDef&) = delete;

  // Reads and parses the string file (no encoding forced); a missing file adds no block.
  void loadFromXmlFile(const std::string& path);
  void loadFromXmlMemory(const char* data, int size);
  // Takes ownership of the block and appends it.
  void addLang(LangStringDef* lang);
  // current = the block named exactly name; else the first block when none is current yet.
  void setUseLang(const std::string& name);
  // The string of id in the current block, else in the first block, else "".
  const std::string& getStringById(int id);
  // The current block's name, or "" when there is none.
  std::string currentName() const { return current ? current->name : std::string(); }

 private:
  LangStringDef* current = nullptr;
  std::vector<LangStringDef*> langs;
  const std::string emptyString;
};
