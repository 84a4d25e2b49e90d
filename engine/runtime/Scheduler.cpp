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

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// ---- Update entries

void Scheduler::scheduleUpdate(const void* target, int priority, StepFunction fn) {
  unscheduleUpdate(target);
  auto entry = std::make_unique<Update>(Update{target, priority, std::move(fn)});
  if (updating_) {
    addedUpdates_.push_back(std::move(entry));
    return;
  }
  auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                             [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
  updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
  if (Update* entry = findUpdate(target)) {
    entry->dead = true;
    removedWhileUpdating_ = true;
  }
  if (!updating_) mergeAdditions();
}

bool Scheduler::hasUpdate(const void* target) const { return findUpdate(target) != nullptr; }

Scheduler::Update* Scheduler::findUpdate(const void* target) const {
  for (const auto* list : {&updates_, &addedUpdates_}) {
    for (const auto& entry : *list) {
      if (entry->target == target && !entry->dead) return entry.get();
    }
  }
  return nullptr;
}

// ---- Timers

void Scheduler::schedule(const void* target, const std::string& key, StepFunction fn, float interval,
                         unsigned repeat, float delay) {
  if (Timer* existing = findTimer(target, key)) {
    existing->interval = std::max(0.0f, interval);
    return;
  }
  auto timer = std::make_unique<Timer>(
      Timer{target, key, std::move(fn), std::max(0.0f, interval), std::max(0.0f, delay), repeat});
  (updating_ ? addedTimers_ : timers_).push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
  if (Timer* timer = findTimer(target, key)) {
    timer->dead = true;
    removedWhileUpdating_ = true;
  }
  if (!updating_) mergeAdditions();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
  return findTimer(target, key) != nullptr;
}

size_t Scheduler::timerCount() const {
  auto alive = [](const auto& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& t) { return !t->dead; });
  };
  return static_cast<size_t>(alive(timers_) + alive(addedTimers_));
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) const {
  for (const auto* list : {&timers_, &addedTimers_}) {
    for (const auto& timer : *list) {
      if (timer->target == target && !timer->dead && timer->key == key) return timer.get();
    }
  }
  return nullptr;
}

// ---- Targets

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (const auto* list : {&timers_, &addedTimers_}) {
    for (const auto& timer : *list) {
      if (timer->target == target) timer->dead = true;
    }
  }
  unscheduleUpdate(target);
  paused_.erase(target);
  removedWhileUpdating_ = true;
  if (!updating_) mergeAdditions();
}

void Scheduler::pauseTarget(const void* target) { paused_.insert(target); }

void Scheduler::resumeTarget(const void* target) { paused_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return paused_.count(target) != 0; }

bool Scheduler::isPaused(const void* target) const { return !paused_.empty() && paused_.count(target) != 0; }

// ---- Stepping

void Scheduler::update(float dt) {
  if (updating_) {
    Log::format("Scheduler::update,error,called from inside a step");
    return;
  }
  updating_ = true;
  runUpdates(dt);
  runTimers(dt);
  updating_ = false;
  mergeAdditions();
}

void Scheduler::runUpdates(float dt) {
  // Indexes, not iterators: entries are never erased or inserted while updating_.
  for (size_t i = 0; i < updates_.size(); ++i) {
    Update& entry = *updates_[i];
    if (!entry.dead && !isPaused(entry.target)) entry.fn(dt);
  }
}

void Scheduler::runTimers(float dt) {
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = *timers_[i];
    if (!timer.dead && !isPaused(timer.target)) fireIfDue(timer, dt);
  }
}

bool Scheduler::fireIfDue(Timer& timer, float dt) {
  timer.elapsed += dt;
  double due = timer.fired == 0 && timer.delay > 0 ? timer.delay : timer.interval;
  if (timer.elapsed + kDueMargin < due) return false;
  auto since = static_cast<float>(timer.elapsed);
  timer.elapsed = due > 0 ? std::max(0.0, timer.elapsed - due) : 0.0;
  ++timer.fired;
  // Marked before the call, so the call-back may schedule the same key afresh.
  if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) {
    timer.dead = true;
    removedWhileUpdating_ = true;
  }
  timer.fn(since);
  return true;
}

void Scheduler::mergeAdditions() {
  if (removedWhileUpdating_) {
    std::erase_if(updates_, [](const auto& u) { return u->dead; });
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
    removedWhileUpdating_ = false;
  }
  std::vector<std::unique_ptr<Update>> updates;
  updates.swap(addedUpdates_);
  for (auto& entry : updates) {
    if (!entry->dead) scheduleUpdate(entry->target, entry->priority, std::move(entry->fn));
  }
  for (auto& timer : addedTimers_) {
    if (!timer->dead) timers_.push_back(std::move(timer));
  }
  addedTimers_.clear();
}

}  // namespace stage
