#pragma once
// An engine node shown within a size limit: the widget prefers the limit, the
// node is centred in whatever size layout gives the widget (it is attached on
// the first layout) and is shrunk, never enlarged, to fit that size.
#include "engine/core/Ref.h"
#include "game/ui/BasWidget.h"

namespace uilib {

class BasNodeLimitWidget : public BasWidget {
 public:
  // A limit of 0 x 0 is the node's own size.
  BasNodeLimitWidget(stage::Node* wrapped, const stage::Size& limit);
  const char* className() const override { return "BasNodeLimitWidget"; }
  void layoutCompleted() override;
  stage::Node* getNode() const { return node.get(); }
  bool isAttached() const { return attached; }

 protected:
  stage::Size size;
  stage::Ref<stage::Node> node;
  bool attached = false;
};

}  // namespace uilib
