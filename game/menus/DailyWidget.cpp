/*
 * Shows the seven reward days and gives out the reward of the current one. The constructor lays
 * out the tiles and the draw button; the button and closePage both end in onDrawClicked, which
 * credits GateMgr, sets drawn and starts the closing. pageClosed then saves, and drawn is what
 * links these steps: it blocks a second reward and tells closePage and pageClosed that the reward
 * was given.
 */
#include "game/menus/DailyWidget.h"

#include <algorithm>
#include <string>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/progress/GateMgr.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeDelegateWidget.h"

using uilib::AnchorType;

namespace {

// A prop number must not be 0, because onDrawClicked reads a propType of 0 as a gold reward.
constexpr int kIronSkin = 256;
constexpr int kBigWheel = 16;

struct Reward {
  int gold;
  int propType;
};
// Days 1 to 7: gold, or two of a prop.
const Reward kRewards[] = {{1500, 0}, {2000, 0}, {2500, 0}, {0, kIronSkin}, {3500, 0}, {4000, 0}, {0, kBigWheel}};

}  // namespace

DailyWidget::DailyWidget(uilib::BasWidget* pageHost) : BasPageWidget(pageHost) {
  buildBackdrop();
  buildSeatedRole("quenz/daily/dailytip.png");
  buildPanel();
  // Two rows of four places: the seven days, and the draw button in the last.
  for (int day = 1; day <= 7; ++day) addDayTile(day, 0.15f + 0.233f * ((day - 1) % 4), day <= 4 ? 0.40f : 0.70f);
  drawButton = new uilib::BasButton();
  drawButton->setButtonInfo("", "fonts/uifontbig.fnt", "draw", {0, 0}, stage::Color::white());
  panel->addChild(drawButton, 3);
  drawButton->setName("draw");
  // The eighth place of the grid, x = 0.15 + 0.699 = 0.849, right below day 4 and after day 7.
  drawButton->setHorizontal("parent", 0.15f + 0.233f * 3);
  drawButton->setVertical("parent", 0.70f);
  drawButton->setClickCB(this, &DailyWidget::onDrawClicked);
  setStandardActions();
}

void DailyWidget::addDayTile(int day, float x, float y) {
  uilib::BasWidget* tile = addPicture(panel, "quenz/daily/day" + std::to_string(day) + ".png");
  tile->setName("day" + std::to_string(day));
  tile->setHorizontal("parent", x);
  tile->setVertical("parent", y);
  uilib::BasWidget* mark = addPicture(tile, "quenz/daily/draw" + std::to_string(day) + ".png");
  mark->setName("mark");
  mark->setHorizontal("parent", 0.5f);
  mark->setBottom("parent", AnchorType::Bottom);
  mark->bottomMargin = 10;
  auto* wrapped = dynamic_cast<uilib::BasNodeDelegateWidget*>(mark);
  // The colour and the pulse need the wrapped node; a mark of another widget type keeps its plain
  // look.
  if (!wrapped) return;
  bool today = day == GateMgr::getInstance()->getCurrDay();
  wrapped->getNode()->setColor(today ? stage::Color(255, 0, 0) : stage::Color(0, 0, 0));
  if (today) {
    wrapped->getNode()->runAction(stage::RepeatForever::create(
        stage::Sequence::create(stage::ScaleTo::create(0.2f, 1.1f), stage::ScaleTo::create(0.15f, 1.0f))));
  }
}

uilib::TouchNode* DailyWidget::getDayTile(int day) const { return panel->getChildByName("day" + std::to_string(day)); }

uilib::BasWidget* DailyWidget::getDayMark(int day) const {
  uilib::TouchNode* tile = getDayTile(day);
  return tile ? static_cast<uilib::BasWidget*>(tile->getChildByName("mark")) : nullptr;
}

void DailyWidget::closePage() {
  if (drawn) {
    BasPageWidget::closePage();
  } else {
    onDrawClicked(nullptr, nullptr);
  }
}

void DailyWidget::onDrawClicked(stage::Node*, void*) {
  // A second click while the page is leaving must not pay again.
  if (drawn || isClosing()) return;
  SoundMgr::getInstance()->playEffect(6);
  GateMgr* gate = GateMgr::getInstance();
  // Keeps the table index inside 0 to 6: day 0 counts as 1, and day 9 as 7.
  int day = std::clamp(gate->getCurrDay(), 1, 7);
  const Reward& reward = kRewards[day - 1];
  if (reward.propType) {
    gate->addItemNum(reward.propType, 2);
  } else {
    gate->buyGold(reward.gold, true);
  }
  gate->setTodayAsLastLogin();
  // Set before closing, since pageClosed saves only when it is true.
  drawn = true;
  BasPageWidget::closePage();
}

void DailyWidget::pageClosed() {
  if (drawn) GateMgr::getInstance()->saveUserInfo();
}
