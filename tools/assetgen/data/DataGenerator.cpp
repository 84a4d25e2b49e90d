#include "tools/assetgen/data/DataGenerator.h"

namespace assetgen {

bool generateData(const AssetContext& context) { return true; }

}  // namespace assetgen
