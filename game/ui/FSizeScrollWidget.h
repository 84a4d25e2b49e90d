#pragma once
// A scroll area whose content is a column (or row) of fixed-size items: the
// items keep their own clicks, report their touches through the container to
// this widget, and a gesture that moved is a drag that scrolls instead of
// clicking. The list is rebuilt after every layout and whenever items are
// removed; VerScrollWidget and HorScrollWidget pick the direction.
#include "engine/core/Ref.h"
#include "game/ui/BasScrollArea.h"
#include "game/ui/FSizeWidgetContainer.h"

namespace uilib {

class FSizeScrollWidget : public BasScrollArea {
 public:
  // Appends item; the list shows it from the next refresh on.
  void addFixedSizeWidget(BasFixedSizeWidget* item);
  // Removes item and refreshes at once.
  void delFixedSizeWidget(BasFixedSizeWidget* item);
  // Removes every item and refreshes; nothing happens without items.
  void delAllFixedSizeWidget();
  // The item at index, or null.
  BasFixedSizeWidget* getFixedSizeWidget(int index) const;
  FSizeWidgetContainer* getItems() const { return items.get(); }
  // Hangs the items, lays them out and shows them, once the area has a size.
  void refresh();

  void setTouchPriorityFinished() override;
  void listenerPressEvent(stage::Touch* touch) override;
  void listenerMoveEvent(stage::Touch* touch) override;
  bool listenerReleaseEvent(stage::Touch* touch) override;
  void listenerCancelEvent(stage::Touch* touch) override;
  // Empties the list (the area itself keeps its parts).
  void delAllChild() override;

 protected:
  FSizeScrollWidget(const std::string& themeName, const std::string& bgTheme, const stage::Size& s,
                    FSizeWidgetContainer* list, bool isVertical);

 private:
  stage::Ref<FSizeWidgetContainer> items;
  bool listVertical;
};

}  // namespace uilib
