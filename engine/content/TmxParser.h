#pragma once
// Reads orthogonal Tiled maps (.tmx) and tilesets (.tsx) into TmxMap records.
// Layers may be CSV, XML tiles, base64, base64 + zlib or base64 + gzip; tilesets
// embedded or external; group layers are flattened in drawing order. Pixel
// measures are divided by Files::shared().contentScale(). A damaged file, an
// unsupported kind of map or a missing external tileset gives null and one log
// line naming the source; nothing is thrown and no input crashes the reader.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/TmxMap.h"

namespace stage {

class TmxParser {
 public:
  // The map held in bytes; baseDir is the folder relative tileset and image
  // paths start from ("" = the asset root; with a trailing '/').
  static std::shared_ptr<const TmxMap> parse(std::string_view bytes, const std::string& baseDir,
                                             const std::string& source = "memory");
  // Reads and parses a map file through Files (no caching; see TmxCache).
  static std::shared_ptr<const TmxMap> load(const std::string& path);
  // A tileset file on its own (firstGid stays 1).
  static std::optional<TmxTileset> parseTileset(std::string_view bytes, const std::string& baseDir,
                                                const std::string& source = "memory");
  static std::optional<TmxTileset> loadTileset(const std::string& path);
};

}  // namespace stage
