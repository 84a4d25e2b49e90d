#pragma once
// The shared animation cache: animations by name, held until removed.
#include <string>
#include <unordered_map>

#include "engine/content/Animation.h"
#include "engine/core/Ref.h"

namespace stage {

class Animations {
 public:
  static Animations& shared();

  // Keeps animation under name, replacing what was there.
  void addAnimation(Animation* animation, const std::string& name);
  // The animation of that name, or null.
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAll();
  size_t size() const { return animations_.size(); }

 private:
  std::unordered_map<std::string, Ref<Animation>> animations_;
};

}  // namespace stage
