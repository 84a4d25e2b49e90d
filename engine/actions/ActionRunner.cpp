// ActionRunner. Index: targets and their entries, adding, removing, pausing, the
// update loop and its deferred clean-up.
//
// Each target has an entry holding its actions in order of addition. Removing
// never erases at once: removed actions leave empty slots and removed targets a
// flag, and both are swept out at the end of the next update(), so removals are
// cheap and safe from inside a step. Entries live in a vector in order of first
// use, so targets step in the same order on every run.
#include "engine/actions/ActionRunner.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace stage {

// ---- Targets

struct ActionRunner::Impl {
  struct Entry {
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
    std::vector<Ref<Action>> actions;  // null slots are removed actions awaiting the sweep
  };

  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<Node*, Entry*> byTarget;
  bool needsSweep = false;

  Entry* find(Node* target) const {
    auto it = byTarget.find(target);
    return it == byTarget.end() ? nullptr : it->second;
  }
  Entry& findOrAdd(Node* target, bool paused);
  void stopRemoved(std::vector<Ref<Action>> removed);
  void removeSlot(Entry& entry, size_t index);
  void removeEntry(Entry& entry);
  void stepEntry(Entry& entry, float dt);
  void stepAction(Entry& entry, size_t index, float dt);
  void sweep();
};

ActionRunner::Impl::Entry& ActionRunner::Impl::findOrAdd(Node* target, bool paused) {
  if (Entry* entry = find(target)) return *entry;
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->paused = paused;
  byTarget[target] = entry.get();
  entries.push_back(std::move(entry));
  return *entries.back();
}

ActionRunner::ActionRunner() : impl_(std::make_unique<Impl>()) {}

ActionRunner::~ActionRunner() { clear(); }

ActionRunner& ActionRunner::shared() {
  // Never destroyed: a node freed late at exit still unregisters here.
  static ActionRunner* runner = new ActionRunner();
  return *runner;
}

// ---- Adding

void ActionRunner::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    Log::format("ActionRunner::addAction,error,null %s", action ? "target" : "action");
    return;
  }
  if (action->target()) {
    Log::format("ActionRunner::addAction,error,action already running");
    return;
  }
  impl_->findOrAdd(target, paused).actions.emplace_back(action);
  action->startWithTarget(target);
}

// ---- Removing

// Stops actions taken out of the runner, even one that is inside its own step:
// containers notice the cleared target and go no further.
void ActionRunner::Impl::stopRemoved(std::vector<Ref<Action>> removed) {
  for (Ref<Action>& action : removed) {
    if (action) action->stop();
  }
}

void ActionRunner::Impl::removeSlot(Entry& entry, size_t index) {
  std::vector<Ref<Action>> removed;
  removed.push_back(std::exchange(entry.actions[index], nullptr));
  needsSweep = true;
  stopRemoved(std::move(removed));
}

void ActionRunner::Impl::removeEntry(Entry& entry) {
  std::vector<Ref<Action>> removed = std::move(entry.actions);
  entry.actions.clear();
  entry.removed = true;
  byTarget.erase(entry.target);
  needsSweep = true;
  stopRemoved(std::move(removed));
}

void ActionRunner::removeAction(Action* action) {
  if (!action) return;
  Impl::Entry* entry = impl_->find(action->target());
  if (!entry) return;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i].get() == action) return impl_->removeSlot(*entry, i);
  }
}

void ActionRunner::removeActionByTag(int tag, Node* target) {
  Impl::Entry* entry = impl_->find(target);
  if (!entry) return;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i] && entry->actions[i]->tag() == tag) return impl_->removeSlot(*entry, i);
  }
}

void ActionRunner::removeAllActionsFromTarget(Node* target) {
  if (Impl::Entry* entry = impl_->find(target)) impl_->removeEntry(*entry);
}

void ActionRunner::clear() {
  while (!impl_->byTarget.empty()) impl_->removeEntry(*impl_->byTarget.begin()->second);
}

// ---- Queries and pausing

Action* ActionRunner::getActionByTag(int tag, Node* target) const {
  Impl::Entry* entry = impl_->find(target);
  if (!entry) return nullptr;
  for (const Ref<Action>& action : entry->actions) {
    if (action && action->tag() == tag) return action.get();
  }
  return nullptr;
}

size_t ActionRunner::numberOfRunningActionsInTarget(Node* target) const {
  Impl::Entry* entry = impl_->find(target);
  if (!entry) return 0;
  return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                           [](const Ref<Action>& action) { return bool(action); }));
}

void ActionRunner::pauseTarget(Node* target) {
  if (Impl::Entry* entry = impl_->find(target)) entry->paused = true;
}

void ActionRunner::resumeTarget(Node* target) {
  if (Impl::Entry* entry = impl_->find(target)) entry->paused = false;
}

bool ActionRunner::isTargetPaused(Node* target) const {
  Impl::Entry* entry = impl_->find(target);
  return entry && entry->paused;
}

// ---- Update

void ActionRunner::update(float dt) {
  const size_t count = impl_->entries.size();  // targets added meanwhile start next time
  for (size_t i = 0; i < count; ++i) {
    Impl::Entry& entry = *impl_->entries[i];
    if (!entry.removed && !entry.paused) impl_->stepEntry(entry, dt);
  }
  if (impl_->needsSweep) impl_->sweep();
}

// The target is held while its actions step, so an action that removes it from
// its parent (and so drops the last reference) does not pull it away mid-step.
void ActionRunner::Impl::stepEntry(Entry& entry, float dt) {
  Ref<Node> holdTarget(entry.target);
  const size_t count = entry.actions.size();  // actions added meanwhile start next time
  for (size_t j = 0; j < count && !entry.removed && !entry.paused; ++j) {
    if (entry.actions[j]) stepAction(entry, j, dt);
  }
}

void ActionRunner::Impl::stepAction(Entry& entry, size_t index, float dt) {
  Ref<Action> action = entry.actions[index];  // kept alive even if its step removes it
  action->step(dt);
  const bool stillRunning = index < entry.actions.size() && entry.actions[index] == action;
  if (stillRunning && action->isDone()) {
    entry.actions[index] = nullptr;
    needsSweep = true;
    action->stop();
  }
}

void ActionRunner::Impl::sweep() {
  needsSweep = false;
  for (auto& entry : entries) {
    std::erase_if(entry->actions, [](const Ref<Action>& action) { return !action; });
    if (entry->actions.empty() && !entry->removed) {
      entry->removed = true;
      byTarget.erase(entry->target);
    }
  }
  std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
}

}  // namespace stage
