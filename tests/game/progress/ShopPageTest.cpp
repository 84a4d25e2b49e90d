// The shop: buying and upgrading props with gold, too little gold sending the
// player to the buy page, the packs and gift packs with their goods, what is
// saved when, the gold header, the page's entrance, exit and listener, and its
// layout at every window shape.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/runtime/Director.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "game/progress/BigGiftWidget.h"
#include "game/progress/Chong1Widget.h"
#include "game/progress/FirstChongWidget.h"
#include "game/progress/ShopPage.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "tests/game/menus/PageFixture.h"
#include "tests/game/menus/PageShapes.h"

namespace {

// These are prop types, one bit each, as the stock uses them. The shop's click handlers take ids
// from 1 to 9 instead: kBigGod is id 1 and kRevive is id 9.
constexpr int kBigGod = 2, kTwoJump = 8, kSpeed = 32, kEatGold = 64, kIceBound = 128, kIronSkin = 256, kRevive = 512;

struct Told : stage::RefCounted {
  int count = 0;
  // Starts as an address that is neither null nor a real node, so a call with a null sender can be
  // told from no call. It is compared, not followed.
  stage::Node* sender = reinterpret_cast<stage::Node*>(1);
  void onTold(stage::Node* from, void*) {
    ++count;
    sender = from;
  }
};

class ShopPageTest : public pagetest::PageFixture {
 protected:
  ShopPage* open(bool buyPage) {
    auto* shop = new ShopPage(host, buyPage);
    openAndSettle();
    return shop;
  }
  // Calls the card's handler directly, passing the address of an id, not of a type. The local copy
  // lives long enough for the call.
  ShopPage* openOnProp(int propId) {
    ShopPage* shop = open(false);
    shop->onPropItemClicked(nullptr, &propId);
    step(30);
    return shop;
  }
  // The detail panel's child of that name, or null.
  uilib::TouchNode* detail(ShopPage* shop, const std::string& name) {
    return shop->getDetailPanel()->getChildByName(name);
  }
  // The pictures of the chained level pips on holder, first to last.
  static std::vector<std::string> pipImages(uilib::TouchNode* holder) {
    std::vector<std::string> images;
    // The pips form a chain, each one the child of the one before, so the walk goes down until a
    // pip has no child. A holder without pips gives an empty list.
    for (uilib::TouchNode* pip = holder->getChildByName("pips"); pip;
         pip = pip->getChildMap().empty() ? nullptr : pip->getChildMap().begin()->second) {
      auto* sprite = dynamic_cast<stage::Sprite*>(dynamic_cast<uilib::BasNodeDelegateWidget*>(pip)->getNode());
      images.push_back(sprite ? sprite->getImageName() : "");
    }
    return images;
  }
  void takePack(ShopPage* shop, int pack) {
    uilib::TouchNode* take = shop->getContent()->getChildByName("pack" + std::to_string(pack))->getChildByName("take");
    tapNode(take);
  }
  void closeWithButton(ShopPage* shop) {
    tapNode(shop->getFrame()->getChildByName("close"));
    step(20);
  }
};

}  // namespace

TEST_F(ShopPageTest, ACheapPropIsBoughtAndSavedOnCloseButNotWithOneGoldTooFew) {
  // One gold short of the price. The press leads to the buy page and leaves gold, stock and the
  // unsaved mark as they were; the one biggod is the starting gift.
  gate->setCurrGold(2799, false);
  ShopPage* shop = openOnProp(1);  // biggod, 2800
  tapNode(shop->getBuyButton());
  EXPECT_FALSE(shop->isItemPageShown());  // sent to the buy page
  EXPECT_EQ(gate->getCurrGold(), 2799);
  EXPECT_EQ(gate->getItemCount(kBigGod), 1);
  EXPECT_FALSE(shop->hasUnsavedChanges());

  gate->setCurrGold(2800, false);
  // The failed purchase left the item page, so the test goes back and opens the prop again before
  // the second try.
  shop->onItemClicked(nullptr, nullptr);
  step(1);
  int biggod = 1;
  shop->onPropItemClicked(nullptr, &biggod);
  step(30);
  tapNode(shop->getBuyButton());
  EXPECT_EQ(gate->getCurrGold(), 0);
  EXPECT_EQ(gate->getItemCount(kBigGod), 2);
  EXPECT_EQ(shop->getCountLabel(kBigGod)->getString(), "x2");
  // The purchase so far lives in memory. Closing the shop writes gold and stock together.
  EXPECT_FALSE(savedAnything());
  closeWithButton(shop);
  EXPECT_EQ(savedInteger("gold"), 0);
  EXPECT_EQ(savedInteger("item1"), 2);
}

