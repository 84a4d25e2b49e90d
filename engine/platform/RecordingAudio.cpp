/*
 * Stands in for sound output by appending one entry to a list per playback request, stamped with
 * the current frame. The methods that change playback go through record() and then fill in the
 * fields their operation has, while two flags and a volume hold what the getters answer. text()
 * and callsOf() read the list back in call order.
 */
#include "engine/platform/RecordingAudio.h"

#include <cstdio>

namespace stage {

std::string RecordingAudio::Call::toLine() const {
  std::string line = std::to_string(frame) + " " + operation;
  if (!path.empty()) line += " " + path;
  // Only these two operations set loop, so for others its default would mislead.
  if (operation == "playBackgroundMusic" || operation == "playEffect") line += loop ? " loop=1" : " loop=0";
  // Handles start at 1, so 0 means the call has none.
  if (handle != 0) line += " handle=" + std::to_string(handle);
  if (operation == "setBackgroundMusicVolume") {
    char text[32];
    // Three significant digits keep lines short and stable: 0.33333 prints as 0.333.
    std::snprintf(text, sizeof text, " volume=%.3g", volume);
    line += text;
  }
  return line;
}

RecordingAudio::RecordingAudio(std::function<int64_t()> frameSource) : frameSource_(std::move(frameSource)) {}

// The reference points into calls_ and holds only until the next record(), so callers fill in the
// remaining fields at once.
RecordingAudio::Call& RecordingAudio::record(const std::string& operation, const std::string& path) {
  Call& call = calls_.emplace_back();
  call.frame = frameSource_ ? frameSource_() : 0;
  call.operation = operation;
  call.path = path;
  return call;
}

void RecordingAudio::playBackgroundMusic(const std::string& path, bool loop) {
  record("playBackgroundMusic", path).loop = loop;
  musicLoaded_ = true;
  musicPaused_ = false;
}

void RecordingAudio::stopBackgroundMusic() {
  record("stopBackgroundMusic");
  musicLoaded_ = false;
  musicPaused_ = false;
}

void RecordingAudio::pauseBackgroundMusic() {
  record("pauseBackgroundMusic");
  // Pausing with no music loaded leaves the flag set, which does no harm: playBackgroundMusic()
  // clears it.
  musicPaused_ = true;
}

void RecordingAudio::resumeBackgroundMusic() {
  record("resumeBackgroundMusic");
  musicPaused_ = false;
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
  // Clamped before recording, so the list shows the same volume the getter returns.
  musicVolume_ = clampVolume(volume);
  record("setBackgroundMusicVolume").volume = musicVolume_;
}

int RecordingAudio::playEffect(const std::string& path, bool loop) {
  Call& call = record("playEffect", path);
  call.loop = loop;
  call.handle = nextHandle_++;
  return call.handle;
}

void RecordingAudio::stopEffect(int handle) { record("stopEffect").handle = handle; }

void RecordingAudio::stopAllEffects() { record("stopAllEffects"); }

void RecordingAudio::preloadEffect(const std::string& path) { record("preloadEffect", path); }

std::string RecordingAudio::text() const {
  std::string all;
  for (const Call& call : calls_) all += call.toLine() + "\n";
  return all;
}

std::vector<RecordingAudio::Call> RecordingAudio::callsOf(const std::string& operation) const {
  std::vector<Call> matching;
  for (const Call& call : calls_)
    if (call.operation == operation) matching.push_back(call);
  return matching;
}

}  // namespace stage
