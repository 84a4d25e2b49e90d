#pragma once
// An automatic layout: an invisible frame that fills its widget and places its
// items (widgets and sub-layouts, in the order they were added) by writing
// anchors and size limits on them in execLayout(); the layout engine does the
// rest. With uniformSize every item prefers the largest preferred size among them.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/LineAxis.h"
#include "game/ui/NullFrame.h"

namespace uilib {

class BasWidget;

class BasLayout : public NullFrame {
 public:
  // An item (by index) that hangs on an edge of the layout instead of being centred.
  struct ChildAlign {
    int index;
    AnchorType edge;
  };

  BasLayout() = default;
  const char* className() const override { return "BasLayout"; }

  // The widget that holds the layout; a second owner is refused with one log line
  // (null lets the current owner go).
  void setOwner(BasWidget* widget);
  BasWidget* getOwner() const { return owner; }
  void addWidget(BasWidget* widget);
  void addLayout(BasLayout* layout);
  const std::vector<TouchNode*>& getItems() const { return items; }
  // Writes the items' anchors and size limits.
  virtual void execLayout() = 0;
  // Hangs item index on edge; the base ignores it.
  virtual void setChildAlign(int index, AnchorType edge);
  void childLayoutStarted() override;
  void delChild(TouchNode* child, bool cleanup) override;
  void delAllChild() override;

  void setSpacing(float s) { spacing = s; }
  float getSpacing() const { return spacing; }
  void setDistribute(bool b) { distribute = b; }
  bool isDistribute() const { return distribute; }
  void setUniformSize(bool b) { uniformSize = b; }
  bool isUniformSize() const { return uniformSize; }

  // Played on all items after every layout (horizontal and vertical layouts).
  stage::Ref<BasNodeAction> moveInAction;

 protected:
  // Writes the anchors of a row or column of the items (see HorizontalLayout).
  void execLine(const LineAxis& axis);
  // Keeps (index, edge) when index names an item and edge is a cross edge of axis.
  void addChildAlign(const LineAxis& axis, int index, AnchorType edge);
  // Plays moveInAction, if set, on all items.
  void playMoveIn();
  void addItem(TouchNode* item);
  // The reference name of item k's predecessor, or "parent" for the first.
  std::string previousName(size_t k) const;
  // The item as a sub-layout, or null for a widget.
  static BasLayout* asLayout(TouchNode* item);
  bool isAlignable(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }


  BasWidget* owner = nullptr;
  std::vector<TouchNode*> items;
  float spacing = 10.0f;
  bool distribute = false;
  bool uniformSize = false;
  std::vector<ChildAlign> childAligns;

 private:
  void placePacked(const LineAxis& axis, TouchNode* item, size_t k);
  void placeDistributed(const LineAxis& axis, TouchNode* item, size_t k, size_t n);
  // A sub-layout spans the line across and lays out its own items.
  void spanAcross(const LineAxis& axis, BasLayout* sub, bool preferChildMax);
  void hangOnCrossEdge(const LineAxis& axis, TouchNode* item, AnchorType edge);
};

}  // namespace uilib
