/*
 * Keeps content size and anchored size equal, setting both before finishLayout() so that overrides
 * can read them.
 */
#include "game/ui/NullFrame.h"

namespace uilib {

void NullFrame::getPreferedSize(stage::Size& size) {
  TouchNode::getPreferedSize(size);
  adjustSize(size);
}

void NullFrame::setAnchoredSize(float w, float h) {
  setContentSize({w, h});
  BasAnchor::setAnchoredSize(w, h);
  finishLayout();
}

}  // namespace uilib
