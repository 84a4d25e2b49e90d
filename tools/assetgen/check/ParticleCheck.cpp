/*
 * Fetches one particle file from the shared cache and, once it is there, tests its settings
 * independently, so several problems can be reported.
 */
#include "tools/assetgen/check/ParticleCheck.h"

#include "engine/content/ParticleConfigs.h"

namespace assetgen {

void ParticleCheck::particles() {
  const std::string path = "quenz/pstar.plist";
  report_.checked();
  const stage::ParticleConfigs::Entry* entry = stage::ParticleConfigs::shared().get(path);
  if (!entry) {
    report_.problem(path, "missing, damaged or without a texture");
    return;
  }
  if (entry->config.duration <= 0) report_.problem(path, "does not end by itself (its duration is not positive)");
  // With no room for particles or no lifetime, nothing would be seen.
  if (entry->config.maxParticles < 1 || entry->config.lifespan <= 0) report_.problem(path, "emits nothing");
  if (!entry->texture) report_.problem(path, "has no texture");
}

}  // namespace assetgen
