#pragma once
// Writes the data part of the asset tree.
#include "tools/assetgen/AssetContext.h"

namespace assetgen {

// Writes every data asset under context.root; false (after logging) on failure.
bool generateData(const AssetContext& context);

}  // namespace assetgen
