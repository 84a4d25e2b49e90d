#pragma once
// Decodes PNG and JPEG files (SDL2_image) into tightly packed RGBA bytes, the
// form Texture::createFromRGBA takes. A missing or damaged image gives nothing
// and one log line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

struct DecodedImage {
  int width = 0;
  int height = 0;
  // width * height * 4 bytes, rows from the top, R G B A per pixel.
  std::vector<uint8_t> rgba;
  int pitch() const { return width * 4; }
};

class ImageDecoder {
 public:
  // Decodes image bytes; source names the file in the log line.
  static std::optional<DecodedImage> decode(std::string_view bytes, const std::string& source);
  // Reads the file through Files and decodes it.
  static std::optional<DecodedImage> load(const std::string& path);
};

}  // namespace stage
