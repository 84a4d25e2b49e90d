#pragma once
// Base of Sequence and Spawn: child actions laid on one time line, each from its
// start offset for its own duration. update(t) starts a child when the time
// reaches its offset, drives it through its span and finishes it (update(1) then
// stop) once the time passes its end. So instant children fire exactly once, a
// child that follows another starts from the state the first one left, and
// leftover time flows from one child into the next within the same step.
//
// Easing can push t outside 0..1. Above 1 the children that end last run past
// their end instead of finishing (their trailing call-backs wait for t = 1
// itself); below 0 the children that start first run before their start.
#include <vector>

#include "engine/actions/IntervalAction.h"
#include "engine/core/Ref.h"

namespace stage {

class ActionTimeline : public IntervalAction {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  struct Track {
    Ref<FiniteTimeAction> action;
    float start = 0;
    bool started = false;
    bool done = false;
  };
  ActionTimeline(std::vector<Track> tracks, float duration);
  const std::vector<Track>& tracks() const { return tracks_; }
  // Fresh copies of the children, in order.
  std::vector<FiniteTimeAction*> clonedActions() const;
  // The children of a create() call with the null ones dropped (one log line for them).
  static std::vector<FiniteTimeAction*> withoutNulls(const char* operation, std::vector<FiniteTimeAction*> actions);

 private:
  void advance(Track& track, float time, float t);

  std::vector<Track> tracks_;
};

}  // namespace stage
