#pragma once
// Moves the target to a fixed position from wherever it stands when the action starts.
#include "engine/actions/MoveBy.h"

namespace stage {

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, Vec2 position);
  MoveTo* clone() const override;
  // An absolute move has no undoing action.
  MoveTo* reverse() const override { return nullptr; }

 protected:
  MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), position_(position) {}
  Vec2 endValue(Vec2) const override { return position_; }

 private:
  Vec2 position_;
};

}  // namespace stage
