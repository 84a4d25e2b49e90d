/*
 * Converts parsed Tiled records to JSON for the Inspector, which receives one callback per file
 * extension from registerKinds(). Each callback has the TMX parser read the file, then passes the
 * records to builders that nest: a map into tilesets and layers, those into tiles and objects, and
 * their owners into typed properties. The layer builders start from baseJson() and add the fields
 * of their kind. The builders only read the records and share no state, so they can be called in
 * any order; a failed read gives nullopt instead of partial JSON.
 */
#include "engine/content/TmxInspector.h"

#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/content/Inspector.h"
#include "engine/content/TmxParser.h"
#include "engine/content/TmxReadState.h"

namespace stage {
namespace {

using nlohmann::json;

// The JSON library turns a braced list into an object when each element is a pair that starts with
// a string; the builders below rely on that.
json sizeJson(Size size) { return {{"width", size.width}, {"height", size.height}}; }
json pointJson(Vec2 point) { return {{"x", point.x}, {"y", point.y}}; }

// An unset colour becomes JSON null, so the key is still there. Alpha comes first, as Tiled writes
// it: opaque orange with red 255, green 128, blue 0 gives "#ffff8000".
json colorJson(const std::optional<Color>& color) {
  if (!color) return nullptr;
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color->a, color->r, color->g, color->b);
  return text;
}

// Gives a property its natural JSON type where the text allows it. Class properties recurse
// through propertiesJson(), so members nest to whatever depth the map has. Types not named here,
// such as plain strings, keep their text.
json propertyValue(const TmxProperty& property) {
  if (property.type == "class") return TmxInspector::propertiesJson(property.members);
  char* end = nullptr;
  if (property.type == "int" || property.type == "object") {
    long long value = std::strtoll(property.value.c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, while "12px" stops at the 'p' and falls
    // through to be returned as text. The empty test is needed because an empty string also leaves
    // end at the terminator and would pass as 0.
    if (!property.value.empty() && *end == '\0') return value;
  }
  if (property.type == "float") {
    double value = std::strtod(property.value.c_str(), &end);
    if (!property.value.empty() && *end == '\0') return value;
  }
  // Any text other than "true" counts as false.
  if (property.type == "bool") return property.value == "true";
  return property.value;
}

// name: type, or for a class {"class": its custom type, "members": their types}.
json propertyTypesJson(const TmxPropertyList& properties) {
  // Starting from an object makes an empty list print as {} and not as null.
  json types = json::object();
  for (const TmxProperty& property : properties) {
    if (property.type == "class")
      types[property.name] = {{"class", property.propertyType}, {"members", propertyTypesJson(property.members)}};
    else
      types[property.name] = property.propertyType.empty() ? property.type : property.type + " " + property.propertyType;
  }
  return types;
}

// The fields shared by all three layer kinds. kind tells a reader of the JSON which further fields
// to expect. The map's own properties stay under one key, so a property named "opacity" cannot
// overwrite the layer's opacity.
json baseJson(const TmxLayerBase& layer, const char* kind) {
  return {{"kind", kind}, {"id", layer.id}, {"name", layer.name}, {"class", layer.type}, {"group", layer.groupPath},
          {"order", layer.order}, {"offset", pointJson(layer.offset)}, {"parallax", pointJson(layer.parallax)},
          {"opacity", layer.opacity}, {"visible", layer.visible}, {"tint", colorJson(layer.tint)},
          {"properties", TmxInspector::propertiesJson(layer.typedProperties)},
          {"propertyTypes", propertyTypesJson(layer.typedProperties)}};
}

// Splits each raw cell value in two: the gid goes into a grid of rows, and the flip bits go into a
// separate list. A raw value of 0x80000005 gives gid 5 in the grid and an entry with horizontal
// set.
json tileLayerJson(const TmxLayer& layer) {
  json result = baseJson(layer, "tiles");
  json rows = json::array();
  json flipped = json::array();
  for (int y = 0; y < layer.height; ++y) {
    json row = json::array();
    for (int x = 0; x < layer.width; ++x) {
      uint32_t raw = layer.gidAt(x, y);
      row.push_back(raw & TmxLayer::kGidMask);
      // Cells with no bits outside the mask add no entry, so a layer without flips has an empty
      // list.
      if (raw & ~TmxLayer::kGidMask)
        flipped.push_back({{"x", x}, {"y", y}, {"horizontal", (raw & TmxLayer::kFlipHorizontal) != 0},
                           {"vertical", (raw & TmxLayer::kFlipVertical) != 0},
                           {"diagonal", (raw & TmxLayer::kFlipDiagonal) != 0}});
    }
    rows.push_back(std::move(row));
  }
  result.update({{"x", layer.x}, {"y", layer.y}, {"width", layer.width}, {"height", layer.height},
                 {"encoding", layer.encoding}, {"compression", layer.compression}, {"gids", std::move(rows)},
                 {"flipped", std::move(flipped)}});
  return result;
}

json textJson(const TmxText& text) {
  return {{"text", text.text}, {"fontFamily", text.fontFamily}, {"pixelSize", text.pixelSize}, {"wrap", text.wrap},
          {"color", colorJson(text.color)}, {"bold", text.bold}, {"italic", text.italic}, {"underline", text.underline},
          {"strikeout", text.strikeout}, {"kerning", text.kerning}, {"halign", text.halign}, {"valign", text.valign}};
}

// Used for objects on layers, in tile collisions and in templates alike. The template, gid, points
// and text keys appear only for objects that have them, so a reader must test for the key first.
json objectJson(const TmxObject& object) {
  json result = {{"id", object.id}, {"name", object.name}, {"class", object.type}, {"shape", object.shapeName()},
                 {"x", object.x}, {"y", object.y}, {"width", object.width}, {"height", object.height},
                 {"rotation", object.rotation}, {"visible", object.visible},
                 {"properties", TmxInspector::propertiesJson(object.typedProperties)},
                 {"propertyTypes", propertyTypesJson(object.typedProperties)}};
  if (!object.templateSource.empty()) result["template"] = object.templateSource;
  // The flip bits are read from flipFlags and not from gid.
  if (object.shape == TmxObject::Shape::Tile)
    result.update({{"gid", object.gid}, {"flipHorizontal", (object.flipFlags & TmxLayer::kFlipHorizontal) != 0},
                   {"flipVertical", (object.flipFlags & TmxLayer::kFlipVertical) != 0}});
  if (!object.points.empty()) {
    json points = json::array();
    for (Vec2 point : object.points) points.push_back(pointJson(point));
    result["points"] = std::move(points);
  }
  if (object.shape == TmxObject::Shape::Text) result["text"] = textJson(object.text);
  return result;
}

// Gives the objects without their group's fields, for both layer groups and tile collisions.
json objectsJson(const TmxObjectGroup& group) {
  json objects = json::array();
  for (const TmxObject& object : group.objects) objects.push_back(objectJson(object));
  return objects;
}

json objectGroupJson(const TmxObjectGroup& group) {
  json result = baseJson(group, "objects");
  result.update({{"color", colorJson(group.color)}, {"drawOrder", group.drawOrder}, {"objects", objectsJson(group)}});
  return result;
}

json imageLayerJson(const TmxImageLayer& layer) {
  json result = baseJson(layer, "image");
  result.update({{"image", layer.imageSource}, {"imagePath", layer.imagePath}, {"imageSize", sizeJson(layer.imageSize)},
                 {"transparentColor", colorJson(layer.transparentColor)}, {"repeatX", layer.repeatX},
                 {"repeatY", layer.repeatY}});
  return result;
}

// The image, collision and animation keys are left out when the tile has none, which keeps the
// records of plain tiles short.
json tileJson(const TmxTile& tile) {
  json result = {{"id", tile.id}, {"class", tile.type}, {"probability", tile.probability},
                 {"properties", TmxInspector::propertiesJson(tile.typedProperties)},
                 {"propertyTypes", propertyTypesJson(tile.typedProperties)}};
  if (!tile.imageSource.empty())
    result.update({{"image", tile.imageSource}, {"imagePath", tile.imagePath}, {"imageSize", sizeJson(tile.imageSize)},
                   {"imageOrigin", pointJson(tile.imageOrigin)}, {"imageRegion", sizeJson(tile.imageRegion)}});
  json collision = json::array();
  // Joins the objects of all collision groups into one list. The loop keeps each returned array
  // alive while its elements are moved out.
  for (const TmxObjectGroup& group : tile.collision)
    for (json& object : objectsJson(group)) collision.push_back(std::move(object));
  if (!collision.empty()) result["collision"] = std::move(collision);
  json frames = json::array();
  for (const TmxFrame& frame : tile.animation) frames.push_back({{"tileId", frame.tileId}, {"durationMs", frame.durationMs}});
  if (!frames.empty()) result["animation"] = std::move(frames);
  return result;
}

// Every layer of the map in drawing order.
json layersJson(const TmxMap& map) {
  // The map keeps its layers in one list per kind, so the drawing order has to be rebuilt from
  // each layer's order. Tile layers of order 0 and 2 and an object group of order 1 come out as
  // tiles, objects, tiles.
  std::vector<std::pair<int, json>> ordered;
  for (const TmxLayer& layer : map.layers) ordered.emplace_back(layer.order, tileLayerJson(layer));
  for (const TmxObjectGroup& group : map.objectGroups) ordered.emplace_back(group.order, objectGroupJson(group));
  for (const TmxImageLayer& layer : map.imageLayers) ordered.emplace_back(layer.order, imageLayerJson(layer));
  // Compares the numbers alone, since comparing whole pairs would go on to compare the JSON.
  // Layers of equal order would come out in no fixed sequence.
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  json layers = json::array();
  for (auto& [order, layer] : ordered) layers.push_back(std::move(layer));
  return layers;
}

// Goes to the parser directly and not through TmxCache, so looking at a map neither uses nor fills
// that cache.
std::optional<json> inspectMap(const std::string& path) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(path);
  if (!map) return std::nullopt;
  return TmxInspector::mapJson(*map);
}

std::optional<json> inspectTileset(const std::string& path) {
  std::optional<TmxTileset> tileset = TmxParser::loadTileset(path);
  if (!tileset) return std::nullopt;
  json result = TmxInspector::tilesetJson(*tileset);
  // Added here because tilesetJson() also serves tilesets nested in maps and templates, which
  // carry no kind.
  result["kind"] = "tsx";
  return result;
}

// A template as an instance of it gets it: one object at the origin of a map
// of one pixel, read by the map reader itself (so it resolves its tileset too).
std::optional<json> inspectTemplate(const std::string& path) {
  std::string name = path.substr(Files::directoryOf(path).size());
  std::string escaped;
  // The name goes into a double-quoted XML attribute, where a quote, an ampersand or a less-than
  // sign would break the markup built below. Other characters pass unchanged.
  for (char c : name) escaped += c == '"' ? std::string("&quot;") : c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : std::string(1, c);
  std::string map = "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"><objectgroup name=\"template\">"
                    "<object id=\"1\" template=\"" + escaped + "\" x=\"0\" y=\"0\"/></objectgroup></map>";
  // The template's own directory is passed along, because the markup names the template without
  // one.
  std::shared_ptr<const TmxMap> parsed = TmxParser::parse(map, Files::directoryOf(path), path);
  // The parse can succeed and still give no object, so both lists are tested before their first
  // elements are used.
  if (!parsed || parsed->objectGroups.empty() || parsed->objectGroups[0].objects.empty()) return std::nullopt;
  json object = objectJson(parsed->objectGroups[0].objects[0]);
  // These values come from the wrapper map and not from the template: id 1, position 0, 0 and the
  // file's own name.
  for (const char* placed : {"id", "x", "y", "template"}) object.erase(placed);
  // A template that shows a tile brings its tileset into the wrapper map, and it is reported from
  // there.
  json tilesets = json::array();
  for (const TmxTileset& tileset : parsed->tilesets) tilesets.push_back(TmxInspector::tilesetJson(tileset));
  return json{{"kind", "tx"}, {"object", std::move(object)}, {"tilesets", std::move(tilesets)}};
}

}  // namespace

