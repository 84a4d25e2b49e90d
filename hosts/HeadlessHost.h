#pragma once
// quenz --headless: the game with no window. Dummy video and audio drivers, a
// software renderer (stage's, or SDL's with --renderer sdl-software) at the
// window size, and a fixed number of logic frames run flat out (no sleeping). Frame f (from 1) first applies the script's events of
// f, then runs one logic step (none while the animation is stopped), then draws
// when the frame is saved (or with --draw-all), saves the screenshots and tree
// dumps asked for f, and carries out the deferred releases. Scripted pad buttons
// press a virtual controller, so they take the same path as a real one. The run ends after
// the last frame or when the game ends, with one summary line on stdout.
#include <memory>

#include "hosts/HostOptions.h"
#include "hosts/InputScript.h"
#include "hosts/VirtualPad.h"

namespace stage {
class RecordingAudio;
class Renderer;
}  // namespace stage

namespace quenz {

class GamePads;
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
  // Presses the script's pad buttons on the virtual controller and hands the
  // controller events SDL makes of them to the game.
  void applyPad(const InputEvent& event, HostInput& input);
  void pollControllers(HostInput& input);
  bool isScreenshotFrame(int frame) const;
  void saveOutputs(int frame);
  void writeAudioRecording() const;
  void printSummary(int frames) const;

  const HostOptions& options_;
  InputScript script_;
  std::unique_ptr<stage::Renderer> renderer_;
  stage::RecordingAudio* recording_ = nullptr;
  // Declared in this order so the controllers close before the virtual one goes.
  VirtualPad virtualPad_;
  std::unique_ptr<GamePads> pads_;
};

}  // namespace quenz
