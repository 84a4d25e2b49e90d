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
  if (!out) {
    stage::Log::format("assetgen::writeAsset,error,cannot write %s", path.c_str());
    return false;
  }
  return true;
}

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string pngBytes(cairo_surface_t* surface) {
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) bytes.clear();
  return bytes;
}

bool writePng(const AssetContext& context, const std::string& relative, cairo_surface_t* surface) {
  std::string bytes = pngBytes(surface);
  if (bytes.empty()) {
    stage::Log::format("assetgen::writePng,error,cannot encode %s", relative.c_str());
    return false;
  }
  return writeAsset(context, relative, bytes);
}

}  // namespace assetgen
