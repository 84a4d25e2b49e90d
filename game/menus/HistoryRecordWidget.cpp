/*
 * Turns GateMgr's history records into rows in their stored order, then lays a layer over them to
 * host the title introduction. The titleIntro pointer and the list's enabled state change
 * together: a badge click sets the pointer and disables the list, and the introduction's out
 * call-back undoes both.
 */
#include "game/menus/HistoryRecordWidget.h"

#include <string>

#include "game/menus/TitleIntroWidget.h"
#include "game/progress/GateMgr.h"
#include "game/services/SoundMgr.h"
#include "game/ui/VerScrollWidget.h"

using uilib::AnchorType;

HistoryRecordWidget::HistoryRecordWidget(uilib::BasWidget* pageHost)
    : BasRecordWidget(pageHost, "quenz/rank/historytip.png", 120) {
  const std::vector<HistoryRecord>& records = GateMgr::getInstance()->getHistoryRecord();
  for (size_t p = 0; p < records.size(); ++p) {
    const HistoryRecord& record = records[p];
    addHistoryRow(static_cast<int>(p), record.month, record.day, record.score, record.titleIndex);
  }
  // Added at z-order 10 and filling the page, so an introduction opened in it is drawn above the
  // rows.
  popupLayer = new uilib::BasWidget();
  addChild(popupLayer, 10);
  popupLayer->setName("popupLayer");
  popupLayer->setFill("parent");
}

void HistoryRecordWidget::addHistoryRow(int position, int month, int day, int score, int titleIndex) {
  uilib::BasWidget* row = addRow("quenz/rank/rankbg.png");
  addRank(row, position, 30);
  uilib::BasWidget* points = addRowLabel(row, std::to_string(score), stage::Color(255, 0, 0), 1.2f);
  points->setName("score");
  points->setLeft("parent", AnchorType::Left);
  points->leftMargin = 170;
  // The numbers are not padded: month 3 and day 7 give "3/7".
  uilib::BasWidget* date =
      addRowLabel(row, std::to_string(month) + "/" + std::to_string(day), stage::Color(0, 0, 0), 0.8f);
  date->setName("date");
  date->setRight("parent", AnchorType::Right);
  date->rightMargin = 10;
  // Index 0 stands for a run without a title, so the row ends here with no badge to click.
  if (titleIndex == 0) return;
  uilib::BasWidget* badge = addPicture(row, "quenz/title/title" + std::to_string(titleIndex) + ".png", 0.8f);
  badge->setName("title");
  badge->setVertical("parent", 0.5f);
  badge->setLeft("parent", AnchorType::Left);
  badge->leftMargin = 380;
  badge->setCanTouch(true);
  badge->setClickCB(this, &HistoryRecordWidget::onTitleClicked);
}

void HistoryRecordWidget::onTitleClicked(stage::Node*, void*) {
  SoundMgr::getInstance()->playEffect(6);
  // While an introduction is open or this page is leaving, a click only makes its sound; a second
  // introduction would overwrite the pointer to the first.
  if (titleIntro || isClosing()) return;
  titleIntro = new TitleIntroWidget(popupLayer);
  titleIntro->setOutCB(this, &HistoryRecordWidget::onTitleIntroOut);
  popupLayer->layout(true);
  list->setEnabled(false);
}

void HistoryRecordWidget::onTitleIntroOut(stage::Node*, void*) {
  list->setEnabled(true);
  // Must be cleared, or the guard in onTitleClicked() would refuse every later badge click.
  titleIntro = nullptr;
}