// Works in turn with propertyValue(), which calls back here for class members. When a name occurs
// twice, the later value replaces the earlier one.
json TmxInspector::propertiesJson(const TmxPropertyList& properties) {
  json result = json::object();
  for (const TmxProperty& property : properties) result[property.name] = propertyValue(property);
  return result;
}

// The tiles list follows the records held in tileset.tiles. Ids may have gaps, so find a tile by
// its id and not by its place in the list.
json TmxInspector::tilesetJson(const TmxTileset& tileset) {
  json tiles = json::array();
  for (const TmxTile& tile : tileset.tiles) tiles.push_back(tileJson(tile));
  return {{"firstGid", tileset.firstGid}, {"name", tileset.name}, {"class", tileset.type}, {"source", tileset.source},
          {"image", tileset.imageSource}, {"imagePath", tileset.imagePath}, {"imageSize", sizeJson(tileset.imageSize)},
          {"transparentColor", colorJson(tileset.transparentColor)}, {"tileSize", sizeJson(tileset.tileSize)},
          {"tileCount", tileset.tileCount}, {"columns", tileset.columns}, {"spacing", tileset.spacing},
          {"margin", tileset.margin}, {"tileOffset", pointJson(tileset.tileOffset)},
          {"objectAlignment", tileset.objectAlignment}, {"tileRenderSize", tileset.tileRenderSize},
          {"fillMode", tileset.fillMode}, {"collection", tileset.isCollection()},
          {"properties", propertiesJson(tileset.typedProperties)},
          {"propertyTypes", propertyTypesJson(tileset.typedProperties)}, {"tiles", std::move(tiles)}};
}

