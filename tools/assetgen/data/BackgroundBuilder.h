#pragma once
// Builds the scene backgrounds: the still backdrops quenz/scene/scene1..6bg.tmx
// and the scrolling planes scene1..4far.tmx and scene1..4near.tmx, all 2048 x 640
// points (each plane is drawn twice end to end and covers a 21:9 view).
#include "tools/assetgen/AssetContext.h"
#include "tools/assetgen/data/TiledMapFile.h"

namespace assetgen {

class BackgroundBuilder {
 public:
  static constexpr int kBackdrops = 6;
  static constexpr int kScenes = 4;
  static constexpr double kWidth = 2048;
  static constexpr double kHeight = 640;

  static TiledMapDef backdrop(int n, int scale);
  static TiledMapDef plane(int scene, bool far, int scale);
  static bool writeBackdrop(const AssetContext& context, int n);
  static bool writePlane(const AssetContext& context, int scene, bool far);
};

}  // namespace assetgen
