#pragma once
// Puts the target at a fixed position at once.
#include "engine/actions/InstantAction.h"
#include "engine/core/Vec2.h"

namespace stage {

class Place : public InstantAction {
 public:
  static Place* create(Vec2 position);
  Place* clone() const override { return create(position_); }

 protected:
  explicit Place(Vec2 position) : position_(position) {}
  void execute() override;

 private:
  Vec2 position_;
};

}  // namespace stage
