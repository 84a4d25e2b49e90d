/*
 * Turns image paths into shared textures, keyed by full path so that two ways of writing one path
 * meet in one entry. A request looks in textures_, then in failed_, and only then decodes, taking
 * a prefetched result if addImage() finds one waiting. prefetched_ holds plain pointers into the
 * batches owned by decoders_, so a batch must outlive its entries. Colour-keyed variants share
 * textures_ under a suffixed key, while grey copies sit in a list of their own, tied to their
 * source by a weak reference.
 */
#include "engine/content/Textures.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/WorkerPool.h"

namespace stage {

Textures& Textures::shared() {
  static Textures cache;
  return cache;
}

Texture* Textures::addImage(const std::string& path) {
  std::string key = Files::shared().fullPath(path);
  if (key.empty()) return nullptr;
  if (Texture* cached = textureForKey(key)) return cached;
  if (failed_.count(key)) return nullptr;
  ImagePrefetch::Decoded decoded = decode(key);
  // Success comes in either of two forms: plain decoded pixels, or pixels a prefetch already
  // premultiplied.
  if (!decoded.image && !decoded.premultiplied) {
    failed_.insert(key);
    return nullptr;
  }
  float scale = Files::shared().contentScale();
  const std::optional<DecodedImage>& image = decoded.image;
  Texture* texture = image ? Texture::createUploaded(image->pixels, image->width, image->height, image->pitch, scale)
                           : Texture::createPremultiplied(std::move(*decoded.premultiplied), scale);
  // A failed upload is not put in failed_, so the next request decodes the file again.
  if (!texture) return nullptr;
  texture->setName(path);
  textures_.emplace(key, texture);
  return texture;
}

Texture* Textures::addKeyedImage(const std::string& path, Color key) {
  std::string full = Files::shared().fullPath(path);
  if (full.empty()) return nullptr;
  // The suffix takes 13 characters and the terminator: red 255, green 0, blue 255 gives
  // "#trans=ff00ff".
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "#trans=%02x%02x%02x", key.r, key.g, key.b);
  std::string cacheKey = full + suffix;
  if (Texture* cached = textureForKey(cacheKey)) return cached;
  // Failures are kept under the plain path, so addImage() and this method share them.
  if (failed_.count(full)) return nullptr;
  std::optional<DecodedImage> image = ImageDecoder::load(full);
  if (!image) {
    failed_.insert(full);
    return nullptr;
  }
  // The copy is packed at width * 4 bytes a row, whatever pitch the decoder used. The cast makes
  // the product size_t rather than int.
  std::vector<uint8_t> pixels(static_cast<size_t>(image->width) * image->height * 4);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const uint8_t* from = image->at(x, y);
      uint8_t* to = &pixels[(static_cast<size_t>(y) * image->width + x) * 4];
      // Only an exact match of all three channels is keyed; the pixel keeps its colour and loses
      // its alpha.
      bool keyed = from[0] == key.r && from[1] == key.g && from[2] == key.b;
      to[0] = from[0], to[1] = from[1], to[2] = from[2], to[3] = keyed ? 0 : from[3];
    }
  }
  Texture* texture = Texture::createUploaded(pixels.data(), image->width, image->height, image->width * 4,
                                             Files::shared().contentScale());
  if (!texture) return nullptr;
  texture->setName(path + suffix);
  textures_.emplace(cacheKey, texture);
  return texture;
}

