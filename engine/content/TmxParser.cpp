#include "engine/content/TmxParser.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/content/TmxLayerDecoder.h"
#include "engine/content/XmlDocument.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

using Element = XmlDocument::Element;

// Sizes beyond these are refused, so a hostile header cannot ask for gigabytes.
constexpr int64_t kMaxSide = 1 << 16;
constexpr int64_t kMaxTilesPerMap = 1 << 24;

std::string numberText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Walks one document; the first fault is kept in error and ends the walk.
class TmxReader {
 public:
  TmxReader(std::string baseDir, float scale) : baseDir_(std::move(baseDir)), scale_(scale) {}

  const std::string& error() const { return error_; }

  std::shared_ptr<TmxMap> readMap(const Element& root) {
    auto map = std::make_shared<TmxMap>();
    if (root.name() != "map") return fail("the root element is <" + root.name() + ">, not <map>");
    map->orientation = root.attribute("orientation", "orthogonal");
    if (map->orientation != "orthogonal") return fail("orientation '" + map->orientation + "' is not supported");
    if (number(root, "infinite", 0) != 0) return fail("infinite maps are not supported");
    map->renderOrder = root.attribute("renderorder", "right-down");
    map->width = count(root, "width");
    map->height = count(root, "height");
    map->tileSize = {count(root, "tilewidth") / scale_, count(root, "tileheight") / scale_};
    mapHeightPx_ = map->height * map->tileSize.height * scale_;
    map->properties = properties(root);
    for (const Element& tileset : root.children("tileset")) map->tilesets.push_back(readTileset(tileset, true));
    readLayers(root, *map);
    return error_.empty() ? map : nullptr;
  }

  TmxTileset readTileset(const Element& element, bool inMap) {
    TmxTileset tileset;
    if (inMap) tileset.firstGid = firstGid(element);
    std::optional<std::string> source = element.attribute("source");
    if (inMap && source) return readExternalTileset(*source, tileset.firstGid);
    tileset.name = element.attribute("name", "");
    tileset.tileSize = {count(element, "tilewidth") / scale_, count(element, "tileheight") / scale_};
    tileset.spacing = points(element, "spacing");
    tileset.margin = points(element, "margin");
    Element image = element.child("image");
    tileset.imageSource = image.attribute("source", "");
    if (!tileset.imageSource.empty()) tileset.imagePath = resolve(tileset.imageSource);
    tileset.imageSize = {points(image, "width"), points(image, "height")};
    Element offset = element.child("tileoffset");
    tileset.tileOffset = {points(offset, "x"), -points(offset, "y")};
    tileset.columns = clampedInt(number(element, "columns", gridColumns(tileset)));
    tileset.tileCount = clampedInt(number(element, "tilecount", static_cast<double>(gridColumns(tileset)) * gridRows(tileset)));
    tileset.properties = properties(element);
    return tileset;
  }

 private:
  std::nullptr_t fail(const std::string& what) {
    if (error_.empty()) error_ = what;
    return nullptr;
  }

  std::string resolve(const std::string& relative) const { return Files::resolve(baseDir_, relative); }

  // A numeric attribute; fallback when absent, a fault when it is no number.
  double number(const Element& element, const char* name, double fallback) {
    std::optional<std::string> text = element ? element.attribute(name) : std::nullopt;
    if (!text) return fallback;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    if (end == text->c_str() || *end != '\0' || !std::isfinite(value)) {
      fail("attribute " + std::string(name) + " of <" + element.name() + "> is not a number: '" + *text + "'");
      return fallback;
    }
    return value;
  }

  // A pixel measure (0 when absent) in points; Tiled's y grows downwards, so
  // callers negate vertical offsets.
  float points(const Element& element, const char* name) { return static_cast<float>(number(element, name, 0) / scale_); }

  // A required whole number from 1 to kMaxSide.
  int count(const Element& element, const char* name) {
    double value = number(element, name, 0);
    if (error_.empty() && (value < 1 || value > kMaxSide || value != std::floor(value)))
      fail("<" + element.name() + "> needs a whole " + name + " from 1 to 65536");
    return error_.empty() ? static_cast<int>(value) : 1;
  }

  // value as an int, held within int's range (a file may say anything).
  static int clampedInt(double value) {
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
  }

