#pragma once
// quenz --headless: the game with no window. Dummy video and audio drivers, the
// software renderer at the window size, and a fixed number of logic frames run
// flat out (no sleeping). Frame f (from 1) first applies the script's events of
// f, then runs one logic step (none while the animation is stopped), then draws
// when the frame is saved (or with --draw-all), saves the screenshots and tree
// dumps asked for f, and carries out the deferred releases. The run ends after
// the last frame or when the game ends, with one summary line on stdout.
#include <memory>

#include "hosts/HostOptions.h"
#include "hosts/InputScript.h"

namespace stage {
class RecordingAudio;
class Renderer;
}  // namespace stage

namespace quenz {

class HostInput;

class HeadlessHost {
 public:
  explicit HeadlessHost(const HostOptions& options);
  ~HeadlessHost();

  // The process exit code: 0, 2 for an unreadable script, 1 when set-up fails.
  int run();

 private:
  bool setUp();
  void runFrame(int frame, HostInput& input);
  bool isScreenshotFrame(int frame) const;
  void saveOutputs(int frame);
  void writeAudioRecording() const;
  void printSummary(int frames) const;

  const HostOptions& options_;
  InputScript script_;
  std::unique_ptr<stage::Renderer> renderer_;
  stage::RecordingAudio* recording_ = nullptr;
};

}  // namespace quenz
