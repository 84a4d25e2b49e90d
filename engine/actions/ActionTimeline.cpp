/*
 * Turns one progress value for the whole timeline into progress for its child actions. update
 * converts t to seconds and hands the tracks in order to advance, which starts, drives and
 * finishes a child and records that in its two flags. startWithTarget clears the flags for a new
 * run, and stop reads them to stop just the children still under way.
 */
#include "engine/actions/ActionTimeline.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace stage {

ActionTimeline::ActionTimeline(std::vector<Track> tracks, float duration)
    : IntervalAction(duration), tracks_(std::move(tracks)) {}

std::vector<FiniteTimeAction*> ActionTimeline::withoutNulls(const char* operation, std::vector<FiniteTimeAction*> actions) {
  auto gone = std::remove(actions.begin(), actions.end(), nullptr);
  if (gone != actions.end()) Log::format("%s,error,null action in the list", operation);
  actions.erase(gone, actions.end());
  return actions;
}

std::vector<FiniteTimeAction*> ActionTimeline::clonedActions() const {
  std::vector<FiniteTimeAction*> copies;
  for (const Track& track : tracks_) copies.push_back(track.action->clone());
  return copies;
}

void ActionTimeline::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  for (Track& track : tracks_) track.started = track.done = false;
}

void ActionTimeline::stop() {
  for (Track& track : tracks_) {
    if (track.started && !track.done) track.action->stop();
  }
  IntervalAction::stop();
}

void ActionTimeline::update(float t) {
  const float time = t * getDuration();
  for (Track& track : tracks_) {
    if (!target_) return;  // a child's call-back stopped this timeline
    advance(track, time, t);
  }
}

void ActionTimeline::advance(Track& track, float time, float t) {
  if (track.done) return;
  const float span = track.action->getDuration();
  const float end = track.start + span;
  // Past 1, a child that ends with the timeline keeps going: in a 2 s timeline at t = 1.1 the time
  // is 2.2, so a child from 1 s to 2 s gets 1.2.
  const bool runsOver = t > 1 && end >= getDuration();
  const bool runsUnder = t < 0 && track.start <= 0 && span > 0;
  if (time < track.start && !runsUnder) return;
  if (!track.started) {
    track.started = true;
    track.action->startWithTarget(target_);
  }
  if (t == 1 || (time >= end && !runsOver)) {
    // Set before update(1), so that a call-back in there that stops the timeline does not make
    // stop() stop this child as well.
    track.done = true;
    track.action->update(1);
    track.action->stop();
  } else if (span > 0) {
    track.action->update((time - track.start) / span);
  }
}

}  // namespace stage
