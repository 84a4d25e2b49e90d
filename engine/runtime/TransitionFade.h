#pragma once
// A scene that fades from the outgoing scene through a colour into the incoming
// one over the given seconds, stepped by the logic step. Hand it to
// Director::replaceScene(); the director gives it the outgoing scene.
//
//   time            what is shown                      stage life
//   start           outgoing scene, colour rising      outgoing: onExitTransitionDidStart
//   half-way        colour at full, incoming appears    outgoing: onExit and cleanup;
//                                                      incoming: onEnter
//   end             incoming scene, colour gone        incoming: onEnterTransitionDidFinish;
//                                                      the director runs it from the next step
//
// Replaced before it ends, the transition lets both scenes exit.
#include "engine/core/Color.h"
#include "engine/scene/Scene.h"

namespace stage {

class TransitionFade : public Scene {
 public:
  // A fade of seconds into scene (null gives null and one log line), queued for releaseLater().
  static TransitionFade* create(float seconds, Scene* scene, Color color = Color::black());
  TransitionFade(float seconds, Scene* scene, Color color);
  ~TransitionFade() override;
  const char* className() const override { return "TransitionFade"; }

  Scene* getInScene() const { return in_; }
  Scene* getOutScene() const { return out_; }
  // Called by the director as the transition starts: the scene running until now.
  void setOutScene(Scene* scene);
  // 0 at the start, 1 at the end.
  float getProgress() const;

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void update(float dt) override;
  void visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) override;

 private:
  void swapScenes();
  void finish();
  bool ownsInScene() const;

  Scene* in_;
  Scene* out_ = nullptr;
  float duration_;
  float elapsed_ = 0;
  Color color_;
  bool swapped_ = false;
  bool finished_ = false;
};

}  // namespace stage
