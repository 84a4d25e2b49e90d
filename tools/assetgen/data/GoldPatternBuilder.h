#pragma once
// Builds the coin patterns quenz/scene/gold5.tmx, gold6.tmx and gold7.tmx: object
// groups "gold1", "gold2" and "gold3" of coin boxes in map-local points within
// 1920 x 640, every coin centre between 215 and 405 points up: above the
// highest run-map ground (160) and low enough for a single jump from the lowest
// (128) to reach.
#include <vector>

#include "tools/assetgen/AssetContext.h"
#include "tools/assetgen/data/TmxMap.h"

namespace assetgen {

class GoldPatternBuilder {
 public:
  static constexpr int kFirst = 5;
  static constexpr int kLast = 7;
  static constexpr double kCoinSize = 30;

  // The three groups of pattern n (5 to 7).
  static std::vector<TmxObjectGroup> groups(int n);
  static bool write(const AssetContext& context, int n);

 private:
  static std::vector<TmxObjectGroup> arch();
  static std::vector<TmxObjectGroup> diamond();
  static std::vector<TmxObjectGroup> stairs();
};

}  // namespace assetgen
