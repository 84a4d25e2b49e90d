#pragma once
// What every part of the asset generator writes into: the asset root and the
// content scale (pixels per point). All output is deterministic: no clock, no
// unseeded randomness, stable iteration order.
#include <filesystem>
#include <string>
#include <string_view>

namespace assetgen {

struct AssetContext {
  std::filesystem::path root;
  // Pixels per point; every picture is drawn at this scale.
  int scale = 2;
};

// Writes bytes to root/relative, creating folders; logs and returns false on failure.
bool writeAsset(const AssetContext& context, const std::string& relative, std::string_view bytes);

}  // namespace assetgen
