/*
 * Stores area images by index or by name; a name is turned into its index in row order, so
 * "center" becomes 4.
 */
#include "game/resources/SelfAdaptBgData.h"

void SelfAdaptBgData::setAreaData(int index, const std::string& image) {
  if (index >= 0 && index < static_cast<int>(areaData.size())) areaData[index] = image;
}

void SelfAdaptBgData::setAreaData(const std::string& area, const std::string& image) {
  static const char* const kAreas[9] = {"lt", "top", "rt", "left", "center", "right", "lb", "bottom", "rb"};
  for (int i = 0; i < 9; ++i)
    if (area == kAreas[i]) setAreaData(i, image);
}
