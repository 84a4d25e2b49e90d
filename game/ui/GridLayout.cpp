/*
 * Turns each item's index into a cell and gives its centre and largest size as fractions of the
 * parent, then lays out nested layouts in the same pass.
 */
#include "game/ui/GridLayout.h"

namespace uilib {

void GridLayout::execLayout() {
  if (rows <= 0 || cols <= 0 || items.size() > static_cast<size_t>(rows) * static_cast<size_t>(cols)) return;
  for (size_t i = 0; i < items.size(); ++i) {
    TouchNode* item = items[i];
    float col = static_cast<float>(i % cols), row = static_cast<float>(i / cols);
    // With 4 columns, item 5 falls in column 1 of row 1, and its centre is at 3/8 of the width.
    item->setHorizontal("parent", (2 * col + 1) / (2.0f * cols));
    item->setVertical("parent", (2 * row + 1) / (2.0f * rows));
    item->setMaxWidthRefSize("parent", 1.0f / cols);
    item->setMaxHeightRefSize("parent", 1.0f / rows);
    item->setMargins(spacing);
    if (BasLayout* sub = asLayout(item)) sub->execLayout();
  }
}

}  // namespace uilib
