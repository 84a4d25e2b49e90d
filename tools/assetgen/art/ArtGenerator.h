#pragma once
// Writes the art part of the asset tree.
#include "tools/assetgen/AssetContext.h"

namespace assetgen {

// Writes every art asset under context.root; false (after logging) on failure.
bool generateArt(const AssetContext& context);

}  // namespace assetgen