TEST_F(ShopPageTest, UpgradingToTheTopShowsTheMaxPictureAndNoUpgradeButton) {
  // Four upgrades bring the prop to level 4, where the next one costs 3500. The gold set below is
  // one short of it.
  for (int i = 0; i < 4; ++i) gate->setPropToNextLevel(kBigGod);
  gate->setCurrGold(3499, false);
  ShopPage* shop = openOnProp(1);
  ASSERT_NE(shop->getUpgradeButton(), nullptr);
  // Yellow pips are levels reached and green ones are still to come. Cards use the small pictures
  // and the detail panel the big ones.
  std::vector<std::string> fourOfFive(4, "quenz/shop/yellowsmall.png");
  fourOfFive.push_back("quenz/shop/greensmall.png");
  EXPECT_EQ(pipImages(shop->getCard(1)), fourOfFive);
  tapNode(shop->getUpgradeButton());
  EXPECT_FALSE(shop->isItemPageShown());
  EXPECT_EQ(gate->getPropLevel(kBigGod), 4);
  EXPECT_EQ(gate->getCurrGold(), 3499);

  gate->setCurrGold(3500, false);
  shop->onItemClicked(nullptr, nullptr);
  int biggod = 1;
  shop->onPropItemClicked(nullptr, &biggod);
  step(30);
  tapNode(shop->getUpgradeButton());
  EXPECT_EQ(gate->getPropLevel(kBigGod), 5);
  EXPECT_EQ(gate->getCurrGold(), 0);
  // Reaching the top rebuilds the open panel at once: button and price are gone, not hidden, and
  // the max picture takes their place.
  EXPECT_EQ(shop->getUpgradeButton(), nullptr);
  EXPECT_EQ(detail(shop, "upgradePrice"), nullptr);
  EXPECT_NE(detail(shop, "maxLevel"), nullptr);
  EXPECT_TRUE(shop->hasUnsavedChanges());
  EXPECT_EQ(pipImages(shop->getCard(1)), std::vector<std::string>(5, "quenz/shop/yellowsmall.png"));
  EXPECT_EQ(pipImages(shop->getDetailPanel()), std::vector<std::string>(5, "quenz/shop/yellowbig.png"));

  shop->onPropItemClicked(nullptr, &biggod);  // opened again at the top level
  EXPECT_NE(detail(shop, "maxLevel"), nullptr);
  EXPECT_EQ(shop->getUpgradeButton(), nullptr);
  // With no button left to tap, the handler is called directly.
  shop->onUpgrade(nullptr, &biggod);  // past the top: nothing
  EXPECT_EQ(gate->getPropLevel(kBigGod), 5);
}

TEST_F(ShopPageTest, TheReviveHasNoLevelsNoUpgradeAndACentredBuyButton) {
  ShopPage* shop = openOnProp(9);
  EXPECT_EQ(shop->getUpgradeButton(), nullptr);
  EXPECT_EQ(detail(shop, "pips"), nullptr);
  EXPECT_EQ(detail(shop, "maxLevel"), nullptr);
  stage::Vec2 panel = centreOf(shop->getDetailPanel());
  EXPECT_NEAR(centreOf(shop->getBuyButton()).x, panel.x, 1);
  // The same shop with another prop, to show that the centred button belongs to the revive: next
  // to an upgrade button, the buy button sits more than 40 to the left of the middle.
  ShopPage* other = shop;
  int magnet = 2;
  other->onPropItemClicked(nullptr, &magnet);
  EXPECT_LT(centreOf(shop->getBuyButton()).x, panel.x - 40);  // others sit at the left
}

