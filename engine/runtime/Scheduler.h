#pragma once
// Runs per-step updates and interval timers for targets (any object address;
// nodes use themselves). update(dt) first calls every update entry in ascending
// priority (arrival order among equal priorities), then every timer in the order
// it was scheduled. A paused target's entries are skipped; the pause mark belongs
// to the target and outlives its entries, so a target may be paused before it
// schedules anything.
//
// Changing the scheduler from inside a call-back is safe: removals take effect at
// once (a removed entry is not called again, even later in the same step) and
// additions are first called on the next update().
//
// Timers count time in seconds. A timer fires when the time since it was
// scheduled (or last fired) reaches its due time: the delay for the first firing
// when a delay is given, the interval otherwise (interval 0 = every step). It
// fires at most once per update and repeat + 1 times in all (kRepeatForever =
// without end). The call-back receives the time since the previous firing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace stage {

class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = 0xfffffffeu;
  using StepFunction = std::function<void(float dt)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls fn every update; one update entry per target (scheduling again replaces it).
  void scheduleUpdate(const void* target, int priority, StepFunction fn);
  void unscheduleUpdate(const void* target);
  bool hasUpdate(const void* target) const;
  // Starts the timer key of target; an existing timer of that key only takes the new interval.
  void schedule(const void* target, const std::string& key, StepFunction fn, float interval,
                unsigned repeat = kRepeatForever, float delay = 0);
  void unschedule(const void* target, const std::string& key);
  bool isScheduled(const void* target, const std::string& key) const;
  // Drops the update entry, the timers and the pause mark of target.
  void unscheduleAllForTarget(const void* target);
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;
  // Runs one step of dt seconds.
  void update(float dt);
  size_t timerCount() const;

 private:
  struct Update;
  struct Timer;
  // The live entries of one target, for lookups without walking every entry.
  struct Slot {
    Update* update = nullptr;
    std::vector<Timer*> timers;
  };
  void runUpdates(float dt);
  void runTimers(float dt);
  void fireIfDue(Timer& timer, float dt);
  void insertUpdate(std::unique_ptr<Update> entry);
  void kill(Timer* timer);
  void dropSlotIfEmpty(const void* target);
  void compact();
  void mergeAdditions();
  Timer* findTimer(const void* target, const std::string& key) const;
  bool isPaused(const void* target) const;

  // Entries in calling order; dead ones are skipped and dropped by compact().
  std::vector<std::unique_ptr<Update>> updates_;
  std::vector<std::unique_ptr<Timer>> timers_;
  // Entries added during update(), merged in when it ends.
  std::vector<std::unique_ptr<Update>> addedUpdates_;
  std::vector<std::unique_ptr<Timer>> addedTimers_;
  std::unordered_map<const void*, Slot> slots_;
  std::unordered_set<const void*> paused_;
  size_t liveTimers_ = 0;
  bool updating_ = false;
  bool anyDead_ = false;
};

}  // namespace stage
