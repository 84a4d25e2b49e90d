#pragma once
// The colours of one of the four scenes (1 meadow, 2 desert canyon, 3 snow,
// 4 night city), shared by its run map and its far and near planes.
#include "tools/assetgen/Palette.h"

namespace assetgen {

struct SceneLook {
  Rgb surface;      // the walking surface: grass, sand, snow, pavement
  Rgb surfaceDark;
  Rgb body;         // what lies below it: soil, sandstone, frozen earth, brick
  Rgb bodyDark;
  Rgb accent;       // stones, stripes, crystals, mortar
  Rgb farHills;     // the far plane's main colour
  Rgb nearHills;    // the near plane's main colour
  Rgb foliage;      // trees, cacti, pines, lit windows

  // The look of scene 1 to 4 (others give scene 1).
  static SceneLook of(int scene);
};

}  // namespace assetgen
