#pragma once
// The --inspect kinds for sounds (.ogg, .wav): the file decoded by SDL_mixer,
// as the audio engine would load it, reported with its duration in seconds.
namespace stage {

class AudioInspector {
 public:
  // Adds the sound kinds to Inspector; call before Inspector::inspectJson().
  static void registerKinds();
};

}  // namespace stage
