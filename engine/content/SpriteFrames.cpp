/*
 * Keeps a map from frame names to SpriteFrame objects and a set of the sheets already added. Both
 * sheet overloads meet in loadSheet(), which parses the sheet, settles on a texture and has
 * addSheet() build the frames. The sheet is marked as loaded last, so a failed attempt can be
 * repeated.
 */
#include "engine/content/SpriteFrames.h"

#include "engine/content/Files.h"
#include "engine/content/SpriteSheet.h"
#include "engine/content/Textures.h"

namespace stage {

SpriteFrames& SpriteFrames::shared() {
  static SpriteFrames cache;
  return cache;
}

bool SpriteFrames::addSpriteFramesWithFile(const std::string& sheetPath, const std::string& texturePath) {
  return loadSheet(sheetPath, nullptr, texturePath);
}

bool SpriteFrames::addSpriteFramesWithFile(const std::string& sheetPath, Texture* texture) {
  return loadSheet(sheetPath, texture, "");
}

bool SpriteFrames::loadSheet(const std::string& sheetPath, Texture* texture, const std::string& texturePath) {
  // A loaded sheet returns here, before a newly given texture or texturePath is looked at.
  if (isSheetLoaded(sheetPath)) return true;
  std::optional<SpriteSheet> sheet = SpriteSheet::load(sheetPath);
  if (!sheet) return false;
  if (!texture) texture = Textures::shared().addImage(texturePath.empty() ? sheet->texturePath : texturePath);
  if (!texture) return false;
  sheet->checkTextureSize(texture->getContentSize(), sheetPath);
  addSheet(*sheet, texture);
  // Must be the same fullPath() key that isSheetLoaded() looks up.
  sheets_.insert(Files::shared().fullPath(sheetPath));
  return true;
}

void SpriteFrames::addSheet(const SpriteSheet& sheet, Texture* texture) {
  for (const SheetFrame& entry : sheet.frames) {
    SpriteFrameDef def;
    def.rect = entry.rect;
    def.rotated = entry.rotated;
    def.offset = entry.offset;
    def.originalSize = entry.originalSize;
    def.anchor = entry.anchor;
    def.name = entry.name;
    SpriteFrame* frame = SpriteFrame::create(texture, def);
    frames_[entry.name] = frame;
    // Aliases share the one frame object; removing one name leaves the others in place.
    for (const std::string& alias : entry.aliases) frames_[alias] = frame;
  }
}

void SpriteFrames::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrames::getSpriteFrame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

bool SpriteFrames::isSheetLoaded(const std::string& sheetPath) const {
  return sheets_.count(Files::shared().fullPath(sheetPath)) != 0;
}

// The sheet stays marked as loaded, so adding it again does not bring this name back; removeAll()
// clears both.
void SpriteFrames::removeSpriteFrame(const std::string& name) { frames_.erase(name); }

void SpriteFrames::removeAll() {
  frames_.clear();
  sheets_.clear();
}

}  // namespace stage
