#pragma once
// A small int-keyed table of untyped pointers (not owned) that animation sprites carry.
#include <map>

class MapMem {
 public:
  virtual ~MapMem() = default;
  // Replaces any entry for key.
  void addMapMem(int key, void* pointer) { members[key] = pointer; }
  // The pointer for key, or null.
  void* getMapMem(int key) const {
    auto it = members.find(key);
    return it == members.end() ? nullptr : it->second;
  }
  void removeMapMem(int key) { members.erase(key); }

 private:
  std::map<int, void*> members;
};
