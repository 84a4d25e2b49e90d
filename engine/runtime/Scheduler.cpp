/*
 * Drives per-step functions and interval timers from one update(dt) call. The entry vectors own
 * the entries, while slots_ maps a target to raw pointers to its live ones, so lookups need not
 * walk the vectors. A removal marks the entry dead and takes it out of slots_ at once; compact()
 * destroys it later, outside the run. Additions made during a step wait in separate lists until
 * mergeAdditions().
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace stage {
namespace {

// Sums of float steps miss exact decimal intervals by a few ulps; a timer counts
// as due within this margin so that 60 steps of 1/60 s make one second.
constexpr double kDueMargin = 1e-5;

}  // namespace

struct Scheduler::Update {
  const void* target;
  int priority;
  StepFunction fn;
  bool dead = false;
};

// A timer's progress: elapsed accumulates towards the next firing, and fired both selects the
// delay or the interval and is checked against repeat.
struct Scheduler::Timer {
  const void* target;
  std::string key;
  StepFunction fn;
  double interval;
  double delay;
  unsigned repeat;
  unsigned fired = 0;
  double elapsed = 0;
  bool dead = false;
};

// Defaulted here, where Update and Timer are complete, because destroying the unique_ptr vectors
// needs the full types.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// ---- Update entries

void Scheduler::scheduleUpdate(const void* target, int priority, StepFunction fn) {
  // The old entry is only marked dead, so a function may reschedule its own target while it runs.
  unscheduleUpdate(target);
  auto entry = std::make_unique<Update>(Update{target, priority, std::move(fn)});
  // Moving the unique_ptr between vectors leaves the Update itself in place, so this pointer stays
  // valid.
  slots_[target].update = entry.get();
  if (updating_) {
    addedUpdates_.push_back(std::move(entry));
  } else {
    insertUpdate(std::move(entry));
  }
}

void Scheduler::insertUpdate(std::unique_ptr<Update> entry) {
  // upper_bound lands after entries of equal priority: adding 0 to priorities -1, 0, 0, 5 puts it
  // just before 5.
  auto at = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                             [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
  updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
  auto slot = slots_.find(target);
  if (slot == slots_.end() || !slot->second.update) return;
  slot->second.update->dead = true;
  // Must be cleared before dropSlotIfEmpty(), which keeps a slot that still has an update.
  slot->second.update = nullptr;
  anyDead_ = true;
  dropSlotIfEmpty(target);
}

bool Scheduler::hasUpdate(const void* target) const {
  auto slot = slots_.find(target);
  return slot != slots_.end() && slot->second.update;
}

// ---- Timers

void Scheduler::schedule(const void* target, const std::string& key, StepFunction fn, float interval,
                         unsigned repeat, float delay) {
  if (Timer* existing = findTimer(target, key)) {
    // The new function, repeat count and delay are ignored here, and elapsed time is kept, so a
    // shorter interval can make the timer due on the next step.
    existing->interval = std::max(0.0f, interval);
    return;
  }
  auto timer = std::make_unique<Timer>(
      Timer{target, key, std::move(fn), std::max(0.0f, interval), std::max(0.0f, delay), repeat});
  slots_[target].timers.push_back(timer.get());
  ++liveTimers_;
  (updating_ ? addedTimers_ : timers_).push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
  if (Timer* timer = findTimer(target, key)) kill(timer);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
  return findTimer(target, key) != nullptr;
}

size_t Scheduler::timerCount() const { return liveTimers_; }

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) const {
  auto slot = slots_.find(target);
  if (slot == slots_.end()) return nullptr;
  for (Timer* timer : slot->second.timers) {
    if (timer->key == key) return timer;
  }
  return nullptr;
}

// Expects a live timer, still listed in its slot: the erase below relies on find() succeeding. The
// object survives until compact(), so timer->target can still be read at the end.
void Scheduler::kill(Timer* timer) {
  timer->dead = true;
  anyDead_ = true;
  --liveTimers_;
  auto& timers = slots_[timer->target].timers;
  timers.erase(std::find(timers.begin(), timers.end(), timer));
  dropSlotIfEmpty(timer->target);
}

void Scheduler::dropSlotIfEmpty(const void* target) {
  auto slot = slots_.find(target);
  if (slot != slots_.end() && !slot->second.update && slot->second.timers.empty()) slots_.erase(slot);
}

// ---- Targets

void Scheduler::unscheduleAllForTarget(const void* target) {
  // Comes before the slot lookup because a target can be paused without having any entries.
  paused_.erase(target);
  auto slot = slots_.find(target);
  if (slot == slots_.end()) return;
  if (slot->second.update) slot->second.update->dead = true;
  for (Timer* timer : slot->second.timers) timer->dead = true;
  liveTimers_ -= slot->second.timers.size();
  anyDead_ = true;
  slots_.erase(slot);
}

void Scheduler::pauseTarget(const void* target) { paused_.insert(target); }

void Scheduler::resumeTarget(const void* target) { paused_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return paused_.count(target) != 0; }

// The empty() test spares a hash lookup per entry when nothing is paused.
bool Scheduler::isPaused(const void* target) const { return !paused_.empty() && paused_.count(target) != 0; }

// ---- Stepping

void Scheduler::update(float dt) {
  if (updating_) {
    Log::format("Scheduler::update,error,called from inside a step");
    return;
  }
  compact();
  updating_ = true;
  runUpdates(dt);
  runTimers(dt);
  updating_ = false;
  // Runs before the merge, so entries both added and removed during this step never reach the main
  // lists.
  compact();
  mergeAdditions();
}

void Scheduler::runUpdates(float dt) {
  // Indexes, not iterators: nothing is erased or inserted while updating_.
  for (size_t i = 0; i < updates_.size(); ++i) {
    Update& entry = *updates_[i];
    // Checked right before each call, since an earlier function in this step may have removed or
    // paused the target.
    if (!entry.dead && !isPaused(entry.target)) entry.fn(dt);
  }
}

void Scheduler::runTimers(float dt) {
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = *timers_[i];
    if (!timer.dead && !isPaused(timer.target)) fireIfDue(timer, dt);
  }
}

void Scheduler::fireIfDue(Timer& timer, float dt) {
  timer.elapsed += dt;
  // With delay 2 and interval 0.5, the first firing is due after 2 s and later ones 0.5 s apart.
  double due = timer.fired == 0 && timer.delay > 0 ? timer.delay : timer.interval;
  if (timer.elapsed + kDueMargin < due) return;
  auto since = static_cast<float>(timer.elapsed);
  // The excess carries over: steps of 0.3 with interval 0.5 fire at 0.6 and keep 0.1. One long
  // step still fires once, leaving the rest for following steps. The clamp covers firings let
  // through slightly early by the margin.
  timer.elapsed = due > 0 ? std::max(0.0, timer.elapsed - due) : 0.0;
  ++timer.fired;
  // Killed before the call, so the call-back may schedule the same key afresh.
  // The entry itself stays until compact(), so its function may run to the end.
  if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) kill(&timer);
  timer.fn(since);
}

void Scheduler::compact() {
  if (!anyDead_) return;
  std::erase_if(updates_, [](const auto& u) { return u->dead; });
  std::erase_if(timers_, [](const auto& t) { return t->dead; });
  std::erase_if(addedUpdates_, [](const auto& u) { return u->dead; });
  std::erase_if(addedTimers_, [](const auto& t) { return t->dead; });
  anyDead_ = false;
}

void Scheduler::mergeAdditions() {
  for (auto& entry : addedUpdates_) insertUpdate(std::move(entry));
  addedUpdates_.clear();
  // Appending keeps timers in the order they were scheduled, behind the existing ones.
  for (auto& timer : addedTimers_) timers_.push_back(std::move(timer));
  addedTimers_.clear();
}

}  // namespace stage
