#pragma once
// What the menu's bot does in the shop, one step a call, as a player would: on
// the buy page it turns to the props, picks the cheapest prop the gold pays
// for, buys one, and closes the shop (closing saves the purchase). With too
// little gold for any prop it closes the shop at once.
class ShopPage;

class ShopAutoPlayer {
 public:
  // One step on shop; false when the shop is already closing (nothing to do).
  static bool act(ShopPage* shop);
  // The id of the cheapest prop gold pays for (first in shop order among equals), or 0.
  static int cheapestAffordableProp(int gold);
};
