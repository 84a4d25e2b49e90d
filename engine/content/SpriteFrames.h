#pragma once
// The sprite-frame cache: frames by name (and by their aliases), added a whole
// sheet at a time. A sheet's texture is the one its metadata names, the .png
// beside it, or one the caller gives. Adding a sheet twice adds it once; a frame
// name that two sheets share keeps the later sheet's frame. Main thread only.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/platform/Texture.h"
#include "engine/scene/SpriteFrame.h"

namespace stage {

struct SpriteSheet;

class SpriteFrames {
 public:
  static SpriteFrames& shared();

  // Adds the frames of a sheet; texturePath overrides the texture the sheet
  // names. False (one log line) when the sheet or its texture cannot be loaded.
  bool addSpriteFramesWithFile(const std::string& sheetPath, const std::string& texturePath = "");
  // The same with a texture already loaded (null: the sheet's own).
  bool addSpriteFramesWithFile(const std::string& sheetPath, Texture* texture);
  // Adds (or replaces) one frame under name.
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // The frame of that name or alias, or null when no sheet held it.
  SpriteFrame* getSpriteFrame(const std::string& name) const;
  bool isSheetLoaded(const std::string& sheetPath) const;
  void removeSpriteFrame(const std::string& name);
  // Forgets every frame and sheet.
  void removeAll();
  size_t size() const { return frames_.size(); }

 private:
  // texture, else texturePath, else the sheet's own texture.
  bool loadSheet(const std::string& sheetPath, Texture* texture, const std::string& texturePath);
  void addSheet(const SpriteSheet& sheet, Texture* texture);

  std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
  std::unordered_set<std::string> sheets_;
};

}  // namespace stage
