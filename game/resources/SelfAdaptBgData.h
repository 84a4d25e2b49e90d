#pragma once
// A nine-part background: the images of its areas, indexed 0..8 as top-left,
// top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
#include <array>
#include <string>

class SelfAdaptBgData {
 public:
  void setName(const std::string& value) { name = value; }
  const std::string& getName() const { return name; }
  // Indexes outside 0..8 are ignored.
  void setAreaData(int index, const std::string& image);
  // By area name: "lt", "top", "rt", "left", "center", "right", "lb", "bottom", "rb"; others ignored.
  void setAreaData(const std::string& area, const std::string& image);
  const std::array<std::string, 9>& getAreaData() const { return areaData; }

 private:
  std::string name;
  std::array<std::string, 9> areaData;
};
