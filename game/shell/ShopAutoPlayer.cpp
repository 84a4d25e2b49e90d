/*
 * Picks one click per call from the state the shop page shows at that moment and keeps no state of
 * its own, so repeated calls lead from page to prop to purchase to closing.
 */
#include "game/shell/ShopAutoPlayer.h"

#include "game/progress/GateMgr.h"
#include "game/progress/PropsMgr.h"
#include "game/progress/ShopPage.h"

int ShopAutoPlayer::cheapestAffordableProp(int gold) {
  int best = 0;
  int bestCost = 0;
  const std::vector<int>& types = PropsMgr::getInstance()->getPropsIndex();
  for (size_t i = 0; i < types.size(); ++i) {
    int cost = PropsMgr::getInstance()->getGoldCost(types[i]);
    // While best is 0 the first affordable prop is taken whatever it costs.
    if (cost > gold || (best && cost >= bestCost)) continue;
    best = static_cast<int>(i) + 1;
    bestCost = cost;
  }
  return best;
}

bool ShopAutoPlayer::act(ShopPage* shop) {
  if (!shop || shop->isClosing()) return false;
  int prop = cheapestAffordableProp(GateMgr::getInstance()->getCurrGold());
  // Unsaved changes are tested first, so one purchase leads to closing.
  if (shop->hasUnsavedChanges() || prop == 0) {
    shop->closePage();
  } else if (!shop->isItemPageShown()) {
    shop->onItemClicked(nullptr, nullptr);
  } else if (shop->getShownProp() != prop) {
    shop->onPropItemClicked(nullptr, &prop);
  } else {
    shop->onBuyClicked(nullptr, &prop);
  }
  return true;
}
