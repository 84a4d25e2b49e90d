/*
 * Runs a fade as a scene of its own, holding a reference to both scenes it joins. update() sums
 * the step times, calls swapScenes() at half the duration and finish() at the end, which hands the
 * incoming scene to the director. swapped_ decides which scene visit() draws and whether cleanup()
 * still has to clean up the outgoing one.
 */
#include "engine/runtime/TransitionFade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/RenderQueue.h"
#include "engine/runtime/Director.h"

namespace stage {
namespace {

// Keeps the half-way and end points on the step where the summed time reaches them.
constexpr float kTimeMargin = 1e-5f;

}  // namespace

TransitionFade* TransitionFade::create(float seconds, Scene* scene, Color color) {
  // Tested before construction, because the constructor retains the scene at once.
  if (!scene) {
    Log::format("TransitionFade::create,error,null scene");
    return nullptr;
  }
  return static_cast<TransitionFade*>((new TransitionFade(seconds, scene, color))->releaseLater());
}

TransitionFade::TransitionFade(float seconds, Scene* scene, Color color)
    : in_(scene), duration_(std::max(0.0f, seconds)), color_(color) {
  in_->retain();
}

TransitionFade::~TransitionFade() {
  in_->release();
  if (out_) out_->release();
}

void TransitionFade::setOutScene(Scene* scene) {
  // Retaining first keeps the scene alive when the same one is set again.
  if (scene) scene->retain();
  if (out_) out_->release();
  out_ = scene;
}

// A zero duration counts as complete, which also avoids dividing by zero.
float TransitionFade::getProgress() const { return duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f; }

// ---- Stage life

void TransitionFade::onEnter() {
  Scene::onEnter();
  if (out_ && out_->isOnStage()) out_->onExitTransitionDidStart();
  scheduleUpdate();
}

void TransitionFade::onExit() {
  Scene::onExit();
  if (out_ && out_->isOnStage()) out_->onExit();
  if (ownsInScene() && in_->isOnStage()) in_->onExit();
}

void TransitionFade::cleanup() {
  Scene::cleanup();
  if (out_ && !swapped_) out_->cleanup();
  if (ownsInScene()) in_->cleanup();
}

// Once handed over, the incoming scene belongs to the director.
bool TransitionFade::ownsInScene() const { return Director::shared().getRunningScene() != in_; }

// ---- Progress

void TransitionFade::update(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  // Both tests can pass in one step, as with duration 0; this order lets the incoming scene enter
  // before it is told the transition finished.
  if (!swapped_ && elapsed_ + kTimeMargin >= duration_ / 2) swapScenes();
  if (elapsed_ + kTimeMargin >= duration_) finish();
}

void TransitionFade::swapScenes() {
  swapped_ = true;
  if (out_ && out_->isOnStage()) {
    out_->onExit();
    out_->cleanup();
  }
  in_->onEnter();
}

void TransitionFade::finish() {
  finished_ = true;
  elapsed_ = duration_;
  unscheduleUpdate();
  in_->onEnterTransitionDidFinish();
  Director::shared().replaceScene(in_);
}

// ---- Drawing

void TransitionFade::visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) {
  Scene* shown = swapped_ ? in_ : out_;
  if (shown) shown->visit(queue, parentTransform, parentDirty);
  float progress = getProgress();
  // Rises to 1 at half-way and falls back: progress 0.25 and 0.75 both give 0.5.
  float cover = progress < 0.5f ? progress * 2 : (1 - progress) * 2;
  Color overlay = color_;
  // Adding 0.5 rounds to nearest: cover 0.5 with alpha 255 gives 128.
  overlay.a = static_cast<uint8_t>(std::clamp(cover, 0.0f, 1.0f) * color_.a + 0.5f);
  Size window = getContentSize();
  Vec2 corners[4] = {parentTransform.apply({0, 0}), parentTransform.apply({window.width, 0}),
                     parentTransform.apply({0, window.height}),
                     parentTransform.apply({window.width, window.height})};
  // Queued after the scene so that the colour lies over it.
  queue.addSolidQuad(corners, overlay);
}

}  // namespace stage
