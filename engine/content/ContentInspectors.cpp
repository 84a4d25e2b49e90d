#include "engine/content/ContentInspectors.h"

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/Inspector.h"
#include "engine/content/Plist.h"
#include "engine/content/SpriteSheet.h"
#include "engine/content/TmxParser.h"

namespace stage {
namespace {

using nlohmann::json;

json sizeJson(Size size) { return {{"width", size.width}, {"height", size.height}}; }

json tilesetJson(const TmxTileset& tileset) {
  return {{"firstGid", tileset.firstGid}, {"name", tileset.name}, {"source", tileset.source},
          {"image", tileset.imageSource}, {"imagePath", tileset.imagePath}, {"imageSize", sizeJson(tileset.imageSize)},
          {"tileSize", sizeJson(tileset.tileSize)}, {"tileCount", tileset.tileCount}, {"columns", tileset.columns},
          {"spacing", tileset.spacing}, {"margin", tileset.margin}, {"properties", tileset.properties}};
}

json layerJson(const TmxLayer& layer) {
  json rows = json::array();
  json flipped = json::array();
  for (int y = 0; y < layer.height; ++y) {
    json row = json::array();
    for (int x = 0; x < layer.width; ++x) {
      uint32_t raw = layer.gidAt(x, y);
      row.push_back(raw & TmxLayer::kGidMask);
      if (raw & ~TmxLayer::kGidMask)
        flipped.push_back({{"x", x}, {"y", y}, {"horizontal", (raw & TmxLayer::kFlipHorizontal) != 0},
                           {"vertical", (raw & TmxLayer::kFlipVertical) != 0},
                           {"diagonal", (raw & TmxLayer::kFlipDiagonal) != 0}});
    }
    rows.push_back(std::move(row));
  }
  return {{"name", layer.name}, {"width", layer.width}, {"height", layer.height}, {"opacity", layer.opacity},
          {"visible", layer.visible}, {"properties", layer.properties}, {"gids", std::move(rows)},
          {"flipped", std::move(flipped)}};
}

json objectGroupJson(const TmxObjectGroup& group) {
  json objects = json::array();
  for (const TmxObject& object : group.objects) {
    objects.push_back({{"name", object.name}, {"type", object.type}, {"x", object.x}, {"y", object.y},
                       {"width", object.width}, {"height", object.height}, {"gid", object.gid},
                       {"properties", object.properties}});
  }
  return {{"name", group.name}, {"properties", group.properties}, {"objects", std::move(objects)}};
}

std::optional<json> inspectMap(const std::string& path) {
  std::shared_ptr<const TmxMap> map = TmxParser::load(path);
  if (!map) return std::nullopt;
  json tilesets = json::array(), layers = json::array(), groups = json::array();
  for (const TmxTileset& tileset : map->tilesets) tilesets.push_back(tilesetJson(tileset));
  for (const TmxLayer& layer : map->layers) layers.push_back(layerJson(layer));
  for (const TmxObjectGroup& group : map->objectGroups) groups.push_back(objectGroupJson(group));
  return json{{"kind", "tmx"}, {"orientation", map->orientation}, {"width", map->width}, {"height", map->height},
              {"tileSize", sizeJson(map->tileSize)}, {"sizeInPoints", sizeJson(map->sizeInPoints())},
              {"contentScale", Files::shared().contentScale()}, {"properties", map->properties},
              {"tilesets", std::move(tilesets)}, {"layers", std::move(layers)}, {"objectGroups", std::move(groups)}};
}

std::optional<json> inspectTileset(const std::string& path) {
  std::optional<TmxTileset> tileset = TmxParser::loadTileset(path);
  if (!tileset) return std::nullopt;
  json result = tilesetJson(*tileset);
  result["kind"] = "tsx";
  return result;
}

json frameJson(const SheetFrame& frame) {
  json result = {{"name", frame.name},
                 {"rect", {{"x", frame.rect.origin.x}, {"y", frame.rect.origin.y}, {"width", frame.rect.size.width},
                           {"height", frame.rect.size.height}}},
                 {"rotated", frame.rotated},
                 {"offset", {{"x", frame.offset.x}, {"y", frame.offset.y}}},
                 {"originalSize", sizeJson(frame.originalSize)},
                 {"aliases", frame.aliases}};
  if (frame.anchor) result["anchor"] = {{"x", frame.anchor->x}, {"y", frame.anchor->y}};
  return result;
}

bool isSheetFile(const std::string& path) {
  std::optional<PlistValue> list = Plist::load(path);
  return list && SpriteSheet::isSheet(*list);
}

std::optional<json> inspectSheet(const std::string& path) {
  std::optional<SpriteSheet> sheet = SpriteSheet::load(path);
  if (!sheet) return std::nullopt;
  std::optional<DecodedImage> texture = ImageDecoder::load(sheet->texturePath);
  if (!texture) return std::nullopt;
  json frames = json::array();
  for (const SheetFrame& frame : sheet->frames) frames.push_back(frameJson(frame));
  return json{{"kind", "spritesheet"}, {"format", sheet->format}, {"texture", sheet->texturePath},
              {"texturePixels", {{"width", texture->width}, {"height", texture->height}}},
              {"contentScale", Files::shared().contentScale()}, {"frames", std::move(frames)}};
}

std::optional<json> inspectPlist(const std::string& path) {
  std::optional<PlistValue> list = Plist::load(path);
  if (!list) return std::nullopt;
  return json{{"kind", "plist"}, {"value", ContentInspectors::plistToJson(*list)}};
}

std::optional<json> inspectImage(const std::string& path) {
  std::optional<DecodedImage> image = ImageDecoder::load(path);
  if (!image) return std::nullopt;
  float scale = Files::shared().contentScale();
  return json{{"kind", "image"}, {"pixels", {{"width", image->width}, {"height", image->height}}},
              {"contentScale", scale}, {"size", sizeJson(Size(image->width / scale, image->height / scale))}};
}

}  // namespace

json ContentInspectors::plistToJson(const PlistValue& value) {
  switch (value.type()) {
    case PlistValue::Type::Dict: {
      json result = json::object();
      for (const auto& [key, item] : value.dict()) result[key] = plistToJson(item);
      return result;
    }
    case PlistValue::Type::Array: {
      json result = json::array();
      for (const PlistValue& item : value.array()) result.push_back(plistToJson(item));
      return result;
    }
    case PlistValue::Type::Integer:
      return value.asInt();
    case PlistValue::Type::Real:
      return value.asDouble();
    case PlistValue::Type::Boolean:
      return value.asBool();
    case PlistValue::Type::Data:
      return {{"dataBytes", value.asString().size()}};
    case PlistValue::Type::Null:
      return nullptr;
    default:
      return value.asString();
  }
}

void ContentInspectors::registerAll() {
  Inspector::registerKind({".tmx", {}, inspectMap});
  Inspector::registerKind({".tsx", {}, inspectTileset});
  Inspector::registerKind({".plist", {}, inspectPlist});
  Inspector::registerKind({".plist", isSheetFile, inspectSheet});
  for (const char* extension : {".png", ".jpg", ".jpeg"}) Inspector::registerKind({extension, {}, inspectImage});
}

}  // namespace stage
