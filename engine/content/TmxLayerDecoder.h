#pragma once
// Turns the text of a TMX layer's <data> element into gids: CSV, or base64 with
// no compression, zlib or gzip. The count of gids must match the layer's size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class TmxLayerDecoder {
 public:
  // Fills gids with exactly count values, or returns false and says why in error.
  static bool decode(std::string_view text, const std::string& encoding, const std::string& compression, size_t count,
                     std::vector<uint32_t>* gids, std::string* error);

 private:
  static bool decodeCsv(std::string_view text, size_t count, std::vector<uint32_t>* gids, std::string* error);
  static bool decodeBase64(std::string_view text, const std::string& compression, size_t count,
                           std::vector<uint32_t>* gids, std::string* error);
};

}  // namespace stage
