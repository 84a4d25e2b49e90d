#include "tools/assetgen/audio/AudioGenerator.h"

namespace assetgen {

bool generateAudio(const AssetContext& context) { return true; }

}  // namespace assetgen
