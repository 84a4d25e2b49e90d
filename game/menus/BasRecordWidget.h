#pragma once
// What the three record pages share: the page frame with a close button, and a
// scrolling column in the panel whose items are fixed-size rows, each a row
// picture holding its parts.
#include <string>

#include "game/menus/BasPageWidget.h"

namespace uilib {
class FSizeNodeDelegate;
class VerScrollWidget;
}

class BasRecordWidget : public BasPageWidget {
 public:
  uilib::VerScrollWidget* getList() const { return list; }
  // The row at position p (from 0), or null.
  uilib::BasWidget* getRow(int p) const;

 protected:
  // The frame with tipImage; the list's top edge listTop below the panel's top.
  BasRecordWidget(uilib::BasWidget* host, const std::string& tipImage, float listTop);
  // A new row of the row picture, appended to the list.
  uilib::BasWidget* addRow(const std::string& background);
  // Positions 0 to 2 show a medal at the row's left, later ones their number.
  void addRank(uilib::BasWidget* row, int position, float numberMargin);
  // A bitmap-font label on row at vertical placement 0.5.
  uilib::BasWidget* addRowLabel(uilib::BasWidget* row, const std::string& text, stage::Color color, float k);

  uilib::VerScrollWidget* list = nullptr;
};
