#pragma once
// The shop: a modal full-screen page with two faces. The item page sells the
// nine props one at a time for gold and upgrades them to level 5 (level pips on
// each card and in the detail panel); the buy page grants six packs of gold or
// props, and may offer two gift packs. Single purchases, gold packs and upgrades
// are saved when the page closes, or when it leaves the stage unclosed (the
// program ends with the shop open); prop packs and gift packs are saved at once.
// The gold header follows every gold change while the page lives.
#include <map>

#include "game/menus/BasPageWidget.h"

namespace stage {
class BitmapLabel;
}

namespace uilib {
class BasSpriteButton;
}

class ShopPage : public BasPageWidget {
 public:
  // Joins host on its buy page (buyPage) or its item page; the opener lays host out.
  ShopPage(uilib::BasWidget* host, bool buyPage);
  ~ShopPage() override;
  const char* className() const override { return "ShopPage"; }

  bool isItemPageShown() const { return itemPageShown; }
  bool hasUnsavedChanges() const { return changed; }
  uilib::BasWidget* getContent() const { return content; }
  uilib::BasWidget* getPopupHost() const { return popupHost; }
  uilib::BasWidget* getDetailPanel() const { return detailPanel; }
  uilib::BasWidget* getCard(int propId) const;
  // The count label on a prop's card, or null.
  stage::BitmapLabel* getCountLabel(int type) const;
  uilib::BasButton* getBuyButton() const { return buyButton; }
  // Null at level 5 and for the revive prop.
  uilib::BasButton* getUpgradeButton() const { return upgradeButton; }
  uilib::BasWidget* getGoldIcon() const { return goldIcon; }
  // The prop id the detail panel shows, 0 for none.
  int getShownProp() const { return shownProp; }

  // ---- Handlers (public for the bot and tests: each is what a click does)
  void onGoldClicked(stage::Node* sender, void* data);
  void onItemClicked(stage::Node* sender, void* data);
  void onBuyGoldClicked(stage::Node* sender, void* data);
  void onPropItemClicked(stage::Node* sender, void* data);
  void onBuyClicked(stage::Node* sender, void* data);
  void onUpgrade(stage::Node* sender, void* data);
  void onFirstChongClicked(stage::Node* sender, void* data);
  void onChong1Clicked(stage::Node* sender, void* data);
  void onGoldChanged(stage::Node* sender, void* data);

  // The program may end with the page open: what a close would save is saved.
  void onExit() override;

 private:
  void initPage();
  void initBuyPage();
  void initItemPage();
  // "x" + gold on the gold icon.
  void addGoldLabel();
  void addFaceButton(const std::string& theme, void (ShopPage::*clicked)(stage::Node*, void*));
  void addPackCard(int pack, float x, float y);
  void addGiftButtons();
  void addPropCard(int propId, int type);
  void createPropLevel(uilib::BasWidget* card, int type);
  void createPanelLevel(uilib::BasWidget* panel, int type);
  // Five pips chained left to right on holder, yellow up to the prop's level; the first is answered.
  uilib::BasWidget* addLevelPips(uilib::BasWidget* holder, int type, const std::string& yellow, const std::string& green,
                    float margin);
  void showMaxLevel();
  void showUpgradeCost(int type);
  void addPriceAbove(const std::string& buttonName, const std::string& labelName, int price);
  // Lays the face out again (once the page has been laid out) and pulses the page.
  void layoutFace();
  void pageClosed() override;
  void saveIfChanged();

  bool changed = false;
  uilib::BasWidget* content = nullptr;
  uilib::BasWidget* popupHost = nullptr;
  bool itemPageShown = false;
  std::map<int, stage::BitmapLabel*> countLabels;
  std::map<int, uilib::BasWidget*> smallLevels;
  std::map<int, uilib::BasWidget*> cards;
  uilib::BasWidget* detailPanel = nullptr;
  uilib::BasButton* buyButton = nullptr;
  uilib::BasButton* upgradeButton = nullptr;
  uilib::BasWidget* bigLevels = nullptr;
  uilib::BasWidget* goldIcon = nullptr;
  uilib::BasWidget* upgradeCostLabel = nullptr;
  uilib::BasWidget* goldLabel = nullptr;
  int shownProp = 0;
};
