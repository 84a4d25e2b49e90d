/*
 * Converts a sprite sheet's property list into SheetFrame and SpriteSheet records. load() and
 * parse() lead to fromPlist(), which checks the format, copies the metadata and passes the frame
 * entries to one FrameReader. Pixel measures are divided by the content scale on reading, so the
 * records are in points. The reader holds the first fault for the whole sheet: once it is set, no
 * further frames are read and fromPlist() returns nothing. checkTextureSize() is a separate step
 * for a caller that has the texture at hand.
 */
#include "engine/content/SpriteSheet.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/content/Files.h"
#include "engine/content/Plist.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

// Reads one frame entry of a given format; the first fault is kept in error.
class FrameReader {
 public:
  // One reader serves one sheet: the error is not reset between frames.
  FrameReader(int format, float scale) : format_(format), scale_(scale) {}

  const std::string& error() const { return error_; }

  SheetFrame read(const std::string& name, const PlistValue& entry) {
    SheetFrame frame;
    frame.name = name;
    if (!entry.isDict()) fail("is not a dictionary");
    if (format_ == 0) readFormat0(entry, frame);
    if (format_ == 1 || format_ == 2) readFormat12(entry, frame);
    if (format_ == 3) readFormat3(entry, frame);
    if (frame.rect.size.width < 0 || frame.rect.size.height < 0) fail("has a negative size");
    // Names the frame once, since fromPlist() stops calling read() after a fault.
    if (!error_.empty()) error_ = "frame " + name + " " + error_;
    return frame;
  }

  void fail(const std::string& what) {
    if (error_.empty()) error_ = what;
  }

