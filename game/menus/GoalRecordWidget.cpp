/*
 * Walks a fixed table of goals and gives each a row, adding a draw button where the goal's counter
 * has reached its value while the page is being built. The position in the table ties everything
 * together: entry n - 1 supplies row n, its picture, the button's tag and the payout. A click
 * comes back through onDrawClicked(), which uses the tag to find the entry again, pays through
 * GateMgr and clears the counter in MapNpcMgr.
 */
#include "game/menus/GoalRecordWidget.h"

#include <functional>
#include <string>

#include "game/actors/MapNpcMgr.h"
#include "game/progress/GateMgr.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"

using uilib::AnchorType;

namespace {

// One goal: the counter it is measured on and the value that reaches it.
struct Goal {
  // Member pointers let one table drive both the test and the reset. The counter and clear of an
  // entry have to concern the same statistic, or drawing would leave the goal still reached.
  int GameGoal::*counter;
  int reach;
  void (MapNpcMgr::*clear)();
};
// The order matters: the ninth entry (rushTime, 30) shows goal9.png and pays 800 + 200 * 9 = 2600,
// so moving an entry changes its picture and its reward.
const Goal kGoals[] = {
    {&GameGoal::runDistance, 1000, &MapNpcMgr::clearRunDistance},
    {&GameGoal::reviveNum, 1, &MapNpcMgr::clearReviveNum},
    {&GameGoal::killGreenNum, 100, &MapNpcMgr::clearKillGreenNum},
    {&GameGoal::killRedNum, 50, &MapNpcMgr::clearKillRedNum},
    {&GameGoal::runDistance, 5000, &MapNpcMgr::clearRunDistance},
    {&GameGoal::killGreenNum, 200, &MapNpcMgr::clearKillGreenNum},
    {&GameGoal::killRedNum, 100, &MapNpcMgr::clearKillRedNum},
    {&GameGoal::reviveNum, 2, &MapNpcMgr::clearReviveNum},
    {&GameGoal::rushTime, 30, &MapNpcMgr::clearRushTime},
    {&GameGoal::energyTime, 30, &MapNpcMgr::clearEnergyTime},
    {&GameGoal::runDistance, 10000, &MapNpcMgr::clearRunDistance},
    {&GameGoal::runDistance, 20000, &MapNpcMgr::clearRunDistance},
};
// Has to match the number of entries in kGoals: a larger value would read past the array, a
// smaller one would drop the last goals.
constexpr int kGoalCount = 12;

}  // namespace

GoalRecordWidget::GoalRecordWidget(uilib::BasWidget* pageHost)
    : BasRecordWidget(pageHost, "quenz/goal/goaltip.png", 125) {
  const GameGoal& done = MapNpcMgr::getInstance()->getGameGoal();
  for (int n = 1; n <= kGoalCount; ++n) {
    uilib::BasWidget* row = addRow("quenz/goal/goalbg.png");
    uilib::BasWidget* image = addPicture(row, "quenz/goal/goal" + std::to_string(n) + ".png");
    image->setVertical("parent", 0.5f);
    image->setLeft("parent", AnchorType::Left);
    image->leftMargin = 20;
    const Goal& goal = kGoals[n - 1];
    // Meeting the value exactly is enough: a runDistance of 1000 earns goal 1 its button, 999
    // leaves the row with its picture alone.
    if (done.*goal.counter < goal.reach) continue;
    auto* button = new uilib::BasButton();
    button->setButtonInfo("", "fonts/uifontbig.fnt", "goaldraw", {0, 0}, stage::Color::white());
    row->addChild(button, 2);
    button->setName("draw");
    button->tagValue = n;
    button->setRight("parent", AnchorType::Right);
    button->rightMargin = 15;
    button->setVertical("parent", 0.5f);
    button->setClickCB(this, &GoalRecordWidget::onDrawClicked);
  }
}

uilib::BasButton* GoalRecordWidget::getDrawButton(int goal) const {
  // Goals count from 1 and rows from 0. The cast holds because the name "draw" is given to nothing
  // but a BasButton here.
  uilib::BasWidget* row = getRow(goal - 1);
  return row ? static_cast<uilib::BasButton*>(row->getChildByName("draw")) : nullptr;
}

void GoalRecordWidget::onDrawClicked(stage::Node* sender, void*) {
  auto* button = dynamic_cast<uilib::BasButton*>(sender);
  // A hidden button has already paid, so it is refused; the range check keeps the index n - 1
  // inside kGoals.
  if (!button || !button->isVisible() || button->tagValue < 1 || button->tagValue > kGoalCount) return;
  SoundMgr::getInstance()->playEffect(6);
  int n = button->tagValue;
  GateMgr::getInstance()->buyGold(800 + 200 * n, true);
  GateMgr::getInstance()->saveUserInfo();
  button->setVisible(false);
  std::invoke(kGoals[n - 1].clear, *MapNpcMgr::getInstance());
}
