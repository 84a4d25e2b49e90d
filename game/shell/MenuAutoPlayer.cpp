#include "game/shell/MenuAutoPlayer.h"

#include "game/menus/EntryLayer.h"
#include "game/menus/PopupPage.h"
#include "game/progress/GateMgr.h"
#include "game/progress/ThewBuyWidget.h"
#include "game/screens/GameFinishPage.h"
#include "game/ui/TouchNode.h"

MenuAutoPlayer* MenuAutoPlayer::create(EntryLayer* menu) {
  auto* bot = new MenuAutoPlayer(menu);
  bot->releaseLater();
  return bot;
}

void MenuAutoPlayer::onEnter() {
  stage::Node::onEnter();
  scheduleUpdate();
}

void MenuAutoPlayer::update(float) {
  if (--waitFrames > 0) return;
  waitFrames = act() ? kActFrames : 1;
}

bool MenuAutoPlayer::act() {
  if (menu->getTopPage()) return actOnPage();
  if (GameFinishPage* page = menu->getFinishPage()) return actOnFinishPage(page);
  if (menu->isBoardShown()) return false;
  return actOnMenu();
}

bool MenuAutoPlayer::actOnPage() {
  uilib::TouchNode* page = menu->getTopPage();
  auto* thewBuy = dynamic_cast<ThewBuyWidget*>(page);
  if (thewBuy && !thewBuy->isChanged() && !GateMgr::getInstance()->isMaxThew()) {
    thewBuy->takeOffer(1);
    return true;
  }
  if (auto* popup = dynamic_cast<PopupPage*>(page)) popup->closePage();
  return true;
}

bool MenuAutoPlayer::actOnFinishPage(GameFinishPage* page) {
  ++finishedRuns;
  if (finishedRuns % 2 == 0) {
    page->onMainMenuClicked(page, nullptr);
  } else {
    page->onRestartClicked(page, nullptr);
  }
  return true;
}

bool MenuAutoPlayer::actOnMenu() {
  if (int locked = affordableLockedRole()) {
    if (menu->getShownRole() != locked) {
      menu->showNextRole();
    } else {
      menu->unlockShownRole();
    }
    return true;
  }
  int current = GateMgr::getInstance()->getCurrRoleIndex();
  if (menu->getShownRole() == current && canUpgrade(current)) {
    menu->upgradeShownRole();
    return true;
  }
  menu->startPressed();
  return true;
}

int MenuAutoPlayer::affordableLockedRole() {
  GateMgr* gate = GateMgr::getInstance();
  for (int role = 2; role <= 4; ++role) {
    RoleDef* def = gate->getRoleDef(role);
    if (def && !def->unlocked && gate->hasGold(GateMgr::getRoleUpdateCost(role, 1))) return role;
  }
  return 0;
}

bool MenuAutoPlayer::canUpgrade(int role) {
  GateMgr* gate = GateMgr::getInstance();
  RoleDef* def = gate->getRoleDef(role);
  return def && def->unlocked && def->level < GateMgr::kMaxRoleLevel &&
         gate->hasGold(GateMgr::getRoleUpdateCost(role, def->level + 1));
}
