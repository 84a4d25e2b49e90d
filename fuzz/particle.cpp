// Fuzz target: particle property lists, parsed at content scale 2 and, when
// they load, run for two simulated seconds of a system without texture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/ParticleConfig.h"
#include "engine/core/Log.h"
#include "engine/core/RefCounted.h"
#include "engine/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stage::Log::setQuiet(true);
  auto config = stage::ParticleConfig::parse(std::string_view(reinterpret_cast<const char*>(data), size), 2,
                                             "fuzz.plist");
  if (!config) return 0;
  config->maxParticles = std::min(config->maxParticles, 2000);  // keeps each run short
  stage::ParticleSystem* system = stage::ParticleSystem::createWithConfig(*config, nullptr);
  for (int step = 0; step < 120; ++step) system->update(1 / 60.0f);
  stage::ReleasePool::drain();
  return 0;
}
