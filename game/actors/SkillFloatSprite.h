#pragma once
// A floating pickup: type -1 gives life, any other type is the prop id of the skill it starts.
#include "engine/scene/Sprite.h"

class SkillFloatSprite : public stage::Sprite {
 public:
  static constexpr int kHpType = -1;
  explicit SkillFloatSprite(int type) : type(type) {}
  const char* className() const override { return "SkillFloatSprite"; }
  int getType() const { return type; }

 private:
  int type;
};
