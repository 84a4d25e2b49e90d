#pragma once
// The role ranking: the four roles by their accumulated score, best first, each
// with its rank, score, name and figure; only the best role's figure runs.
#include "game/menus/BasRecordWidget.h"

class ScoreRecordWidget : public BasRecordWidget {
 public:
  explicit ScoreRecordWidget(uilib::BasWidget* host);
  const char* className() const override { return "ScoreRecordWidget"; }

 private:
  void addRoleRow(int position, int roleIndex, int saveNum);
};
