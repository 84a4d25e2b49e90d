/*
 * Describes sprite sheets, property lists and images as JSON for the inspector. registerAll ties
 * file extensions to the inspect functions, and for .plist files isSheetFile tells a sheet from a
 * plain list. Each inspect function loads its file through the matching loader and returns nothing
 * when that fails. Pixel sizes are reported as decoded, next to sizes in points or the content
 * scale that links the two.
 */
#include "engine/content/ContentInspectors.h"

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/Inspector.h"
#include "engine/content/Plist.h"
#include "engine/content/SpriteSheet.h"

namespace stage {
namespace {

using nlohmann::json;

json sizeJson(Size size) { return {{"width", size.width}, {"height", size.height}}; }

json frameJson(const SheetFrame& frame) {
  json result = {{"name", frame.name},
                 {"rect", {{"x", frame.rect.origin.x}, {"y", frame.rect.origin.y}, {"width", frame.rect.size.width},
                           {"height", frame.rect.size.height}}},
                 {"rotated", frame.rotated},
                 {"offset", {{"x", frame.offset.x}, {"y", frame.offset.y}}},
                 {"originalSize", sizeJson(frame.originalSize)},
                 {"aliases", frame.aliases}};
  // The anchor, sourceColorRect and mesh keys appear just for frames that have them, so a reader
  // of the report must test for them.
  if (frame.anchor) result["anchor"] = {{"x", frame.anchor->x}, {"y", frame.anchor->y}};
  if (const std::optional<Rect>& r = frame.sourceColorRect)
    result["sourceColorRect"] = {{"x", r->origin.x}, {"y", r->origin.y}, {"width", r->size.width}, {"height", r->size.height}};
  if (!frame.triangles.empty()) {
    json vertices = json::array(), uvs = json::array();
    // Each vertex becomes a two-number array, [x, y], not an object as the frame's other points
    // do.
    for (Vec2 v : frame.vertices) vertices.push_back({v.x, v.y});
    for (Vec2 v : frame.verticesUV) uvs.push_back({v.x, v.y});
    result.update({{"vertices", std::move(vertices)}, {"verticesUV", std::move(uvs)}, {"triangles", frame.triangles}});
  }
  return result;
}

// Loads and parses the whole list to decide. A file that does not load counts as no sheet.
bool isSheetFile(const std::string& path) {
  std::optional<PlistValue> list = Plist::load(path);
  return list && SpriteSheet::isSheet(*list);
}

std::optional<json> inspectSheet(const std::string& path) {
  std::optional<SpriteSheet> sheet = SpriteSheet::load(path);
  if (!sheet) return std::nullopt;
  std::optional<DecodedImage> texture = ImageDecoder::load(sheet->texturePath);
  // A sheet whose texture does not decode gives no report at all, even though its frames were
  // read.
  if (!texture) return std::nullopt;
  float scale = Files::shared().contentScale();
  // The check takes the size in points: a texture 2048 pixels wide is passed as 1024 at scale 2.
  sheet->checkTextureSize(Size(texture->width / scale, texture->height / scale), path);
  json frames = json::array();
  for (const SheetFrame& frame : sheet->frames) frames.push_back(frameJson(frame));
  return json{{"kind", "spritesheet"}, {"format", sheet->format}, {"texture", sheet->texturePath},
              {"texturePixels", {{"width", texture->width}, {"height", texture->height}}},
              {"metadata", {{"size", sizeJson(sheet->textureSize)}, {"textureFileName", sheet->textureFileName},
                            {"realTextureFileName", sheet->realTextureFileName}, {"pixelFormat", sheet->pixelFormat},
                            {"premultiplyAlpha", sheet->premultipliedAlpha}, {"smartupdate", sheet->smartUpdate}}},
              {"contentScale", scale}, {"frames", std::move(frames)}};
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
  // Both sizes are given: an image 300 pixels wide reports 300 under pixels and 150 under size at
  // scale 2.
  return json{{"kind", "image"}, {"pixels", {{"width", image->width}, {"height", image->height}}},
              {"contentScale", scale}, {"size", sizeJson(Size(image->width / scale, image->height / scale))}};
}

}  // namespace

// Calls itself for the items of dictionaries and arrays, so the JSON nests as deeply as the list
// does. Integers, reals and booleans keep their own JSON types.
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
      // The bytes themselves are left out, since raw data need not be valid UTF-8, which JSON text
      // has to be.
      return {{"dataBytes", value.asString().size()}};
    case PlistValue::Type::Null:
      return nullptr;
    // Strings, and any type without a case above, go out as their text.
    default:
      return value.asString();
  }
}

void ContentInspectors::registerAll() {
  Inspector::registerKind({".plist", {}, inspectPlist}, "plist");
  // Both kinds claim .plist, but this one carries a test, isSheetFile, while the plain kind has
  // none to narrow it.
  Inspector::registerKind({".plist", isSheetFile, inspectSheet}, "plist");
  for (const char* extension : {".png", ".jpg", ".jpeg"}) Inspector::registerKind({extension, {}, inspectImage}, "image");
}

}  // namespace stage
