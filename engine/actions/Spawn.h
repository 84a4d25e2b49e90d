#pragma once
// Runs its actions together, all starting at once; its duration is the longest
// of theirs, and the shorter ones simply finish early.
#include <vector>

#include "engine/actions/ActionTimeline.h"

namespace stage {

class Spawn : public ActionTimeline {
 public:
  // Null entries are dropped with one log line.
  static Spawn* create(std::vector<FiniteTimeAction*> actions);
  template <class... Actions>
  static Spawn* create(Actions*... actions) {
    return create(std::vector<FiniteTimeAction*>{actions...});
  }
  Spawn* clone() const override;
  // Each child reversed and delayed so that it ends when the spawn ends: the
  // exact playback in reverse. Null when a child has no reverse.
  Spawn* reverse() const override;

 protected:
  Spawn(std::vector<Track> tracks, float duration) : ActionTimeline(std::move(tracks), duration) {}
};

}  // namespace stage
