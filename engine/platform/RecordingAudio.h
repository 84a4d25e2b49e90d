#pragma once
// The audio back end of tests and --record-audio: plays nothing, keeps the music
// state the getters report, and lists every call with the frame it came in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"

namespace stage {

class RecordingAudio : public AudioEngine {
 public:
  struct Call {
    int64_t frame = 0;
    // The method name, e.g. "playEffect".
    std::string operation;
    std::string path;
    bool loop = false;
    // The handle returned (playEffect) or given (stopEffect).
    int handle = 0;
    float volume = 0;
    // One line: "FRAME operation [path] [loop=0|1] [handle=N] [volume=V]".
    std::string toLine() const;
  };

  // frameSource tells the current frame (the host passes the director's count);
  // without one every call is at frame 0.
  explicit RecordingAudio(std::function<int64_t()> frameSource = {});

  void playBackgroundMusic(const std::string& path, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  bool isBackgroundMusicPlaying() const override { return musicLoaded_ && !musicPaused_; }
  int playEffect(const std::string& path, bool loop) override;
  void stopEffect(int handle) override;
  void stopAllEffects() override;
  void preloadEffect(const std::string& path) override;

  const std::vector<Call>& calls() const { return calls_; }
  // Every call as a line, in order, each ending in '\n'.
  std::string text() const;
  // The calls of one operation, in order.
  std::vector<Call> callsOf(const std::string& operation) const;

 private:
  Call& record(const std::string& operation, const std::string& path = {});

  std::function<int64_t()> frameSource_;
  std::vector<Call> calls_;
  bool musicLoaded_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  int nextHandle_ = 1;
};

}  // namespace stage
