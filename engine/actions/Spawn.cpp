/*
 * Places its actions at time 0 of one timeline as long as the longest of them; the reverse lines
 * up their ends instead of their starts.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

namespace stage {

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) {
  std::vector<Track> tracks;
  float duration = 0;
  for (FiniteTimeAction* action : withoutNulls("Spawn::create", std::move(actions))) {
    tracks.push_back({action, 0});
    duration = std::max(duration, action->getDuration());
  }
  return autoreleased(new Spawn(std::move(tracks), duration));
}

Spawn* Spawn::clone() const { return create(clonedActions()); }

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (const Track& track : tracks()) {
    FiniteTimeAction* back = track.action->reverse();
    if (!back) return nullptr;
    // With children of 3 s and 1 s, the short one gets a lead of 2 s, so its reverse plays from 2
    // to 3.
    float lead = getDuration() - back->getDuration();
    reversed.push_back(lead > 0 ? Sequence::create(Delay::create(lead), back) : back);
  }
  return create(std::move(reversed));
}

}  // namespace stage
