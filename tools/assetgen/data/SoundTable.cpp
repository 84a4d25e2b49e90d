/*
 * Joins the two id ranges, music first, and names files by range without checking the id: 6 gives
 * "sound/effect6.ogg".
 */
#include "tools/assetgen/data/SoundTable.h"

namespace assetgen {

std::vector<int> SoundTable::ids() {
  std::vector<int> ids;
  for (int id = kFirstMusic; id <= kLastMusic; ++id) ids.push_back(id);
  for (int id = kFirstEffect; id <= kLastEffect; ++id) ids.push_back(id);
  return ids;
}

std::string SoundTable::fileFor(int id) {
  return std::string("sound/") + (isMusic(id) ? "music" : "effect") + std::to_string(id) + ".ogg";
}

}  // namespace assetgen
