/*
 * Makes a sprite from a name, so that a sprite frame hides an image file of the same name.
 */
#include "engine/content/Sprites.h"

#include "engine/content/Files.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Textures.h"
#include "engine/core/Log.h"

namespace stage {

Sprite* Sprites::create(const std::string& name) {
  if (SpriteFrame* frame = SpriteFrames::shared().getSpriteFrame(name)) return Sprite::createWithSpriteFrame(frame);
  // Testing here gives a name that matches nothing its one line, before the texture cache is
  // asked.
  if (!Files::shared().exists(name)) {
    Log::format("Sprites::create,error,no sprite frame or image file named %s", name.c_str());
    return nullptr;
  }
  Texture* texture = Textures::shared().addImage(name);
  return texture ? Sprite::create(texture) : nullptr;
}

}  // namespace stage
