#pragma once
// Items in rows x cols cells, filled row by row from the top left: item i is
// centred in its cell, at most one cell large, with all margins = spacing. More
// items than cells (or no cells) make execLayout() do nothing.
#include "game/ui/BasLayout.h"

namespace uilib {

class GridLayout : public BasLayout {
 public:
  GridLayout(int rowCount, int colCount) : rows(rowCount), cols(colCount) {}
  const char* className() const override { return "GridLayout"; }
  void execLayout() override;
  int getRows() const { return rows; }
  int getCols() const { return cols; }

 private:
  int rows;
  int cols;
};

}  // namespace uilib
