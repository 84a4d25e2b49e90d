#pragma once
// The audio engine: one music channel (a looping or one-shot track with pause,
// resume, stop and volume) and effects (cached by path, played with a loop flag,
// each play answered by a handle that stops it). Back ends: MixerAudio (SDL_mixer,
// silent when there is no device) and RecordingAudio (lists every call, for tests
// and --record-audio). Paths are used as given. Main thread only.
#include <memory>
#include <string>

namespace stage {

class AudioEngine {
 public:
  // The handle of an effect that did not play.
  static constexpr int kNoEffect = -1;

  virtual ~AudioEngine() = default;

  // The process-wide engine; a MixerAudio is created on first use unless a host
  // or test installed another back end with setShared().
  static AudioEngine& shared();
  static void setShared(std::unique_ptr<AudioEngine> engine);

  // Starts the track from its beginning, replacing any track that plays.
  virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  // 0 (silent) to 1 (full).
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual float getBackgroundMusicVolume() const = 0;
  // True while a track plays and is not paused.
  virtual bool isBackgroundMusicPlaying() const = 0;

  // Plays the effect (loading it on first use); a positive handle, or kNoEffect
  // (with one log line) when the file cannot be loaded.
  virtual int playEffect(const std::string& path, bool loop) = 0;
  // Stops the effect a handle names; a finished or unknown handle is ignored.
  virtual void stopEffect(int handle) = 0;
  virtual void stopAllEffects() = 0;
  // Loads the effect into the cache without playing it.
  virtual void preloadEffect(const std::string& path) = 0;

 protected:
  // volume limited to 0..1.
  static float clampVolume(float volume);
};

}  // namespace stage
