#pragma once
// Checks the tile maps through the engine's TMX reader, in points as the game
// sees them: the run maps (1920 x 640, one start box centred on the ground's
// top, one end marker inside the map, one ground block across the whole width
// whose top lies below the coin rows, tile layers that draw the ground along its
// top), the backdrops and planes (wide enough for a 21:9 view, drawing
// something) and the coin patterns (groups "gold1" to "gold3", every coin inside
// 1920 x 640, above every run map's ground and within a jump's reach of it).
// Every tileset image must decode at the size the map declares.
#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/check/CheckReport.h"

namespace stage {
struct TmxMap;
}

namespace assetgen {

class MapCheck {
 public:
  explicit MapCheck(CheckReport& report) : report_(report) {}

  void runMaps();
  void backgrounds();
  // After runMaps(): the patterns are judged against the run maps' grounds.
  void goldPatterns();

  // How high the hero's feet rise in a jump, in points (the jump's arc at 60 steps a second).
  static double jumpHeight();

 private:
  const stage::TmxMap* load(const std::string& path);
  void tilesets(const std::string& path, const stage::TmxMap& map);
  bool drawsSomething(const stage::TmxMap& map) const;
  void runMap(const std::string& path);
  void groundDrawn(const std::string& path, const stage::TmxMap& map, double groundTop);

  CheckReport& report_;
  std::vector<double> groundTops_;
  std::vector<std::shared_ptr<const stage::TmxMap>> maps_;
};

}  // namespace assetgen
