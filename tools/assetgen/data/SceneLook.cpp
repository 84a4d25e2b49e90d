/*
 * Looks up the eight colours of a scene in a fixed table.
 */
#include "tools/assetgen/data/SceneLook.h"

namespace assetgen {

SceneLook SceneLook::of(int scene) {
  switch (scene) {
    case 2:
      // Values fill the struct by position: surface to accent on the first row, then farHills,
      // nearHills and foliage. Reordering the fields would silently swap colours in every scene.
      return {palette::kSand, rgb(0xd9a24e), rgb(0xd9783a), rgb(0xa8482a), rgb(0xf2b27a),
              rgb(0xe7a27a), rgb(0xc8643c), rgb(0x4caa4a)};
    case 3:
      return {palette::kSnow, rgb(0xc4dcf4), rgb(0x5f7aa8), rgb(0x3e5282), palette::kIce,
              rgb(0x8fa6d8), rgb(0x5a74b0), rgb(0x2f7a6a)};
    case 4:
      return {rgb(0xa9aec8), rgb(0x7d83a3), rgb(0x5a4a6e), rgb(0x3a2f4e), rgb(0x8a7a9e),
              rgb(0x2a2e62), rgb(0x4a3f78), rgb(0xffd86a)};
    default:
      return {palette::kGrass, palette::kGrassDark, palette::kSoil, palette::kSoilDark, rgb(0xd8a878),
              rgb(0x8fc9a0), rgb(0x59b05a), rgb(0x3fae3a)};
  }
}

}  // namespace assetgen
