/*
 * Lays the actions end to end on a timeline, each track starting at the sum of the durations
 * before it.
 */
#include "engine/actions/Sequence.h"

namespace stage {

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
  std::vector<Track> tracks;
  float time = 0;
  for (FiniteTimeAction* action : withoutNulls("Sequence::create", std::move(actions))) {
    // Durations 1, 0 and 2 give the starts 0, 1 and 1, and a total of 3.
    tracks.push_back({action, time});
    time += action->getDuration();
  }
  return autoreleased(new Sequence(std::move(tracks), time));
}

Sequence* Sequence::clone() const { return create(clonedActions()); }

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = tracks().rbegin(); it != tracks().rend(); ++it) {
    FiniteTimeAction* back = it->action->reverse();
    if (!back) return nullptr;
    reversed.push_back(back);
  }
  return create(std::move(reversed));
}

}  // namespace stage
