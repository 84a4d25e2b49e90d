#pragma once
// Runs the program: holds the running scene and switches scenes, steps the logic
// at a fixed 60 Hz, draws the running scene into the current Renderer, and
// carries out the deferred releases after each frame.
//
// mainLoop(realSeconds) adds the real time that passed to a clock and runs one
// logic step of exactly kStepSeconds for each step's worth on it (a frame that
// comes a little early counts, so display jitter gives one step per frame), at
// most kMaxStepsPerFrame per call; time beyond that (a stall) is dropped, so the
// loop never spirals. Then it draws once and drains the release pool. A logic step
// (stepLogic) first switches to a scene asked for by replaceScene, then runs the
// Scheduler and then the ActionRunner, both with dt = kStepSeconds.
//
// Scene switching: runWithScene takes effect at once; replaceScene at the start
// of the next logic step, so the caller (often a node of the outgoing scene)
// finishes its call-back first. The outgoing scene exits and is cleaned up, the
// incoming one enters. A TransitionFade takes over both ends: it lets the
// outgoing scene exit and the incoming one enter at its own pace.
//
// At exit the director does not free a scene still running (its nodes would
// reach for singletons already gone); hosts call end() to let the scene go while
// everything it uses is still there.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/runtime/Scheduler.h"

namespace stage {

class RenderQueue;
class Scene;

class Director {
 public:
  static constexpr float kStepSeconds = 1.0f / 60.0f;
  static constexpr int kMaxStepsPerFrame = 4;

  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  static Director& shared();

  // The design resolution, which is the window size in points (default 1280x720).
  void setWinSize(Size size) { winSize_ = size; }
  Size getWinSize() const { return winSize_; }
  // The visible part of the design resolution: all of it under the show-all policy.
  Size getVisibleSize() const { return winSize_; }
  Vec2 getVisibleOrigin() const { return {}; }

  // Makes scene the running scene now (the first scene; replaces any other at once).
  void runWithScene(Scene* scene);
  // Makes scene the running scene at the start of the next logic step.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_; }

  // One frame of the host: logic steps for realSeconds, one draw, the deferred releases.
  void mainLoop(double realSeconds);
  // Exactly one logic step.
  void stepLogic();
  // Visits the running scene into the render queue and hands it to Renderer::current().
  void drawScene();
  // A node drawn over every scene, placed in window points (the host's frame-rate
  // display); null for none. The director holds it.
  void setOverlay(Node* overlay);

  // Stops (the background) and restarts (the foreground) the loop: while stopped,
  // mainLoop neither steps nor draws, and the stopped time is not caught up.
  void stopAnimation() { animating_ = false; }
  void startAnimation();
  bool isAnimating() const { return animating_; }

  // Ends the program: the running scene exits; hosts quit when isEnded().
  void end();
  bool isEnded() const { return ended_; }

  // Logic steps run so far.
  uint64_t getTotalFrames() const { return totalFrames_; }
  // True while stepLogic() runs (input then comes from the game itself, not the host).
  bool isSteppingLogic() const { return stepping_; }
  Scheduler& getScheduler() { return scheduler_; }

 private:
  bool stepping_ = false;
  void switchToPendingScene();
  // Lets scene exit, cleans it up and releases it.
  void dropScene(Scene* scene);

  Size winSize_{1280, 720};
  Scene* running_ = nullptr;
  Scene* pending_ = nullptr;
  Scheduler scheduler_;
  std::unique_ptr<RenderQueue> queue_;
  Ref<Node> overlay_;
  double clock_ = 0;
  uint64_t totalFrames_ = 0;
  bool animating_ = true;
  bool ended_ = false;
};

}  // namespace stage
