#pragma once
// The root of what is on screen. It fills the window (content size = window size)
// and sits by its lower-left corner at its position whatever its anchor point.
#include "engine/scene/Node.h"

namespace stage {

class Scene : public Node {
 public:
  // A new scene queued for releaseLater().
  static Scene* create();
  Scene();
  const char* className() const override { return "Scene"; }
};

}  // namespace stage
