#pragma once
// Writes the particle file quenz/pstar.plist: a short burst of golden stars in
// all directions that stops emitting after a fifth of a second and fades out,
// in the property-list keys particle editors use. The star texture is embedded
// (gzip'd PNG as base64) and also written beside the file as pstar.png.
#include <string>

#include "tools/assetgen/AssetContext.h"

namespace assetgen {

class ParticleBuilder {
 public:
  // The star texture's PNG bytes at `scale` pixels per point.
  static std::string starPng(int scale);
  // The property list naming and embedding the texture.
  static std::string plist(const std::string& texturePng);
  static bool write(const AssetContext& context);
};

}  // namespace assetgen
