#pragma once
// Turns any engine node (a sprite, a label, a progress bar) into a widget: the
// node is centred in the widget, whose preferred and content size is the
// node's size (optionally scaled to a given size or by a factor).
#include "engine/core/Ref.h"
#include "game/ui/BasWidget.h"

namespace uilib {

class BasNodeDelegateWidget : public BasWidget {
 public:
  // s of 0 x 0: the node's own size, its scale kept; else the node is scaled to s.
  BasNodeDelegateWidget(stage::Node* wrapped, const stage::Size& s);
  // The node scaled by k.
  BasNodeDelegateWidget(stage::Node* wrapped, float k);
  const char* className() const override { return "BasNodeDelegateWidget"; }
  stage::Node* getNode() const { return node; }

  // Makes wrapped a child of holder centred in s (0 x 0: the node's size, else
  // the node is scaled to s); holder prefers and takes s, which is answered.
  static stage::Size wrap(BasWidget* holder, stage::Node* wrapped, stage::Size s);

 protected:
  stage::Size size;
  stage::Node* node = nullptr;
};

}  // namespace uilib
