#pragma once
// What every part of the asset generator writes into: the asset root and the
// content scale (pixels per point). All output is deterministic: no clock, no
// unseeded randomness, stable iteration order.
#include <cairo.h>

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

// The PNG bytes of a cairo image surface (the same bytes for the same pixels).
std::string pngBytes(cairo_surface_t* surface);

// Writes a cairo image surface as a PNG to root/relative; logs and returns false on failure.
bool writePng(const AssetContext& context, const std::string& relative, cairo_surface_t* surface);

}  // namespace assetgen
