/*
 * Walks from this theme up through its parents, and leaves out untouched when nothing matches.
 */
#include "game/resources/NormalDataDef.h"

bool NormalDataDef::getImg(const std::string& entry, std::string& out) const {
  for (const NormalDataDef* data = this; data; data = data->parentData) {
    auto it = data->images.find(entry);
    if (it != data->images.end()) {
      out = it->second;
      return true;
    }
  }
  return false;
}
