#pragma once
// Builds the run maps quenz/map/map1..4.tmx: 1920 x 640 points, the one ground
// block across the whole width, the hero's start box centred on the ground's
// top, the end marker near the right edge, and tile layers that draw the scene's
// scenery, ground and edge details.
#include "tools/assetgen/AssetContext.h"
#include "tools/assetgen/data/TiledMapFile.h"

namespace assetgen {

class RunMapBuilder {
 public:
  static constexpr int kScenes = 4;
  static constexpr double kWidth = 1920;
  static constexpr double kHeight = 640;

  // The ground's top in points of scene 1 to 4; the highest is kHighestGround.
  static double groundTop(int scene);
  static constexpr double kHighestGround = 160;

  // The definition of run map `scene` (1 to 4).
  static TiledMapDef define(int scene, int scale);
  static bool write(const AssetContext& context, int scene);

 private:
  static void paintScenery(cairo_t* cr, int scene, double s, double base);
  static void paintEdge(cairo_t* cr, int scene, double s, double base);
  static std::vector<TmxObjectGroup> objects(int scene);
};

}  // namespace assetgen
