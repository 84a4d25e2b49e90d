#pragma once
// Moves a plain engine node through its position, once per frame: type 1 by
// dt * speed, type 6 the accelerating ballistic step of the role controller;
// other types do nothing. The node is not retained: its owner keeps it alive.
#include "game/world/BasMoveController.h"

namespace stage {
class Node;
}

class SpriteMoveController : public BasMoveController {
 public:
  explicit SpriteMoveController(stage::Node* node) : ownerNode(node) {}
  void update(float dt) override;

 private:
  stage::Node* ownerNode;
};