// Object groups appear twice: in layers among the other kinds in drawing order, and in
// objectGroups by themselves in the order the map holds them.
json TmxInspector::mapJson(const TmxMap& map) {
  json tilesets = json::array(), groups = json::array();
  for (const TmxTileset& tileset : map.tilesets) tilesets.push_back(tilesetJson(tileset));
  for (const TmxObjectGroup& group : map.objectGroups) groups.push_back(objectGroupJson(group));
  json result = {{"kind", "tmx"}, {"version", map.version}, {"tiledVersion", map.tiledVersion}, {"class", map.type},
                 {"orientation", map.orientation}, {"renderOrder", map.renderOrder}, {"width", map.width},
                 {"height", map.height}, {"tileSize", sizeJson(map.tileSize)}, {"sizeInPoints", sizeJson(map.sizeInPoints())},
                 {"hexSideLength", map.hexSideLength}, {"staggerAxis", map.staggerAxis}, {"staggerIndex", map.staggerIndex},
                 {"parallaxOrigin", pointJson(map.parallaxOrigin)}, {"backgroundColor", colorJson(map.backgroundColor)},
                 {"nextLayerId", map.nextLayerId}, {"nextObjectId", map.nextObjectId},
                 {"compressionLevel", map.compressionLevel}, {"infinite", map.infinite},
                 {"properties", propertiesJson(map.typedProperties)}, {"propertyTypes", propertyTypesJson(map.typedProperties)},
                 {"tilesets", std::move(tilesets)}, {"layers", layersJson(map)}, {"objectGroups", std::move(groups)}};
  return result;
}

// The name given last to each call is the same as the "kind" value in the JSON its callback
// returns.
void TmxInspector::registerKinds() {
  Inspector::registerKind({".tmx", {}, inspectMap}, "tmx");
  Inspector::registerKind({".tsx", {}, inspectTileset}, "tsx");
  Inspector::registerKind({".tx", {}, inspectTemplate}, "tx");
}

}  // namespace stage
