/*
 * Plays the menu one decision at a time: update counts frames down, then act looks at what is in
 * front and picks the handler for it. A page on top goes before the board and the menu. The
 * handler's answer sets the next wait, a full kActFrames after an action and a single frame after
 * none, so the bot reacts soon once something can be done.
 */
#include "game/shell/MenuAutoPlayer.h"

#include "game/menus/EntryLayer.h"
#include "game/progress/GateMgr.h"
#include "game/progress/ShopPage.h"
#include "game/progress/ThewBuyWidget.h"
#include "game/screens/GameFinishPage.h"
#include "game/shell/ShopAutoPlayer.h"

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
  BasPageWidget* page = menu->getTopPage();
  // Tested before other pages, because actOnPage would simply close the finish page and the run
  // would not be counted.
  if (auto* finish = dynamic_cast<GameFinishPage*>(page)) return actOnFinishPage(finish);
  if (page) return actOnPage(page);
  if (menu->isBoardShown()) {
    shopVisited = false;  // the next time on the menu comes after a run
    return false;
  }
  return actOnMenu();
}

bool MenuAutoPlayer::actOnPage(BasPageWidget* page) {
  if (page->isClosing()) return false;
  if (auto* shop = dynamic_cast<ShopPage*>(page)) return ShopAutoPlayer::act(shop);
  auto* thewBuy = dynamic_cast<ThewBuyWidget*>(page);
  // An offer is taken only while the page reports no change and stamina is below its maximum; in
  // every other case the page is closed, which keeps the bot from buying on.
  if (thewBuy && !thewBuy->isChanged() && !GateMgr::getInstance()->isMaxThew()) {
    thewBuy->takeOffer(1);
  } else {
    page->closePage();
  }
  return true;
}

bool MenuAutoPlayer::actOnFinishPage(GameFinishPage* page) {
  if (page->isClosing()) return false;
  ++finishedRuns;
  // Run 1 restarts, run 2 goes to the menu, run 3 restarts, and so on.
  if (finishedRuns % 2 == 0) {
    page->onMainMenuClicked(page, nullptr);
  } else {
    page->onRestartClicked(page, nullptr);
  }
  return true;
}

bool MenuAutoPlayer::actOnMenu() {
  if (int locked = affordableLockedRole()) {
    // Moves one role per decision until the locked one is shown, since unlocking acts on the shown
    // role.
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
  if (!shopVisited) {
    // Set before the shop opens, so the next decision on the menu goes on to start instead of
    // opening it again.
    shopVisited = true;
    menu->openShop();
    return true;
  }
  menu->startPressed();
  return true;
}

int MenuAutoPlayer::affordableLockedRole() {
  GateMgr* gate = GateMgr::getInstance();
  // The lowest number wins, even if a later role costs less.
  for (int role = 2; role <= 4; ++role) {
    RoleDef* def = gate->getRoleDef(role);
    if (def && !def->unlocked && gate->hasGold(GateMgr::getRoleUpdateCost(role, 1))) return role;
  }
  return 0;
}

bool MenuAutoPlayer::canUpgrade(int role) {
  GateMgr* gate = GateMgr::getInstance();
  RoleDef* def = gate->getRoleDef(role);
  // The price is that of the next level: a role at level 3 needs the gold for level 4.
  return def && def->unlocked && def->level < GateMgr::kMaxRoleLevel &&
         gate->hasGold(GateMgr::getRoleUpdateCost(role, def->level + 1));
}
