#pragma once
// Writes the audio part of the asset tree.
#include "tools/assetgen/AssetContext.h"

namespace assetgen {

// Writes every audio asset under context.root; false (after logging) on failure.
bool generateAudio(const AssetContext& context);

}  // namespace assetgen
