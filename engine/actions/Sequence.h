#pragma once
// Runs its actions one after another; its duration is the sum of theirs. Each
// child starts when the previous one has finished, in the same step, with the
// time left over. Instant children (call-backs, show, place...) fire when the
// sequence reaches them, exactly once.
#include <vector>

#include "engine/actions/ActionTimeline.h"

namespace stage {

class Sequence : public ActionTimeline {
 public:
  // Null entries are dropped with one log line.
  static Sequence* create(std::vector<FiniteTimeAction*> actions);
  template <class... Actions>
  static Sequence* create(Actions*... actions) {
    return create(std::vector<FiniteTimeAction*>{actions...});
  }
  Sequence* clone() const override;
  // The reversed children in reverse order; null when a child has no reverse.
  Sequence* reverse() const override;

 protected:
  Sequence(std::vector<Track> tracks, float duration) : ActionTimeline(std::move(tracks), duration) {}
};

}  // namespace stage
