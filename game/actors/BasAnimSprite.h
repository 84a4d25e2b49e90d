#pragma once
// The game's frame-animation sprite: shows a named animation of the shared
// animation cache, played a given number of times after a start delay (or any
// action in its place), and reports the end of play to a call-back or removes
// itself. isRunning() answers whether the animation plays, not whether the node
// is on stage.
//   state     event                 result
//   idle      start()/playInLoop()  waiting out delayTime, then playing
//   playing   last frame shown      idle; finish call-back, else auto-removal, else nothing
//   any       end()                 idle, nothing reported
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/actors/MapMem.h"

namespace stage {
class Action;
class Animation;
}  // namespace stage

class BasAnimSprite : public stage::Sprite, public MapMem {
 public:
  // Queued for releaseLater(); blank and without animation when firstFrameName is unknown.
  static BasAnimSprite* create(const std::string& animName, const std::string& firstFrameName);

  // Sets the loop count (-1 forever) and starts, when there is an animation.
  void playInLoop(int times);
  // Restarts play from the first frame after delayTime.
  void start();
  // Runs action in the animation's place, with the same start and finish reports.
  void runAnimAction(stage::Action* action);
  // Stops all actions; nothing is reported.
  void end();
  template <class T>
  void setAnimFinishCB(T* target, void (T::*callback)(stage::Node*, void*)) {
    finishCallback = stage::Callback(target, callback);
  }
  void setAutoRemove(bool remove) { autoRemove = remove; }
  void setReverse(bool backwards) { reverse = backwards; }
  void setDelayTime(float seconds) { delayTime = seconds; }
  bool isRunning() const override { return running; }
  void setDelayPerUnit(float seconds);
  float getDelayPerUnit() const;
  // Frame time x frames (0 without an animation).
  float getOnceLoopTime() const;
  const std::string& getAnimName() const { return animName; }
  void update(float dt) override {}
  const char* className() const override { return "BasAnimSprite"; }

 private:
  BasAnimSprite(const std::string& animName, const std::string& firstFrameName);
  void runSequence(stage::Action* body, float delay);
  void animStart(stage::Node* sender, void* data);
  void animFinish(stage::Node* sender, void* data);

  stage::Callback finishCallback;
  std::string animName;
  std::string firstFrameName;
  stage::Ref<stage::Animation> animation;
  stage::Action* currentAction = nullptr;
  bool autoRemove = false;
  bool running = false;
  bool reverse = false;
  float delayTime = 0;
};