  // Numbers of a "{{x,y},{w,h}}" or "{x,y}" text; exactly count of them.
  std::vector<float> numbers(const PlistValue& value, const char* key, size_t count) {
    // A missing key reads as empty text and so fails the count; callers test has() first for keys
    // that may be absent. Braces, commas and spaces are skipped alike: "{{2,4},{60,30}}" at scale
    // 2 gives 1, 2, 30, 15.
    std::string text = value[key].asString();
    std::vector<float> result;
    const char* p = text.c_str();
    while (*p) {
      if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
        ++p;
        continue;
      }
      char* end = nullptr;
      float number = std::strtof(p, &end);
      if (end == p || !std::isfinite(number)) break;
      result.push_back(number / scale_);
      p = end;
    }
    // A *p that is not the end means the loop stopped at something that is no finite number. Zeros
    // fill the result so that pointOf() and rectOf() can still index it after a fault.
    if (result.size() != count || *p) {
      fail(std::string("has a ") + key + " that is not " + (count == 4 ? "{{x,y},{w,h}}" : "{x,y}") + ": '" + text + "'");
      result.assign(count, 0);
    }
    return result;
  }

  Vec2 pointOf(const PlistValue& entry, const char* key) {
    std::vector<float> n = numbers(entry, key, 2);
    return {n[0], n[1]};
  }

 private:
  Rect rectOf(const PlistValue& entry, const char* key) {
    std::vector<float> n = numbers(entry, key, 4);
    return {n[0], n[1], n[2], n[3]};
  }
  float scalar(const PlistValue& entry, const char* key) { return entry[key].asFloat() / scale_; }

  void readFormat0(const PlistValue& entry, SheetFrame& frame) {
    // Format 0 keeps separate numbers; a missing one counts as 0, not as a fault.
    frame.rect = {scalar(entry, "x"), scalar(entry, "y"), scalar(entry, "width"), scalar(entry, "height")};
    frame.offset = {scalar(entry, "offsetX"), scalar(entry, "offsetY")};
    // The original size counts by magnitude, so -64 at scale 2 is 32; an empty one falls back to
    // the frame's own size.
    frame.originalSize = {std::fabs(scalar(entry, "originalWidth")), std::fabs(scalar(entry, "originalHeight"))};
    if (frame.originalSize.isEmpty()) frame.originalSize = frame.rect.size;
  }

  void readFormat12(const PlistValue& entry, SheetFrame& frame) {
    frame.rect = rectOf(entry, "frame");
    // Honoured in format 2; a format 1 frame is upright whatever the entry says.
    frame.rotated = format_ == 2 && entry["rotated"].asBool();
    frame.offset = entry.has("offset") ? pointOf(entry, "offset") : Vec2();
    Vec2 source = entry.has("sourceSize") ? pointOf(entry, "sourceSize") : Vec2(frame.rect.size.width, frame.rect.size.height);
    frame.originalSize = {source.x, source.y};
    if (entry.has("sourceColorRect")) frame.sourceColorRect = rectOf(entry, "sourceColorRect");
  }

  void readFormat3(const PlistValue& entry, SheetFrame& frame) {
    Rect textureRect = rectOf(entry, "textureRect");
    Vec2 spriteSize = entry.has("spriteSize") ? pointOf(entry, "spriteSize") : Vec2(textureRect.size.width, textureRect.size.height);
    // The position comes from textureRect but the size from spriteSize, which falls back to
    // textureRect's size when absent.
    frame.rect = {textureRect.origin, Size(spriteSize.x, spriteSize.y)};
    frame.rotated = entry["textureRotated"].asBool();
    frame.offset = entry.has("spriteOffset") ? pointOf(entry, "spriteOffset") : Vec2();
    Vec2 source = entry.has("spriteSourceSize") ? pointOf(entry, "spriteSourceSize") : spriteSize;
    frame.originalSize = {source.x, source.y};
    for (const PlistValue& alias : entry["aliases"].array()) frame.aliases.push_back(alias.asString());
    // The anchor is a fraction, not a pixel measure: undo the scaling.
    if (entry.has("anchor")) frame.anchor = pointOf(entry, "anchor") * scale_;
    frame.vertices = pairsOf(entry, "vertices");
    frame.verticesUV = pairsOf(entry, "verticesUV");
    // Corner indices are not pixel measures, so the divisor is 1.
    for (float index : listOf(entry, "triangles", 1)) frame.triangles.push_back(static_cast<int>(index));
    // These two checks let a user of the mesh index vertices by triangles directly; a frame
    // without a mesh passes with empty lists.
    if (frame.triangles.size() % 3 != 0) fail("has a triangle list that is not three corners a triangle");
    for (int index : frame.triangles)
      if (index < 0 || static_cast<size_t>(index) >= frame.vertices.size()) fail("has a triangle corner beyond its vertices");
  }

  // Space-separated numbers ("1 2 3"), divided by divisor.
  std::vector<float> listOf(const PlistValue& entry, const char* key, float divisor) {
    std::vector<float> result;
    std::string text = entry[key].asString();
    const char* p = text.c_str();
    while (*p) {
      char* end = nullptr;
      float number = std::strtof(p, &end);
      if (end == p || !std::isfinite(number)) {
        fail(std::string("has a ") + key + " list that is not numbers: '" + text + "'");
        return {};
      }
      result.push_back(number / divisor);
      // Eats the spaces after a number, so that trailing ones end the loop; otherwise strtof would
      // find no number there and a fault would be reported.
      for (p = end; *p == ' '; ++p) {
      }
    }
    return result;
  }

  std::vector<Vec2> pairsOf(const PlistValue& entry, const char* key) {
    // With scale 2, "0 0 64 0" becomes (0,0) and (32,0). An absent list gives no pairs and no
    // fault.
    std::vector<float> numbers = listOf(entry, key, scale_);
    if (numbers.size() % 2 != 0) fail(std::string("has a ") + key + " list of an odd count");
    std::vector<Vec2> result;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) result.emplace_back(numbers[i], numbers[i + 1]);
    return result;
  }

  int format_;
  float scale_;
  std::string error_;
};

