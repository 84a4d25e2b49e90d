#pragma once
// A row or column of fixed-size items, used inside scroll areas: exec() hangs
// the items one after another with spacer null frames of `spacing` between them
// and makes the container exactly as large as the items and spacers. The items
// report their touches to the container, which passes them on to its move
// listener (the scroll area that drags the list).
#include <vector>

#include "engine/core/WeakRef.h"
#include "game/ui/BasFixedSizeWidget.h"
#include "game/ui/LineAxis.h"

namespace uilib {

class FSizeWidgetContainer : public BasWidget {
 public:
  const char* className() const override { return "FSizeWidgetContainer"; }

  // Appends item; its touches are also reported to the container.
  void addFSizeWidget(BasFixedSizeWidget* item);
  // Removes and lets go item, and every spacer with it.
  void delFSizeWidget(BasFixedSizeWidget* item);
  // The i-th item, or null out of range.
  BasFixedSizeWidget* getFSizeWidget(int i) const;
  size_t getFSizeWidgetCount() const { return fixedItems.size(); }
  void delChild(TouchNode* child, bool cleanup) override;
  void delAllChild() override;
  void setContainerFixedSize(const stage::Size& size);
  void getContainerFixedSize(stage::Size& size) const { size = stage::Size(totalWidth, totalHeight); }
  float getSpacing() const { return spacing; }
  void setSpacing(float s) { spacing = s; }
  void setMoveListener(TouchNode* listener) { moveListener.reset(listener); }
  // Passed on to the move listener; without one a release is not consumed.
  void listenerPressEvent(stage::Touch* touch) override;
  void listenerMoveEvent(stage::Touch* touch) override;
  bool listenerReleaseEvent(stage::Touch* touch) override;
  void listenerCancelEvent(stage::Touch* touch) override;
  // Hangs the items and sizes the container.
  virtual void exec() = 0;

 protected:
  // The rows' and columns' exec(): the first item on the lead edge with a margin
  // of spacing (2 when spacing is 0), each later one on the node before it, a
  // spacer after every item but the last when spacing > 0; the container's fixed
  // design size becomes the total (at least 1 x 1).
  void stack(const LineAxis& axis);

  std::vector<BasFixedSizeWidget*> fixedItems;
  float spacing = 5.0f;
  float totalWidth = 0;
  float totalHeight = 0;
  stage::WeakRef<TouchNode> moveListener;

 private:
  void removeSpacers();
  void alignAcross(const LineAxis& axis, BasFixedSizeWidget* item);
  // A spacer after the node named previous; answers its name.
  std::string addSpacer(const LineAxis& axis, const std::string& previous, float across);
};

}  // namespace uilib