TEST_F(ShopPageTest, EachPackGrantsItsGoodsGoldSavedOnCloseAndPropsAtOnce) {
  struct Case {
    int pack;
    int gold;
    int eachProp;
  } cases[] = {{1, 10000, 0}, {2, 20000, 0}, {3, 50000, 0}, {4, 100000, 0}, {5, 0, 3}, {6, 0, 7}};
  for (const Case& c : cases) {
    gate->setCurrGold(0, false);
    // Stock stops at zero, so taking 100 empties it, starting gifts included. The counts checked
    // later are then the pack's goods alone.
    for (int type : {kEatGold, kBigGod, kIronSkin, kTwoJump}) gate->addItemNum(type, -100);
    // Saves the emptied state, so the stored gold reads 0 until the shop closes and a change can
    // be seen against it.
    gate->saveUserInfo();
    ShopPage* shop = open(true);
    takePack(shop, c.pack);
    EXPECT_EQ(gate->getCurrGold(), c.gold) << c.pack;
    for (int type : {kEatGold, kBigGod, kIronSkin, kTwoJump}) EXPECT_EQ(gate->getItemCount(type), c.eachProp) << c.pack;
    // item6 is the key of kEatGold, whose id is 6. One of the four props stands for the others
    // here.
    EXPECT_EQ(savedInteger("item6"), c.eachProp) << c.pack;  // props are saved at once
    EXPECT_EQ(savedInteger("gold"), 0) << c.pack;            // gold waits for the close
    // Prop packs are already stored by now, so the shop has something left to save just for the
    // gold packs.
    EXPECT_EQ(shop->hasUnsavedChanges(), c.gold > 0);
    closeWithButton(shop);
    EXPECT_EQ(savedInteger("gold"), c.gold) << c.pack;
  }
}

TEST_F(ShopPageTest, EndingTheProgramWithTheShopOpenKeepsWhatItShowed) {
  ShopPage* shop = open(true);
  takePack(shop, 4);
  // The fixture's answer while no gold has been saved.
  EXPECT_EQ(savedInteger("gold"), -999);
  // No close button and no Esc here: the save has to come from the shop leaving the stage.
  stage::Director::shared().end();  // the window closed: the scene leaves the stage
  EXPECT_EQ(savedInteger("gold"), 100000);
}

TEST_F(ShopPageTest, GiftButtonsAlwaysForABeginnerOtherwiseOnAboutOneBuyPageInSixteen) {
  ASSERT_TRUE(gate->isBeginner());
  ShopPage* shop = open(true);
  EXPECT_NE(shop->getContent()->getChildByName("firstchongzhi"), nullptr);
  EXPECT_NE(shop->getContent()->getChildByName("chong1"), nullptr);
  // Saving and loading again ends the beginner state, since the load now finds stored progress.
  gate->saveUserInfo();
  gate->loadUserInfo();
  ASSERT_FALSE(gate->isBeginner());
  srand48(7);
  int shown = 0;
  // Going to the item page and back builds the buy page anew and so draws the chance again. One in
  // sixteen gives about 25 of 400, and the limits of 8 and 45 leave wide room on both sides. The
  // seed keeps the outcome the same between runs.
  for (int i = 0; i < 400; ++i) {
    shop->onItemClicked(nullptr, nullptr);
    shop->onGoldClicked(nullptr, nullptr);
    shown += shop->getContent()->getChildByName("chong1") != nullptr;
  }
  EXPECT_GT(shown, 8);
  EXPECT_LT(shown, 45);
}

TEST_F(ShopPageTest, GiftPacksGrantTheirGoodsSaveAtOnceAndClose) {
  struct Case {
    const char* name;
    int gold;
    std::vector<std::pair<int, int>> props;
  } cases[] = {
      {"first", 20000, {{kRevive, 1}, {kIronSkin, 2}, {kTwoJump, 3}}},
      {"chong1", 40000, {{kEatGold, 1}, {4, 2}, {kSpeed, 3}}},
      {"big", 160000, {{kRevive, 8}, {kIronSkin, 8}, {kTwoJump, 8}, {kEatGold, 8}, {kSpeed, 8}, {kIceBound, 8}}},
  };
  for (const Case& c : cases) {
    gate->setCurrGold(0, false);
    // Empties the stock through the ids, so the counts below are the gift's goods alone, with
    // nothing left from the gift before.
    for (int id = 1; id <= 9; ++id) gate->addItemNum(GateMgr::getPropEnumById(id), -100);
    std::string name = c.name;
    // The casts give the branches the common base type they need.
    BasGiftWidget* gift = name == "big"     ? static_cast<BasGiftWidget*>(new BigGiftWidget(host))
                          : name == "first" ? static_cast<BasGiftWidget*>(new FirstChongWidget(host))
                                            : new Chong1Widget(host);
    // Keeps the gift alive after it has left the stage, so its parent can still be asked for.
    stage::Ref<BasGiftWidget> watch(gift);
    openAndSettle();
    tapNode(gift->getBuyButton());
    EXPECT_EQ(gate->getCurrGold(), c.gold) << name;
    EXPECT_EQ(savedInteger("gold"), c.gold) << name;
    for (auto [type, count] : c.props) EXPECT_EQ(gate->getItemCount(type), count) << name << " " << type;
    EXPECT_EQ(gift->getParent(), nullptr) << name;
    EXPECT_EQ(gate->didBigGift(), name == "big") << name;  // only the big pack marks it, and it comes last
  }
}

