#pragma once
// An invisible box: its content size follows the size layout gives it, and it is
// never scaled (not even with a fixed design size). Layouts and spacers are null frames.
#include "game/ui/TouchNode.h"

namespace uilib {

class NullFrame : public TouchNode {
 public:
  explicit NullFrame(TouchNode* parent = nullptr) : TouchNode(parent) {}
  const char* className() const override { return "NullFrame"; }

  // The touch node's preferred size with the size limits applied.
  void getPreferedSize(stage::Size& size) override;
  // Content size and anchored size become (w, h); then finishLayout().
  void setAnchoredSize(float w, float h) override;
  // Called once the frame has its size; nothing here.
  virtual void finishLayout() {}

 protected:
  bool scaledByDesignSize() const override { return false; }
};

}  // namespace uilib
