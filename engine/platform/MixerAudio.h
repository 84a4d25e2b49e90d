#pragma once
// The SDL_mixer audio back end. It opens the default device on construction,
// falls back to SDL's dummy driver when there is none, and when even that fails
// logs once and runs silent (every call still answers as if it had played).
// Effects stay cached by path until the engine is destroyed.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace stage {

class MixerAudio : public AudioEngine {
 public:
  MixerAudio();
  ~MixerAudio() override;

  void playBackgroundMusic(const std::string& path, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  bool isBackgroundMusicPlaying() const override;
  int playEffect(const std::string& path, bool loop) override;
  void stopEffect(int handle) override;
  void stopAllEffects() override;
  void preloadEffect(const std::string& path) override;

  // True when no device could be opened and nothing is heard.
  bool isSilent() const { return silent_; }

 private:
  bool openDevice();
  Mix_Chunk* effect(const std::string& path);

  bool silent_ = true;
  Mix_Music* music_ = nullptr;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  std::map<std::string, Mix_Chunk*> effects_;
  // The handle each mixing channel plays now (0 = none).
  std::vector<int> channelHandles_;
  int nextHandle_ = 1;
};

}  // namespace stage
