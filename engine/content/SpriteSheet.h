#pragma once
// A sprite sheet's property list as plain records, in points: the frames of a
// packed texture (formats 0 to 3: trimmed, rotated, offsets and source sizes,
// source colour rectangles, format 3 aliases, anchors and polygon meshes) and
// the metadata (texture names, size, pixel format, premultiplied alpha).
// SpriteFrames turns it into live frames; the inspector prints it. What is off
// but usable (a texture of another size than the metadata says) is a warning:
// one log line, kept in warnings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/PlistValue.h"
#include "engine/core/Rect.h"

namespace stage {

struct SheetFrame {
  std::string name;
  // Where the frame sits in the texture, from its top-left corner; for a rotated
  // frame the size is the unrotated one (it covers height x width in the texture).
  Rect rect;
  bool rotated = false;
  // Centre of the trimmed rectangle against the centre of the original (y up).
  Vec2 offset;
  Size originalSize;
  std::vector<std::string> aliases;
  // Format 3's anchor point, when the sheet gives one.
  std::optional<Vec2> anchor;
  // Where the trimmed picture sits in the original (formats 1 and 2), when given.
  std::optional<Rect> sourceColorRect;
  // Format 3 polygon meshes: corner positions in the untrimmed frame and in the
  // texture (both from their top-left corners), and corner indices, three a triangle.
  std::vector<Vec2> vertices;
  std::vector<Vec2> verticesUV;
  std::vector<int> triangles;
};

struct SpriteSheet {
  int format = 0;
  // The texture named by the metadata (or the .png beside the sheet), resolved
  // against the sheet's folder.
  std::string texturePath;
  // The metadata's texture size, zero when absent.
  Size textureSize;
  // The metadata's names as written ("realTextureFileName" wins when both are there).
  std::string textureFileName;
  std::string realTextureFileName;
  std::string pixelFormat;
  bool premultipliedAlpha = false;
  std::string smartUpdate;
  std::vector<SheetFrame> frames;
  std::vector<std::string> warnings;

  // Warns (once per call: a log line and warnings) when the texture, of this
  // size in points, is not the size the metadata declares.
  void checkTextureSize(Size texturePoints, const std::string& sheetPath);

  // True when the list looks like a sprite sheet (a "frames" dictionary).
  static bool isSheet(const PlistValue& list);
  // The sheet in a parsed list; sheetPath names the .plist for the texture
  // fall-back and the messages. Nothing (one log line) when it is damaged.
  static std::optional<SpriteSheet> fromPlist(const PlistValue& list, const std::string& sheetPath);
  // Parses bytes as a property list first.
  static std::optional<SpriteSheet> parse(std::string_view bytes, const std::string& sheetPath);
  // Reads the file through Files.
  static std::optional<SpriteSheet> load(const std::string& sheetPath);
};

}  // namespace stage
