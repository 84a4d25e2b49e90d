/*
 * Looks a particle file up in a map keyed by the path text and, on a miss, runs load(): read,
 * parse, find a texture, and bundle config and texture into one Entry. A step that gives nothing
 * ends the load with null, and get() stores that null like a success. Entries sit behind
 * unique_ptr, so a pointer from get() outlives later insertions but not clear().
 */
#include "engine/content/ParticleConfigs.h"

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/Textures.h"
#include "engine/core/Log.h"

namespace stage {

ParticleConfigs& ParticleConfigs::shared() {
  static ParticleConfigs instance;
  return instance;
}

const ParticleConfigs::Entry* ParticleConfigs::get(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) it = entries_.emplace(path, load(path)).first;  // a failure is kept too: told once
  return it->second.get();
}

std::unique_ptr<ParticleConfigs::Entry> ParticleConfigs::load(const std::string& path) {
  Files& files = Files::shared();
  std::optional<std::string> text = files.readText(path);
  if (!text) return nullptr;
  std::optional<ParticleConfig> config = ParticleConfig::parse(*text, files.contentScale(), path);
  if (!config) return nullptr;
  // textureFor() reads the config here, before it is moved into the Entry.
  Texture* texture = textureFor(*config, path);
  if (!texture) return nullptr;
  return std::make_unique<Entry>(Entry{std::move(*config), texture});
}

Texture* ParticleConfigs::textureFor(const ParticleConfig& config, const std::string& path) {
  std::string file = config.textureFilePath(path);
  // The embedded bytes are tried just when no file path came back; a null from addImage() is
  // returned as it is.
  if (!file.empty()) return Textures::shared().addImage(file);
  if (!config.textureImageBytes.empty()) {
    std::optional<DecodedImage> image = ImageDecoder::decode(config.textureImageBytes, path);
    if (!image) return nullptr;
    return Texture::createKeepingRGBA(image->pixels, image->width, image->height, image->pitch, image->owner,
                                      Files::shared().contentScale());
  }
  Log::format("ParticleConfigs::get,error,%s: texture %s not found and none embedded", path.c_str(),
              config.textureFileName.c_str());
  return nullptr;
}

}  // namespace stage
