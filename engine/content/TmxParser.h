#pragma once
// Reads orthogonal Tiled maps (.tmx) and tilesets (.tsx) into TmxMap records.
// Layers may be CSV, XML tiles, base64, base64 + zlib, gzip or zstd, whole or in
// the chunks of an infinite map; tilesets embedded or external; object
// templates are resolved; group layers are flattened in drawing order with
// their offsets, parallax, opacity, visibility and tint composed into their
// children. Pixel measures are divided by Files::shared().contentScale(). A
// damaged file, an unsupported kind of map or a missing external tileset gives
// null and one log line naming the source; what is off but still drawable (a
// missing image, a template that cannot be read, a bad colour) is a warning:
// one log line each, and kept in the map's warnings. Nothing is thrown and no
// input crashes the reader.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // A tileset file on its own (firstGid stays 1); its warnings go to warnings when given.
  static std::optional<TmxTileset> parseTileset(std::string_view bytes, const std::string& baseDir,
                                                const std::string& source = "memory",
                                                std::vector<std::string>* warnings = nullptr);
  static std::optional<TmxTileset> loadTileset(const std::string& path, std::vector<std::string>* warnings = nullptr);
};

}  // namespace stage