  int firstGid(const Element& element) {
    double value = number(element, "firstgid", 0);
    if (error_.empty() && (value < 1 || value > TmxLayer::kGidMask || value != std::floor(value)))
      fail("<tileset> needs a whole firstgid from 1");
    return error_.empty() ? static_cast<int>(value) : 1;
  }

  int gridColumns(const TmxTileset& t) const {
    if (t.tileSize.width <= 0) return 0;
    return std::max(0, clampedInt((t.imageSize.width - 2 * t.margin + t.spacing) / (t.tileSize.width + t.spacing)));
  }
  int gridRows(const TmxTileset& t) const {
    if (t.tileSize.height <= 0) return 0;
    return std::max(0, clampedInt((t.imageSize.height - 2 * t.margin + t.spacing) / (t.tileSize.height + t.spacing)));
  }

  TmxTileset readExternalTileset(const std::string& source, int firstGid) {
    std::string path = resolve(source);
    std::optional<std::string> text;
    if (Files::shared().exists(path)) text = Files::shared().readText(path);
    if (!text) {
      fail("tileset " + source + " not found");
      return {};
    }
    XmlDocument document = XmlDocument::parse(*text);
    if (!document || document.root().name() != "tileset") {
      fail("tileset " + source + " is damaged: " + (document ? "no <tileset>" : document.error()));
      return {};
    }
    TmxReader inner(Files::directoryOf(path), scale_);
    TmxTileset tileset = inner.readTileset(document.root(), false);
    if (!inner.error().empty()) fail("tileset " + source + ": " + inner.error());
    tileset.firstGid = firstGid;
    tileset.source = source;
    return tileset;
  }

  // Tile layers and object groups in file order; group layers are walked into.
  void readLayers(const Element& parent, TmxMap& map) {
    for (const Element& child : parent.children()) {
      if (!error_.empty()) return;
      std::string tag = child.name();
      if (tag == "layer") map.layers.push_back(readLayer(child, map));
      if (tag == "objectgroup") map.objectGroups.push_back(readObjectGroup(child));
      if (tag == "group") readLayers(child, map);
    }
  }

  TmxLayer readLayer(const Element& element, const TmxMap& map) {
    TmxLayer layer;
    layer.name = element.attribute("name", "");
    layer.width = count(element, "width");
    layer.height = count(element, "height");
    layer.opacity = static_cast<float>(number(element, "opacity", 1));
    layer.visible = number(element, "visible", 1) != 0;
    layer.offset = {points(element, "offsetx"), -points(element, "offsety")};
    layer.properties = properties(element);
    size_t tiles = static_cast<size_t>(layer.width) * layer.height;
    totalTiles_ += tiles;
    if (totalTiles_ > kMaxTilesPerMap) fail("the map holds more than 16777216 tiles");
    if (error_.empty()) readLayerData(element.child("data"), tiles, layer);
    return layer;
  }

  void readLayerData(const Element& data, size_t tiles, TmxLayer& layer) {
    if (!data) {
      fail("layer " + layer.name + " has no <data>");
      return;
    }
    if (data.child("chunk")) {
      fail("layer " + layer.name + " is split in chunks (infinite maps are not supported)");
      return;
    }
    std::optional<std::string> encoding = data.attribute("encoding");
    if (!encoding) return readXmlTiles(data, tiles, layer);
    std::string why;
    if (!TmxLayerDecoder::decode(data.text(), *encoding, data.attribute("compression", ""), tiles, &layer.gids, &why))
      fail("layer " + layer.name + ": " + why);
  }

  void readXmlTiles(const Element& data, size_t tiles, TmxLayer& layer) {
    std::vector<Element> items = data.children("tile");
    if (items.size() != tiles) {
      fail("layer " + layer.name + " lists " + std::to_string(items.size()) + " tiles, not " + std::to_string(tiles));
      return;
    }
    layer.gids.reserve(tiles);
    for (const Element& tile : items) {
      double gid = number(tile, "gid", 0);
      layer.gids.push_back(gid >= 0 && gid <= 4294967295.0 ? static_cast<uint32_t>(gid) : 0);
    }
  }

  TmxObjectGroup readObjectGroup(const Element& element) {
    TmxObjectGroup group;
    group.name = element.attribute("name", "");
    float offsetX = static_cast<float>(number(element, "offsetx", 0));
    float offsetY = static_cast<float>(number(element, "offsety", 0));
    group.offset = {offsetX / scale_, -offsetY / scale_};
    group.properties = properties(element);
    for (const Element& object : element.children("object")) group.objects.push_back(readObject(object, offsetX, offsetY));
    return group;
  }

