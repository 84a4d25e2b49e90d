#pragma once
// Moves the target by a fixed offset from wherever it stands when the action starts.
#include "engine/actions/Tween.h"
#include "engine/core/Vec2.h"

namespace stage {

class MoveBy : public Tween<Vec2> {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* clone() const override;
  // Moves back by the same offset.
  MoveBy* reverse() const override;

 protected:
  MoveBy(float duration, Vec2 delta) : Tween(duration), delta_(delta) {}
  Vec2 startValue(Node& target) const override;
  Vec2 endValue(Vec2 start) const override { return start + delta_; }
  void apply(Node& target, Vec2 value) const override;

 private:
  Vec2 delta_;
};

}  // namespace stage
