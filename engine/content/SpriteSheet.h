#pragma once
// A sprite sheet's property list as plain records, in points: the frames of a
// packed texture (formats 0 to 3: trimmed, rotated, offsets and source sizes,
// format 3 aliases and anchors) and the texture it names. SpriteFrames turns
// it into live frames; the inspector prints it.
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
};

struct SpriteSheet {
  int format = 0;
  // The texture named by the metadata (or the .png beside the sheet), resolved
  // against the sheet's folder.
  std::string texturePath;
  // The metadata's texture size, zero when absent.
  Size textureSize;
  std::vector<SheetFrame> frames;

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
