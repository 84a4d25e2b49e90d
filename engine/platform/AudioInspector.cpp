/*
 * Registers one inspector for both sound extensions. It opens a silent mixer, decodes the whole
 * file into memory and works out the duration from the decoded size.
 */
#include "engine/platform/AudioInspector.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/content/Inspector.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

// Opens the mixer on SDL's dummy driver: inspecting decodes, it plays nothing.
bool openSilentMixer() {
  // Must come before the audio subsystem starts, because SDL picks its driver then; the 1
  // overwrites a value already in the environment.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  Log::format("AudioInspector::inspect,error,cannot open the mixer: %s", SDL_GetError());
  return false;
}

std::optional<nlohmann::json> inspectSound(const std::string& path) {
  if (!openSilentMixer()) return std::nullopt;
  Mix_Init(MIX_INIT_OGG);
  // Decodes into the open mixer's output format, so the mixer has to be open first.
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::format("AudioInspector::inspect,error,cannot decode %s: %s", path.c_str(), Mix_GetError());
    return std::nullopt;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // At 44100 Hz, 2 channels and 16 bits this is 176400, so a chunk of 352800 bytes lasts 2
  // seconds.
  double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  nlohmann::json result = {{"kind", "sound"}, {"duration", chunk->alen / bytesPerSecond}};
  Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  return result;
}

}  // namespace

void AudioInspector::registerKinds() {
  for (const char* extension : {".ogg", ".wav"}) Inspector::registerKind({extension, {}, inspectSound});
}

}  // namespace stage
