/*
 * Keeps the process-wide engine in one owning slot, which shared() fills on demand.
 */
#include "engine/platform/AudioEngine.h"

#include "engine/platform/MixerAudio.h"

namespace stage {
namespace {

std::unique_ptr<AudioEngine>& sharedEngine() {
  static std::unique_ptr<AudioEngine> engine;
  return engine;
}

}  // namespace

AudioEngine& AudioEngine::shared() {
  auto& engine = sharedEngine();
  if (!engine) engine = std::make_unique<MixerAudio>();
  return *engine;
}

float AudioEngine::clampVolume(float volume) { return volume < 0 ? 0 : volume > 1 ? 1 : volume; }

// Destroys the previous engine, so references taken from shared() end here; null makes the next
// shared() create a MixerAudio.
void AudioEngine::setShared(std::unique_ptr<AudioEngine> engine) { sharedEngine() = std::move(engine); }

}  // namespace stage
