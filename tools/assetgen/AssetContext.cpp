/*
 * Writes one generated file below the asset root, replacing any earlier content.
 */
#include "tools/assetgen/AssetContext.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace assetgen {

bool writeAsset(const AssetContext& context, const std::string& relative, std::string_view bytes) {
  std::filesystem::path path = context.root / relative;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed folder creation is not tested on its own; if the file then cannot be opened, the
  // stream stays failed and is caught here.
  if (!out) {
    stage::Log::format("assetgen::writeAsset,error,cannot write %s", path.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen
