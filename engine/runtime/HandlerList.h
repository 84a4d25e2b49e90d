#pragma once
// Registered input handlers kept in ascending priority (arrival order among equal
// priorities), safe to change while being walked: forEach() walks the entries
// present when it starts, skips those removed meanwhile (entries added meanwhile
// are seen by the next walk), and keeps a reference-counted handler alive while
// it is being called, so a handler may remove and release itself.
// State is per-entry data the owner keeps beside each handler.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/RefCounted.h"

namespace stage {

template <class Handler, class State>
class HandlerList {
 public:
  struct Entry {
    Handler* handler;
    RefCounted* keepAlive;
    int priority;
    uint64_t arrival;
    bool active;
    State state;
  };

  // The entry of handler, or null.
  Entry* find(const Handler* handler) const {
    auto it = locate(handler);
    return it == entries_.end() ? nullptr : it->get();
  }

  // Adds handler at priority; a handler already present moves there and keeps its state.
  Entry& add(Handler* handler, int priority) {
    std::shared_ptr<Entry> entry;
    auto it = locate(handler);
    if (it != entries_.end()) {
      entry = *it;
      entries_.erase(it);
    } else {
      entry = std::make_shared<Entry>(Entry{handler, dynamic_cast<RefCounted*>(handler), 0, 0, true, State{}});
    }
    entry->priority = priority;
    entry->arrival = nextArrival_++;
    auto at = std::upper_bound(entries_.begin(), entries_.end(), priority,
                               [](int p, const std::shared_ptr<Entry>& e) { return p < e->priority; });
    entries_.insert(at, entry);
    return *entry;
  }

  // Removes handler; a walk in progress does not call it again.
  void remove(const Handler* handler) {
    auto it = locate(handler);
    if (it == entries_.end()) return;
    (*it)->active = false;
    entries_.erase(it);
  }

  // Calls fn(entry) for each active entry in order until fn returns true.
  template <class Fn>
  void forEach(Fn fn) {
    walk(entries_, fn);
  }

  // As forEach, but entries of equal priority come by descending rank(handler)
  // (any type with <); equal ranks keep their arrival order.
  template <class Rank, class Fn>
  void forEachRanked(Rank rank, Fn fn) {
    using Key = decltype(rank(std::declval<Handler*>()));
    std::vector<std::pair<Key, std::shared_ptr<Entry>>> ranked;
    ranked.reserve(entries_.size());
    for (const auto& entry : entries_) ranked.emplace_back(rank(entry->handler), entry);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
      if (a.second->priority != b.second->priority) return a.second->priority < b.second->priority;
      return b.first < a.first;
    });
    std::vector<std::shared_ptr<Entry>> snapshot;
    snapshot.reserve(ranked.size());
    for (auto& [key, entry] : ranked) snapshot.push_back(std::move(entry));
    walk(std::move(snapshot), fn);
  }

  size_t size() const { return entries_.size(); }

 private:
  // Takes a copy, so entries added or removed meanwhile do not disturb the walk.
  template <class Fn>
  static void walk(std::vector<std::shared_ptr<Entry>> snapshot, Fn& fn) {
    for (const auto& entry : snapshot) {
      if (!entry->active) continue;
      RefCounted* keep = entry->keepAlive;
      if (keep) keep->retain();
      bool stop = fn(*entry);
      if (keep) keep->release();
      if (stop) break;
    }
  }

  auto locate(const Handler* handler) const {
    return std::find_if(entries_.begin(), entries_.end(), [handler](const auto& e) { return e->handler == handler; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t nextArrival_ = 0;
};

}  // namespace stage
