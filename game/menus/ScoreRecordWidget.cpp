/*
 * Makes one row per entry of GateMgr's role record, keeping the order it is given. The role index
 * is turned into a name such as "role2", from which both the name picture and the running figure
 * are looked up.
 */
#include "game/menus/ScoreRecordWidget.h"

#include <string>

#include "game/actors/BasAnimSprite.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/ui/BasNodeDelegateWidget.h"

using uilib::AnchorType;

ScoreRecordWidget::ScoreRecordWidget(uilib::BasWidget* pageHost)
    : BasRecordWidget(pageHost, "quenz/rank/roletip.png", 120) {
  const std::vector<ScoreRecord>& records = GateMgr::getInstance()->getRoleRecord();
  for (size_t p = 0; p < records.size(); ++p) addRoleRow(static_cast<int>(p), records[p].roleIndex, records[p].saveNum);
}

void ScoreRecordWidget::addRoleRow(int position, int roleIndex, int saveNum) {
  uilib::BasWidget* row = addRow("quenz/rank/scorebg.png");
  addRank(row, position, 40);
  uilib::BasWidget* points = addRowLabel(row, std::to_string(saveNum), stage::Color(255, 0, 0), 1.2f);
  points->setName("score");
  points->setHorizontal("parent", 0.4f);
  const std::string role = "role" + std::to_string(roleIndex);
  uilib::BasWidget* name = addPicture(row, "quenz/menu/" + role + "_name.png");
  name->setName("name");
  name->setVertical("parent", 0.5f);
  name->setLeft("parent", AnchorType::Left);
  name->leftMargin = 385;
  // Looked up last, so a role without an animation still has its rank, score and name and lacks
  // just the figure.
  BasAnimSprite* runner = UiResMgr::getInstance()->getAnimSpriteByName(role + "_run");
  if (!runner) return;
  // The wrapper lets the sprite be placed with the same edge and margin rules as the row's other
  // widgets.
  auto* figure = new uilib::BasNodeDelegateWidget(runner, 0.6f);
  row->addChild(figure, 2);
  figure->setName("figure");
  figure->setBottom("parent", AnchorType::Bottom);
  figure->setRight("parent", AnchorType::Right);
  figure->rightMargin = roleIndex <= 2 ? 2 : 10;
  // Position 0 is the first record, so the order of the records decides which figure is set
  // running.
  if (position == 0) runner->playInLoop(-1);
}
