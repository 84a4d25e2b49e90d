#pragma once
// Makes any engine node (a sprite) a button: it grows by pressScale while
// pressed with the touch over it and clicks when released over it (touches as
// in BasPressButton). Call-backs get the button and a pointer to its tagValue.
#include "engine/core/Size.h"
#include "game/ui/BasPressButton.h"

namespace uilib {

class BasSpriteButton : public BasPressButton {
 public:
  const char* className() const override { return "BasSpriteButton"; }

  // Shows node centred in a button of size s; a 0 x 0 size is the node's content
  // size (the node keeps its scale), any other size scales the node to it.
  void setButtonInfo(stage::Node* shown, const stage::Size& s);
  stage::Node* getNode() const { return node; }

 private:
  stage::Node* node = nullptr;
  stage::Size size;
};

}  // namespace uilib
