#pragma once
// An engine node as a fixed-size item of the fixed-size rows and columns: as
// BasNodeDelegateWidget, and its fixed design size and its size limits are the
// wrapped size.
#include "game/ui/BasFixedSizeWidget.h"

namespace uilib {

class FSizeNodeDelegate : public BasFixedSizeWidget {
 public:
  // s of 0 x 0: the node's own size, its scale kept; else the node is scaled to s.
  FSizeNodeDelegate(stage::Node* wrapped, const stage::Size& s);
  // The wrapped node leaves the tree with clean-up.
  ~FSizeNodeDelegate() override;
  const char* className() const override { return "FSizeNodeDelegate"; }
  void getFixedSize(stage::Size& size) override { size = fixedSize; }
  stage::Node* getNode() const { return node; }

 protected:
  stage::Node* node = nullptr;
  stage::Size fixedSize;
};

}  // namespace uilib
