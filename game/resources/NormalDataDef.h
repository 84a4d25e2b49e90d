#pragma once
// A theme's image entries (entry name -> image file or sprite-frame name), with
// look-ups falling back to the parent theme's entries.
#include <map>
#include <string>

class NormalDataDef {
 public:
  // First wins: an entry already present keeps its image.
  void addImg(const std::string& entry, const std::string& image) { images.emplace(entry, image); }
  // Own entries first, then the parent chain; false when no one has it.
  bool getImg(const std::string& entry, std::string& out) const;
  void setParentData(NormalDataDef* parent) { parentData = parent; }

 private:
  std::map<std::string, std::string> images;
  NormalDataDef* parentData = nullptr;
};