void Textures::prefetch(const std::vector<std::string>& paths) {
  std::vector<std::string> keys;
  std::vector<std::string> ignored;  // addImage() logs what fullPath() has to say
  Log::holdLinesOnThisThread(&ignored);
  for (const std::string& path : paths) {
    std::string key = Files::shared().fullPath(path);
    if (key.empty() || textures_.count(key) || prefetched_.count(key)) continue;
    // The linear search drops repeats but keeps the caller's order, which sets which files are
    // decoded first.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  Log::holdLinesOnThisThread(nullptr);
  if (keys.empty()) return;
  Renderer* renderer = Renderer::current();
  bool premultiply = renderer && renderer->keepsPremultipliedPixels();
  decoders_.push_back(std::make_unique<ImagePrefetch>(keys, WorkerPool::helpersForThisMachine() + 1, premultiply));
  // The pointer stays good as decoders_ grows, because the vector moves the owners and not the
  // batches.
  for (size_t i = 0; i < keys.size(); ++i) prefetched_.emplace(keys[i], std::make_pair(decoders_.back().get(), i));
}

// Each prefetched result can be taken once: its entry is erased here, and a later call for the
// same key loads the file.
ImagePrefetch::Decoded Textures::decode(const std::string& key) {
  auto found = prefetched_.find(key);
  if (found == prefetched_.end()) return {ImageDecoder::load(key), std::nullopt, {}};
  ImagePrefetch::Decoded decoded = found->second.first->take(found->second.second);
  prefetched_.erase(found);
  // Batches go only when no entry points into any of them, so a finished batch may wait for the
  // others.
  if (prefetched_.empty()) decoders_.clear();
  for (const std::string& line : decoded.lines) Log::line(line);
  return decoded;
}

void Textures::dropPrefetched() {
  decoders_.clear();
  prefetched_.clear();
}

// A key starting with '/' is used as it stands. That lets the suffixed keys of addKeyedImage()
// through, which name no real file for fullPath() to find.
Texture* Textures::textureForKey(const std::string& path) const {
  auto it = textures_.find(path.empty() || path.front() == '/' ? path : Files::shared().fullPath(path));
  return it == textures_.end() ? nullptr : it->second.get();
}

Texture* Textures::greyscaleOf(Texture* texture) {
  if (!texture) return nullptr;
  for (const GreyCopy& copy : greyCopies_) {
    if (copy.source.get() == texture) return copy.grey.get();
  }
  Texture* grey = texture->keepsPixels() ? texture->greyscaleCopy() : greyscaleFromFile(texture);
  if (grey) greyCopies_.push_back({texture, grey});
  return grey;
}

// The cache's textures keep no pixels: their file is decoded again.
Texture* Textures::greyscaleFromFile(Texture* texture) {
  // Searches by pointer to get back the file path, so it works only while the cache still holds
  // the texture.
  auto entry = std::find_if(textures_.begin(), textures_.end(),
                            [texture](const auto& e) { return e.second.get() == texture; });
  std::optional<DecodedImage> image = entry == textures_.end() ? std::nullopt : ImageDecoder::load(entry->first);
  if (!image) {
    Log::format("Textures::greyscaleOf,error,no pixels for %s", texture->getName().c_str());
    return nullptr;
  }
  // Taking over the source's pixels per point keeps the copy the same size in points.
  Texture* grey = Texture::createGreyscale(Image::copyOf(image->pixels, image->width, image->height, image->pitch),
                                           texture->getPixelsPerPoint());
  if (grey) grey->setName(texture->getName() + "#grey");
  return grey;
}

void Textures::removeUnused() {
  dropPrefetched();
  // A count of 1 is the cache's own reference. A copy whose source is gone leaves the list even
  // while in use; its users' references keep it alive.
  std::erase_if(greyCopies_, [](const GreyCopy& copy) { return !copy.source.get() || copy.grey->refCount() == 1; });
  std::erase_if(textures_, [](const auto& entry) { return entry.second->refCount() == 1; });
}

void Textures::removeTexture(Texture* texture) {
  // Grey copies go first: dropping the cache's reference below may free the texture, and its weak
  // references would then no longer match.
  std::erase_if(greyCopies_, [texture](const GreyCopy& copy) { return copy.source.get() == texture; });
  std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void Textures::removeAll() {
  dropPrefetched();
  greyCopies_.clear();
  textures_.clear();
  failed_.clear();
}

std::vector<std::string> Textures::paths() const {
  std::vector<std::string> list;
  for (const auto& [path, texture] : textures_) list.push_back(path);
  // The map has no order of its own, so sorting makes the list repeatable. Colour-keyed entries
  // show with their suffix.
  std::sort(list.begin(), list.end());
  return list;
}

}  // namespace stage
