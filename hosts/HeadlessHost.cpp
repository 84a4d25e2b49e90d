/*
 * Runs the game without a display for a fixed number of frames and reports the outcome. run()
 * loads the input script, sets up SDL's dummy drivers and a software renderer, launches the app
 * and calls runFrame() until the frames are used up or the director ends. Each frame applies its
 * scripted input, steps the logic once and writes the screenshots and tree dumps due. The audio
 * recording and the summary are written before the director shuts down, while the scene is still
 * there to describe.
 */
#include "hosts/HeadlessHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameRunMgr.h"
#include "game/shell/LaunchOptions.h"
#include "hosts/FrameCapture.h"
#include "hosts/GamePads.h"
#include "hosts/HostInput.h"
#include "hosts/HostSetup.h"
#include "hosts/TreeDump.h"

namespace quenz {
namespace {

stage::Director& director() { return stage::Director::shared(); }

// What the summary says of the game board: "running" or "paused" while a run is
// in progress, else "none" (the splash, the menu, a start or finish page).
const char* boardState() {
  if (!GameRunMgr::isExist() || !GameRunMgr::getInstance()->isInRun()) return "none";
  return GameRunMgr::getInstance()->isRunInPlay() ? "running" : "paused";
}

// Six digits with leading zeros keep the files in frame order when sorted by name: frame 42 in
// "out" gives "out/frame-000042.png".
std::string screenshotPath(const std::string& dir, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame-%06d.png", frame);
  return dir + name;
}

}  // namespace

HeadlessHost::HeadlessHost(const HostOptions& options) : options_(options) {}

HeadlessHost::~HeadlessHost() = default;

// The drivers, the renderer and the audio back end; false when a part fails.
bool HeadlessHost::setUp() {
  // SDL reads these when a subsystem starts, so they are set before SDL_Init(); the 1 overrides
  // values from the environment.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    stage::Log::format("HeadlessHost::run,error,cannot start SDL: %s", SDL_GetError());
    return false;
  }
  HostSetup::prepare(options_);
  int width = options_.windowWidth, height = options_.windowHeight;
  renderer_ = options_.sdlSoftware ? stage::SdlRenderer::createSoftware(width, height)
                                   : stage::Renderer::createSoftware(width, height);
  if (!renderer_) return false;
  renderer_->makeCurrent();
  renderer_->setDesignSize(director().getWinSize());
  if (!options_.recordAudio.empty()) {
    auto recording = std::make_unique<stage::RecordingAudio>(
        [] { return static_cast<int64_t>(director().getTotalFrames()); });
    // setShared() takes the ownership, so only a plain pointer is kept for writeAudioRecording().
    // It is valid as long as this recording stays the shared engine.
    recording_ = recording.get();
    stage::AudioEngine::setShared(std::move(recording));
  }
  return true;
}

int HeadlessHost::run() {
  std::string error;
  // The script is checked before anything is set up, so a bad one ends with code 2 and the usage
  // text.
  if (!options_.script.empty() && !script_.load(options_.script, error)) {
    std::fprintf(stderr, "quenz: --script: %s\n%s", error.c_str(), HostOptions::usage());
    return 2;
  }
  if (!setUp()) return 1;
  AppDelegate app;
  HostInput input(app);
  app.applicationDidFinishLaunching();
  int frame = 0;
  while (frame < options_.frames && !director().isEnded()) runFrame(++frame, input);
  writeAudioRecording();
  printSummary(frame);
  // Taken after the recording is written, so a failure to write it also counts as an error under
  // strict and gives code 3.
  int exitCode = options_.strict && stage::Log::errorCount() > 0 ? 3 : 0;
  director().shutdown();
  return exitCode;
}

void HeadlessHost::runFrame(int frame, HostInput& input) {
  // Input comes before the logic step, so an event scripted for frame 10 is seen by the step of
  // frame 10. Frames count from 1.
  for (const InputEvent& event : script_.eventsAt(frame)) {
    if (event.kind == InputEvent::Kind::Pad) applyPad(event, input);
    else input.apply(event);
  }
  if (director().isAnimating()) director().stepLogic();
  // Screenshot frames are left out because FrameCapture draws the scene itself.
  if (options_.drawAll && !isScreenshotFrame(frame)) director().drawScene();
  saveOutputs(frame);
  // Drained once per frame, after the outputs, so objects released during the step last until the
  // frame's dumps are written.
  stage::ReleasePool::drain();
}

void HeadlessHost::applyPad(const InputEvent& event, HostInput& input) {
  // The controller is plugged in and opened before its first press, so the press is an event.
  if (!pads_) {
    // If attaching fails the event is dropped and pads_ stays null, so the next pad event tries
    // again.
    if (!virtualPad_.attach()) return;
    pads_ = std::make_unique<GamePads>();
    // Handles the controller-added event, which makes GamePads open the virtual pad; presses from
    // an unopened pad would be ignored.
    pollControllers(input);
  }
  if (virtualPad_.set(SDL_GameControllerGetButtonFromString(event.name.c_str()), event.pressed))
    pollControllers(input);
}

// Empties SDL's whole queue; events that are not from a controller are discarded here. Requires
// pads_.
void HeadlessHost::pollControllers(HostInput& input) {
  SDL_Event sdlEvent;
  while (SDL_PollEvent(&sdlEvent)) pads_->handle(sdlEvent, input);
}

bool HeadlessHost::isScreenshotFrame(int frame) const {
  // With screenshotEvery at 30 this picks frames 30, 60, 90 and so on; 0 turns it off and leaves
  // the explicit list.
  if (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0) return true;
  const auto& at = options_.screenshotAt;
  return std::find(at.begin(), at.end(), frame) != at.end();
}

void HeadlessHost::saveOutputs(int frame) {
  if (isScreenshotFrame(frame)) FrameCapture::save(screenshotPath(options_.outDir, frame));
  for (const auto& [dumpFrame, path] : options_.dumpTrees)
    if (dumpFrame == frame) TreeDump::write(director().getRunningScene(), path);
}

void HeadlessHost::writeAudioRecording() const {
  if (!recording_) return;
  std::ofstream out(options_.recordAudio);
  out << recording_->text();
  // A stream that could not be opened also fails this test, so one check covers opening and
  // writing.
  if (!out) stage::Log::format("HeadlessHost::run,error,cannot write %s", options_.recordAudio.c_str());
}

void HeadlessHost::printSummary(int frames) const {
  // The scene may be null; its name is then printed as "none".
  stage::Scene* scene = director().getRunningScene();
  std::printf("headless: frames=%d sim_seconds=%.3f scene=%s board=%s nodes=%zu errors=%d\n", frames,
              director().getTotalFrames() * static_cast<double>(stage::Director::kStepSeconds),
              scene ? scene->className() : "none", boardState(), TreeDump::countNodes(scene),
              stage::Log::errorCount());
  if (LaunchOptions::shared().autoplay) {
    const AutoPlayer::Totals& met = AutoPlayer::totals();
    std::printf(
        "autoplay: gold=%d stomps=%d hits=%d dashes=%d pickups=%d bosses=%d scenes=%d props=%d skills=%d revives=%d "
        "fails=%d\n",
        met.gold, met.stomps, met.hits, met.dashes, met.pickups, met.bosses, met.scenes, met.props, met.skills,
        met.revives, met.fails);
  }
  std::fflush(stdout);
}

}  // namespace quenz
