#include "engine/runtime/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/TransitionFade.h"
#include "engine/scene/Scene.h"

namespace stage {
namespace {

// Real time is measured by the host and jitters around 1/60 s on a 60 Hz display.
// A step runs once the clock is within a quarter step of a whole one, so a frame
// that comes a little early still steps once (the clock runs that much behind
// until the next frame) instead of alternating between none and two.
constexpr double kClockMargin = Director::kStepSeconds / 4.0;

}  // namespace

Director::Director() : queue_(std::make_unique<RenderQueue>()) {}

Director::~Director() = default;

Director& Director::shared() {
  static Director director;
  return director;
}

// ---- Scenes

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    Log::format("Director::runWithScene,error,null scene");
    return;
  }
  if (pending_) pending_->release();
  scene->retain();
  pending_ = scene;
  switchToPendingScene();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    Log::format("Director::replaceScene,error,null scene");
    return;
  }
  if (!running_) {
    runWithScene(scene);
    return;
  }
  scene->retain();
  if (pending_) pending_->release();
  pending_ = scene;
}

void Director::switchToPendingScene() {
  Scene* incoming = pending_;
  pending_ = nullptr;
  Scene* outgoing = running_;
  running_ = incoming;
  auto* fadingOut = dynamic_cast<TransitionFade*>(outgoing);
  // A finished transition hands over an incoming scene that is already on stage.
  bool handOver = fadingOut && fadingOut->getInScene() == incoming && incoming->isOnStage();
  if (auto* fadingIn = dynamic_cast<TransitionFade*>(incoming)) {
    // The transition takes the outgoing scene over and lets it exit in time.
    fadingIn->setOutScene(outgoing);
    if (outgoing) outgoing->release();
    fadingIn->onEnter();
    return;
  }
  dropScene(outgoing);
  if (!handOver) {
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
  }
}

void Director::dropScene(Scene* outgoing) {
  if (!outgoing) return;
  if (outgoing->isOnStage()) {
    outgoing->onExitTransitionDidStart();
    outgoing->onExit();
  }
  outgoing->cleanup();
  outgoing->release();
}

// ---- The loop

void Director::mainLoop(double realSeconds) {
  if (ended_ || !animating_) {
    ReleasePool::drain();
    return;
  }
  clock_ += realSeconds;
  int steps = 0;
  while (clock_ + kClockMargin >= kStepSeconds && steps < kMaxStepsPerFrame) {
    stepLogic();
    clock_ -= kStepSeconds;
    ++steps;
  }
  if (clock_ + kClockMargin >= kStepSeconds) clock_ = 0;
  if (!ended_) drawScene();
  ReleasePool::drain();
}

void Director::stepLogic() {
  stepping_ = true;
  if (pending_) switchToPendingScene();
  scheduler_.update(kStepSeconds);
  ActionRunner::shared().update(kStepSeconds);
  ++totalFrames_;
  stepping_ = false;
}

void Director::drawScene() {
  Renderer* renderer = Renderer::current();
  if (!renderer) return;
  queue_->clear();
  queue_->setView({{0, 0}, renderer->getDesignSize()});
  if (running_) running_->visit(*queue_, Affine::identity(), false);
  if (overlay_) overlay_->visit(*queue_, Affine::identity(), false);
  renderer->clear(Color::black());
  renderer->render(*queue_);
  renderer->present();
}

void Director::setOverlay(Node* overlay) { overlay_ = overlay; }

void Director::startAnimation() {
  animating_ = true;
  clock_ = 0;
}

void Director::end() {
  if (pending_) pending_->release();
  pending_ = nullptr;
  Scene* outgoing = running_;
  running_ = nullptr;
  dropScene(outgoing);
  ended_ = true;
  animating_ = false;
}

}  // namespace stage
