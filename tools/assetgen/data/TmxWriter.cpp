/*
 * Walks a map model and emits its XML in document order: map attributes, tilesets, tile layers,
 * then object groups. The embedded and the external form of a tileset share one body writer, so
 * both describe the image alike. Within an element the attributes must come before any child or
 * text, because the XML writer closes the start tag at that point. The scale touches only objects,
 * as tile and image sizes are already in pixels.
 */
#include "tools/assetgen/data/TmxWriter.h"

#include "tools/assetgen/data/Encoding.h"
#include "tools/assetgen/data/XmlWriter.h"

namespace assetgen {

namespace {

// Puts a comma after each number but the last and a line break after each full row: 1, 0, 3, 4 at
// width 2 become "1,0," and "3,4". The width must not be zero.
std::string csv(const std::vector<uint32_t>& gids, int widthTiles) {
  std::string out = "\n";
  for (size_t i = 0; i < gids.size(); ++i) {
    out += std::to_string(gids[i]);
    if (i + 1 < gids.size()) out += ',';
    if ((i + 1) % widthTiles == 0) out += '\n';
  }
  return out;
}

// The tile numbers as little-endian 32-bit words, the layout of base64 layers.
std::string gidBytes(const std::vector<uint32_t>& gids) {
  std::string raw;
  raw.reserve(gids.size() * 4);
  for (uint32_t gid : gids) {
    // The lowest byte goes first whatever the machine's byte order: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) raw += static_cast<char>((gid >> shift) & 0xff);
  }
  return raw;
}

// Expects the tileset element to be open with no child yet, and leaves it open, so a caller can
// put its own attributes in front.
void writeTilesetBody(XmlWriter& xml, const TmxTileset& tileset, int tilePixels) {
  xml.attribute("name", tileset.name);
  xml.attribute("tilewidth", tilePixels);
  xml.attribute("tileheight", tilePixels);
  xml.attribute("spacing", tileset.spacing);
  xml.attribute("margin", tileset.margin);
  xml.attribute("tilecount", tileset.tileCount);
  xml.attribute("columns", tileset.columns);
  xml.start("image");
  xml.attribute("source", tileset.image);
  xml.attribute("width", tileset.imageWidth);
  xml.attribute("height", tileset.imageHeight);
  xml.end();
}

void writeLayer(XmlWriter& xml, const TmxLayer& layer, const TmxMap& map) {
  xml.start("layer");
  xml.attribute("name", layer.name);
  xml.attribute("width", map.widthTiles);
  xml.attribute("height", map.heightTiles);
  xml.start("data");
  xml.attribute("encoding", layer.encoding == TileEncoding::Csv ? "csv" : "base64");
  // The compression attribute goes only with base64 data, and must name the format that
  // encodeLayer() picks for the same encoding.
  if (layer.encoding != TileEncoding::Csv) {
    xml.attribute("compression", layer.encoding == TileEncoding::Base64Zlib ? "zlib" : "gzip");
  }
  xml.text(TmxWriter::encodeLayer(layer, map.widthTiles));
  xml.end();
  xml.end();
}

// Objects go out in pixels with Tiled's y, which counts down from the top to the upper edge.
void writeGroup(XmlWriter& xml, const TmxObjectGroup& group, const TmxMap& map, int scale) {
  double mapHeight = static_cast<double>(map.heightTiles) * map.tilePixels;
  xml.start("objectgroup");
  xml.attribute("name", group.name);
  for (size_t i = 0; i < group.objects.size(); ++i) {
    const TmxObject& object = group.objects[i];
    xml.start("object");
    xml.attribute("id", static_cast<int>(i + 1));
    xml.attribute("x", object.x * scale);
    // Adding the height turns the lower edge into the upper one before the flip. In a map 640
    // pixels high at scale 2, an object at y 50 with height 30 lands at 640 - 160 = 480.
    xml.attribute("y", mapHeight - (object.y + object.height) * scale);
    xml.attribute("width", object.width * scale);
    xml.attribute("height", object.height * scale);
    xml.end();
  }
  xml.end();
}

}  // namespace

// Both base64 forms pack the same bytes and differ only in the flag passed to deflate, true for
// gzip. The empty result after the switch is reached only by a value outside the enum.
std::string TmxWriter::encodeLayer(const TmxLayer& layer, int widthTiles) {
  switch (layer.encoding) {
    case TileEncoding::Csv:
      return csv(layer.gids, widthTiles);
    case TileEncoding::Base64Zlib:
      return Encoding::base64(Encoding::deflate(gidBytes(layer.gids), false));
    case TileEncoding::Base64Gzip:
      return Encoding::base64(Encoding::deflate(gidBytes(layer.gids), true));
  }
  return {};
}

std::string TmxWriter::map(const TmxMap& map, int scale) {
  XmlWriter xml;
  xml.start("map");
  xml.attribute("version", "1.10");
  xml.attribute("orientation", "orthogonal");
  xml.attribute("renderorder", "right-down");
  xml.attribute("width", map.widthTiles);
  xml.attribute("height", map.heightTiles);
  xml.attribute("tilewidth", map.tilePixels);
  xml.attribute("tileheight", map.tilePixels);
  xml.attribute("infinite", 0);
  for (const TmxTileset& tileset : map.tilesets) {
    xml.start("tileset");
    xml.attribute("firstgid", static_cast<int>(tileset.firstGid));
    // The first tile number is written in either case, since it belongs to the map; an external
    // tileset adds just the file's name, and tileset() writes the rest there.
    if (tileset.externalFile.empty()) {
      writeTilesetBody(xml, tileset, map.tilePixels);
    } else {
      xml.attribute("source", tileset.externalFile);
    }
    xml.end();
  }
  for (const TmxLayer& layer : map.layers) writeLayer(xml, layer, map);
  for (const TmxObjectGroup& group : map.groups) writeGroup(xml, group, map, scale);
  return xml.finish();
}

std::string TmxWriter::tileset(const TmxTileset& tileset, int tilePixels) {
  XmlWriter xml;
  xml.start("tileset");
  xml.attribute("version", "1.10");
  writeTilesetBody(xml, tileset, tilePixels);
  return xml.finish();
}

}  // namespace assetgen
