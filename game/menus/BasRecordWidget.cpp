/*
 * Builds the common frame of a record page and the helpers that fill its rows. The constructor
 * makes the panel and hangs the scrolling list in it; a page then calls addRow for a row and
 * passes the returned widget to addRank and addRowLabel. Rows keep the order in which they were
 * added, and getRow reads them back by that order.
 */
#include "game/menus/BasRecordWidget.h"

#include "engine/content/Sprites.h"
#include "game/ui/FSizeNodeDelegate.h"
#include "game/ui/VFSizeWidgetContainer.h"
#include "game/ui/VerScrollWidget.h"

using uilib::AnchorType;

BasRecordWidget::BasRecordWidget(uilib::BasWidget* pageHost, const std::string& tipImage, float listTop)
    : BasPageWidget(pageHost) {
  buildFrame(tipImage);
  list = new uilib::VerScrollWidget("aa", "", {0, 0});
  panel->addChild(list, 1);
  list->setName("list");
  list->setTop("parent", AnchorType::Top);
  list->setBottom("parent", AnchorType::Bottom);
  list->setLeft("parent", AnchorType::Left);
  list->setRight("parent", AnchorType::Right);
  // All four edges are tied to the panel, so the margins decide the size: a panel 600 high with
  // listTop 100 leaves 600 - 100 - 70 = 430 for the list.
  list->topMargin = listTop;
  list->bottomMargin = 70;
  // Inside the panel's rim, where the 630-point rows fit.
  list->leftMargin = list->rightMargin = 36;
  list->setVerticalScrollPolicy(uilib::ScrollAreaShowPolicy::Never);
  list->setHorizontalScrollPolicy(uilib::ScrollAreaShowPolicy::Never);
  list->getItems()->setSpacing(15);
  setStandardActions();
}

uilib::BasWidget* BasRecordWidget::addRow(const std::string& background) {
  stage::Sprite* picture = stage::Sprites::create(background);
  // A picture that cannot be loaded becomes an empty sprite, so the row still exists and later
  // rows keep their positions.
  auto* row = new uilib::FSizeNodeDelegate(picture ? picture : stage::Sprite::create(nullptr), {0, 0});
  list->addFixedSizeWidget(row);
  return row;
}

uilib::BasWidget* BasRecordWidget::getRow(int p) const { return list->getFixedSizeWidget(p); }

void BasRecordWidget::addRank(uilib::BasWidget* row, int position, float numberMargin) {
  // Positions count from 0 and ranks from 1: position 2 loads level3.png, position 3 writes "4".
  if (position < 3) {
    uilib::BasWidget* medal = addPicture(row, "quenz/rank/level" + std::to_string(position + 1) + ".png");
    medal->setName("rank");
    medal->setLeft("parent", AnchorType::Left);
    medal->leftMargin = 10;
    medal->setBottom("parent", AnchorType::Bottom);
    return;
  }
  uilib::BasWidget* number = addRowLabel(row, std::to_string(position + 1), stage::Color(0, 0, 0), 1.5f);
  number->setName("rank");
  number->setLeft("parent", AnchorType::Left);
  number->leftMargin = numberMargin;
}

uilib::BasWidget* BasRecordWidget::addRowLabel(uilib::BasWidget* row, const std::string& text, stage::Color color,
                                               float k) {
  uilib::BasWidget* label = addLabel(row, text, "fonts/uifontsmall.fnt", color, k);
  label->setVertical("parent", 0.5f);
  return label;
}
