#pragma once
// The history page: the top-ten runs, best first, each with its rank, score,
// date and title badge; a badge opens the title introduction above the page
// (one at a time), and the list stays still until it has left.
#include "game/menus/BasRecordWidget.h"

class TitleIntroWidget;

class HistoryRecordWidget : public BasRecordWidget {
 public:
  explicit HistoryRecordWidget(uilib::BasWidget* host);
  const char* className() const override { return "HistoryRecordWidget"; }

  // The open title introduction, or null.
  TitleIntroWidget* getTitleIntro() const { return titleIntro; }
  void onTitleClicked(stage::Node* sender, void* data);

 private:
  void addHistoryRow(int position, int month, int day, int score, int titleIndex);
  void onTitleIntroOut(stage::Node* sender, void* data);

  uilib::BasWidget* popupLayer = nullptr;
  TitleIntroWidget* titleIntro = nullptr;
};
