#pragma once
// One finger on the screen: its id, where it is now, where it was at the previous
// event and where it began, in window points with y upwards.
#include "engine/core/Vec2.h"

namespace stage {

class Touch {
 public:
  Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  // The move since the previous event.
  Vec2 getDelta() const { return location_ - previous_; }
  // Records a new location; the old one becomes the previous location.
  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace stage
