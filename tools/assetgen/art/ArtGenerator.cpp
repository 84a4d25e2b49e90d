#include "tools/assetgen/art/ArtGenerator.h"

namespace assetgen {

bool generateArt(const AssetContext& context) { return true; }

}  // namespace assetgen
