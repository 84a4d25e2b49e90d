#pragma once
// The pressed look of a touchable widget that grows: grow() scales the node by
// 1 + pressScale from the scale it rests at, shrink() puts that scale back.
// Calling either twice in a row changes nothing more.
#include "engine/scene/Node.h"

namespace uilib {

class PressScaler {
 public:
  void grow(stage::Node* node, float pressScale) {
    if (grown) return;
    restX = node->getScaleX();
    restY = node->getScaleY();
    node->setScaleX(restX * (1 + pressScale));
    node->setScaleY(restY * (1 + pressScale));
    grown = true;
  }
  void shrink(stage::Node* node) {
    if (!grown) return;
    node->setScaleX(restX);
    node->setScaleY(restY);
    grown = false;
  }
  bool isGrown() const { return grown; }

 private:
  bool grown = false;
  float restX = 1, restY = 1;
};

}  // namespace uilib