std::string texturePathOf(const PlistValue& metadata, const std::string& sheetPath) {
  std::string name = metadata["realTextureFileName"].asString(metadata["textureFileName"].asString());
  if (!name.empty()) return Files::resolve(Files::directoryOf(sheetPath), name);
  size_t dot = sheetPath.rfind('.');
  size_t slash = sheetPath.rfind('/');
  // A dot before the last slash belongs to a folder: "art.v2/hero" becomes "art.v2/hero.png",
  // while "ui/hero.plist" becomes "ui/hero.png".
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? sheetPath.substr(0, dot) : sheetPath) + ".png";
}

}  // namespace

bool SpriteSheet::isSheet(const PlistValue& list) { return list["frames"].isDict(); }

std::optional<SpriteSheet> SpriteSheet::fromPlist(const PlistValue& list, const std::string& sheetPath) {
  if (!isSheet(list)) {
    Log::format("SpriteSheet::load,error,%s has no frames dictionary", sheetPath.c_str());
    return std::nullopt;
  }
  const PlistValue& metadata = list["metadata"];
  SpriteSheet sheet;
  // Without metadata the null value yields 0, so the sheet is read as format 0.
  sheet.format = static_cast<int>(metadata["format"].asInt(0));
  if (sheet.format < 0 || sheet.format > 3) {
    Log::format("SpriteSheet::load,error,%s is of format %d; formats 0 to 3 are known", sheetPath.c_str(), sheet.format);
    return std::nullopt;
  }
  float scale = Files::shared().contentScale();
  sheet.texturePath = texturePathOf(metadata, sheetPath);
  sheet.textureFileName = metadata["textureFileName"].asString();
  sheet.realTextureFileName = metadata["realTextureFileName"].asString();
  sheet.pixelFormat = metadata["pixelFormat"].asString();
  sheet.premultipliedAlpha = metadata["premultiplyAlpha"].asBool();
  sheet.smartUpdate = metadata["smartupdate"].asString();
  FrameReader reader(sheet.format, scale);
  if (metadata.has("size")) {
    // A malformed size is a fault too, and stops the frames below from being read.
    Vec2 size = reader.pointOf(metadata, "size");
    sheet.textureSize = {size.x, size.y};
  }
  // Dict is a std::map, so frames come out sorted by name, not in file order.
  for (const auto& [name, entry] : list["frames"].dict()) {
    if (reader.error().empty()) sheet.frames.push_back(reader.read(name, entry));
  }
  if (!reader.error().empty()) {
    Log::format("SpriteSheet::load,error,%s: %s", sheetPath.c_str(), reader.error().c_str());
    return std::nullopt;
  }
  return sheet;
}

void SpriteSheet::checkTextureSize(Size texturePoints, const std::string& sheetPath) {
  // textureSize was divided by the content scale, so texturePoints must be in points too: a
  // declared 1024 at scale 2 compares as 512. A sheet that declares no size is not checked.
  if (textureSize.isEmpty() || textureSize == texturePoints) return;
  char sizes[96];
  std::snprintf(sizes, sizeof sizes, "%gx%g, but the image is %gx%g", textureSize.width, textureSize.height,
                texturePoints.width, texturePoints.height);
  warnings.push_back("the metadata says the texture is " + std::string(sizes));
  Log::format("SpriteSheet::load,warning,%s: %s", sheetPath.c_str(), warnings.back().c_str());
}

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view bytes, const std::string& sheetPath) {
  std::optional<PlistValue> list = Plist::parse(bytes, sheetPath);
  if (!list) return std::nullopt;
  return fromPlist(*list, sheetPath);
}

std::optional<SpriteSheet> SpriteSheet::load(const std::string& sheetPath) {
  std::optional<std::string> text = Files::shared().readText(sheetPath);
  if (!text) return std::nullopt;
  return parse(*text, sheetPath);
}

}  // namespace stage
