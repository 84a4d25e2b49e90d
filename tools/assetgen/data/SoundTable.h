#pragma once
// The game's sound ids and the files the sound table names for them: music
// tracks 1 to 4 and effects 6 to 27 (id 5 is never played). The audio part
// writes exactly these files.
#include <string>
#include <vector>

namespace assetgen {

class SoundTable {
 public:
  static constexpr int kFirstMusic = 1;
  static constexpr int kLastMusic = 4;
  static constexpr int kFirstEffect = 6;
  static constexpr int kLastEffect = 27;

  // Every id in the table, music first.
  static std::vector<int> ids();
  static bool isMusic(int id) { return id >= kFirstMusic && id <= kLastMusic; }
  // The file of an id, relative to the asset root: "sound/music1.ogg", "sound/effect6.ogg".
  static std::string fileFor(int id);
};

}  // namespace assetgen