  // Tiled measures y downwards to the top edge (to the bottom edge for tile
  // objects); the game wants y upwards from the map's bottom to the lower edge.
  TmxObject readObject(const Element& element, float offsetX, float offsetY) {
    TmxObject object;
    object.properties = properties(element);
    object.name = element.attribute("name", "");
    object.type = element.attribute("type", element.attribute("class", ""));
    double gid = number(element, "gid", 0);
    object.gid = gid > 0 && gid <= 4294967295.0 ? static_cast<uint32_t>(gid) : 0;
    float xPx = static_cast<float>(number(element, "x", 0)) + offsetX;
    float topPx = static_cast<float>(number(element, "y", 0)) + offsetY;
    float widthPx = static_cast<float>(number(element, "width", 0));
    float heightPx = static_cast<float>(number(element, "height", 0));
    float bottomPx = object.gid ? topPx : topPx + heightPx;
    object.x = xPx / scale_;
    object.y = (mapHeightPx_ - bottomPx) / scale_;
    object.width = widthPx / scale_;
    object.height = heightPx / scale_;
    copyFieldsIntoProperties(object);
    return object;
  }

  static void copyFieldsIntoProperties(TmxObject& object) {
    object.properties["name"] = object.name;
    object.properties["type"] = object.type;
    object.properties["x"] = numberText(object.x);
    object.properties["y"] = numberText(object.y);
    object.properties["width"] = numberText(object.width);
    object.properties["height"] = numberText(object.height);
  }

  // <properties><property name= value=/>...: the value attribute, else the text
  // (Tiled writes multi-line strings as text).
  static TmxProperties properties(const Element& owner) {
    TmxProperties result;
    for (const Element& property : owner.child("properties").children("property")) {
      std::optional<std::string> value = property.attribute("value");
      result[property.attribute("name", "")] = value ? *value : property.text();
    }
    return result;
  }

  std::string baseDir_;
  float scale_;
  float mapHeightPx_ = 0;
  size_t totalTiles_ = 0;
  std::string error_;
};

void logFailure(const char* operation, const std::string& source, const std::string& what) {
  Log::format("TmxParser::%s,error,%s: %s", operation, source.c_str(), what.c_str());
}

std::shared_ptr<const TmxMap> parseMap(std::string_view bytes, const std::string& baseDir, const std::string& source,
                                       const std::string& path) {
  XmlDocument document = XmlDocument::parse(bytes);
  if (!document) {
    logFailure("parse", source, document.error());
    return nullptr;
  }
  TmxReader reader(baseDir, Files::shared().contentScale());
  std::shared_ptr<TmxMap> map = reader.readMap(document.root());
  if (!map) {
    logFailure("parse", source, reader.error());
    return nullptr;
  }
  map->path = path;
  return map;
}

}  // namespace

std::shared_ptr<const TmxMap> TmxParser::parse(std::string_view bytes, const std::string& baseDir,
                                               const std::string& source) {
  return parseMap(bytes, baseDir, source, "");
}

std::shared_ptr<const TmxMap> TmxParser::load(const std::string& path) {
  std::optional<std::string> text = Files::shared().readText(path);
  if (!text) return nullptr;
  return parseMap(*text, Files::directoryOf(path), path, path);
}

std::optional<TmxTileset> TmxParser::parseTileset(std::string_view bytes, const std::string& baseDir,
                                                  const std::string& source) {
  XmlDocument document = XmlDocument::parse(bytes);
  if (!document || document.root().name() != "tileset") {
    logFailure("parseTileset", source, document ? "the root element is not <tileset>" : document.error());
    return std::nullopt;
  }
  TmxReader reader(baseDir, Files::shared().contentScale());
  TmxTileset tileset = reader.readTileset(document.root(), false);
  if (!reader.error().empty()) {
    logFailure("parseTileset", source, reader.error());
    return std::nullopt;
  }
  return tileset;
}

std::optional<TmxTileset> TmxParser::loadTileset(const std::string& path) {
  std::optional<std::string> text = Files::shared().readText(path);
  if (!text) return std::nullopt;
  return parseTileset(*text, Files::directoryOf(path), path);
}

}  // namespace stage