TEST_F(ShopPageTest, TheBigGiftClosesByItsButtonOrATouchBesideItTellingItsListener) {
  stage::Ref<Told> told = stage::Ref<Told>::adopt(new Told);
  for (bool byButton : {true, false}) {
    auto* gift = new BigGiftWidget(host);
    stage::Ref<BigGiftWidget> watch(gift);
    gift->setCloseListener(told.get(), &Told::onTold);
    openAndSettle();
    if (byButton) {
      tapNode(gift->getPicture()->getChildByName("close"));
    } else {
      // A point near the window's corner, outside the picture.
      tap({20, 20});
      step(1);
    }
    EXPECT_EQ(gift->getParent(), nullptr);
    // The gift reports its closing with a null sender, unlike the shop, which passes itself.
    // Told's odd starting value makes the difference visible.
    EXPECT_EQ(told->sender, nullptr);
  }
  // One call for each way of closing. Neither grants the goods nor marks the gift as taken.
  EXPECT_EQ(told->count, 2);
  EXPECT_FALSE(gate->didBigGift());
  EXPECT_EQ(gate->getCurrGold(), 0);
}

TEST_F(ShopPageTest, GoldHeaderFollowsChangesAndTheClosedShopListensNoMore) {
  stage::Ref<Told> told = stage::Ref<Told>::adopt(new Told);
  ShopPage* shop = open(false);
  shop->setOutListener(told.get(), &Told::onTold);
  gate->buyGold(1234, true);
  // The gold label is the first child of the icon, wrapped in a delegate.
  auto* header = dynamic_cast<uilib::BasNodeDelegateWidget*>(shop->getGoldIcon()->getChildMap().begin()->second);
  EXPECT_EQ(static_cast<stage::BitmapLabel*>(header->getNode())->getString(), "x1234");
  stage::Ref<ShopPage> watch(shop);
  pressBack();
  step(20);
  EXPECT_EQ(told->count, 1);
  EXPECT_EQ(told->sender, shop);
  EXPECT_FALSE(savedAnything());  // a gold change from outside is not the shop's to save
  // Gives up the test's own reference, so that the gold change below comes when the shop should be
  // gone. A listener still registered would then be called on a dead page.
  watch = stage::Ref<ShopPage>();
  step(2);
  gate->buyGold(5, true);  // no listener left behind
  EXPECT_EQ(gate->getCurrGold(), 1239);
}

TEST_F(ShopPageTest, BothPagesLayTheirGoodsInsideTheSceneryPanelAtEveryWindowShape) {
  for (bool buyPage : {true, false}) {
    for (stage::Size shape : pageshapes::kShapes) {
      std::string where = pageshapes::shapeName(shape) + (buyPage ? " buy page" : " item page");
      auto* shop = openInShape<ShopPage>(shape, buyPage);
      stage::Rect panel = pageshapes::sceneryPanel(shop);
      EXPECT_TRUE(pageshapes::within(panel, {0, 0, shape.width, shape.height})) << where << ": the panel is cut off";
      pageshapes::Boxes goods;
      // The buy page has six packs; the item page has nine cards, with the detail panel added
      // below.
      for (int n = 1; n <= (buyPage ? 6 : 9); ++n) {
        std::string name = (buyPage ? "pack" : "card") + std::to_string(n);
        goods.emplace_back(name, shop->getContent()->getChildByName(name)->worldBoundingBox());
      }
      if (!buyPage) goods.emplace_back("detail", shop->getDetailPanel()->worldBoundingBox());
      goods.emplace_back("gold", pageshapes::boxOf(shop, "goldIcon"));
      pageshapes::expectWithinAndApart(goods, panel, where);
      // Tip and close button are kept out of the goods because they need not lie inside the panel.
      // They just must not cover what is sold or the gold count.
      stage::Rect tip = pageshapes::boxOf(shop, "tip"), close = pageshapes::boxOf(shop, "close");
      for (const auto& [name, box] : goods) {
        EXPECT_FALSE(pageshapes::overlap(box, tip)) << where << ": the tip covers " << name;
        EXPECT_FALSE(pageshapes::overlap(box, close)) << where << ": the close button covers " << name;
      }
      closeShape();
    }
  }
}
