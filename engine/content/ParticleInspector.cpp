/*
 * Teaches the Inspector to describe particle files by registering a test and a report function for
 * .plist. The report parses the file with the same ParticleConfig reader as the game's cache, but
 * keeps nothing and makes no Texture: it decodes the image just to learn its size. A step that
 * fails yields no report rather than a partial one.
 */
#include "engine/content/ParticleInspector.h"

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/Inspector.h"
#include "engine/content/ParticleConfig.h"
#include "engine/content/Plist.h"

namespace stage {
namespace {

using nlohmann::json;

bool isParticleFile(const std::string& path) {
  std::optional<PlistValue> list = Plist::load(path);
  // has() is false for a top value that is no dictionary, so a list holding an array is turned
  // down here too.
  return list && list->has("maxParticles");
}

std::optional<json> inspectParticles(const std::string& path) {
  std::optional<std::string> text = Files::shared().readText(path);
  if (!text) return std::nullopt;
  std::optional<ParticleConfig> config = ParticleConfig::parse(*text, Files::shared().contentScale(), path);
  if (!config) return std::nullopt;
  std::string file = config->textureFilePath(path);
  std::optional<DecodedImage> image = file.empty() ? ImageDecoder::decode(config->textureImageBytes, path + " (embedded)")
                                                   : ImageDecoder::load(file);
  if (!image) return std::nullopt;
  // Starts as an object so that a config with no values read prints {} and not null.
  json values = json::object();
  for (const auto& [key, value] : config->valuesRead) values[key] = value;
  bool gravity = config->mode == ParticleConfig::Mode::Gravity;
  return json{{"kind", "particles"}, {"mode", gravity ? "gravity" : "radius"}, {"configName", config->configName},
              {"rotationIsDir", config->rotationIsDir}, {"yCoordFlipped", config->yCoordFlipped},
              {"contentScale", Files::shared().contentScale()}, {"emissionRate", config->emissionRate()},
              {"additive", config->isAdditive()}, {"values", std::move(values)},
              {"texture", {{"file", config->textureFileName}, {"embedded", file.empty()},
                           {"pixels", {{"width", image->width}, {"height", image->height}}}}}};
}

}  // namespace

void ParticleInspector::registerKind() { Inspector::registerKind({".plist", isParticleFile, inspectParticles}, "plist"); }

}  // namespace stage
