/*
 * Builds the main menu under rootWidget and moves control between its role gallery, its pop-up
 * pages and the game board. init lays out the widgets and starts the stamina timer and the
 * one-time daily check; after that, clicks, keys and timers drive the layer. Role, gold and
 * stamina live in GateMgr: upgrades and unlocks change them there, save, and redraw through
 * updateRoleInfo. The gallery position is shownRole, while a run started from the menu takes its
 * role from headRole. Pages go on popupParent; the board is a child of the layer itself, so
 * rootWidget can be hidden during a run.
 */
#include "game/menus/EntryLayer.h"

#include <cstdlib>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/content/Sprites.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "game/actors/BasAnimSprite.h"
#include "game/menus/BasPageWidget.h"
#include "game/menus/DailyWidget.h"
#include "game/menus/GoalRecordWidget.h"
#include "game/menus/HistoryRecordWidget.h"
#include "game/menus/ScoreRecordWidget.h"
#include "game/menus/SettingWidget.h"
#include "game/progress/BigGiftWidget.h"
#include "game/progress/GateMgr.h"
#include "game/progress/ShopPage.h"
#include "game/progress/ThewBuyWidget.h"
#include "game/progress/ThewWidget.h"
#include "game/resources/LangDef.h"
#include "game/resources/UiResMgr.h"
#include "game/screens/GameFinishPage.h"
#include "game/screens/HeadRole.h"
#include "game/services/AdBanner.h"
#include "game/services/SoundMgr.h"
#include "game/services/SysHelper.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameBoard.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/MenuAutoPlayer.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UiNodeActionFactory.h"

using uilib::AnchorType;

namespace {

const char* const kBigFont = "fonts/uifontbig.fnt";
const char* const kSmallFont = "fonts/uifontsmall.fnt";
const stage::Color kGoldColor{242, 192, 86};
constexpr int kPopupZ = 100;
// Gallery roles are numbered from 1 to this count, and switchGallery wraps round on it. A higher
// count also needs a roleN_run animation and the pictures named by roleImage.
constexpr int kRoleCount = 4;
// The refill adds 1 at or below this value, so waiting carries the stamina to 120 and no further.
constexpr int kMaxThewByRefill = 119;
constexpr int kThewDrain = 5;
constexpr float kSwitchSeconds = 0.2f;
constexpr float kSwitchShift = 100;
constexpr float kGalleryScale = 2;
constexpr float kGalleryBottom = 40;
constexpr int kStarBurstZ = 1000;
constexpr float kPictureFadeSeconds = 0.5f;
constexpr float kDesignWidth = 1280;
constexpr float kMinDesignHeight = 720;

// An entrance from side kind along the easing curve ease.
uilib::BasNodeAction* moveInAction(int kind, int ease, float seconds) {
  uilib::BasNodeAction* action = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName("movein");
  action->inKind = kind;
  action->ease = ease;
  action->duration = seconds;
  return action;
}

// Joins the role number and the word into a file name: role 2 with "intro" gives
// quenz/menu/role2_intro.png.
std::string roleImage(int id, const char* what) {
  return "quenz/menu/role" + std::to_string(id) + "_" + what + ".png";
}

}  // namespace

// ==== 1. Construction

EntryLayer* EntryLayer::create() {
  auto* layer = new EntryLayer();
  layer->releaseLater();
  layer->init();
  return layer;
}

EntryLayer::EntryLayer() { GateMgr::getInstance()->setGoldListener(this, &EntryLayer::onGoldChanged); }

// GateMgr is a shared instance that was given this layer in the constructor; without the removal a
// later change of gold would call into a destroyed layer.
EntryLayer::~EntryLayer() { GateMgr::getInstance()->removeGoldListener(this); }

// The design size is settled before the widgets are built, and addPanel comes before layBasUi so
// that the whole tree is there to be laid out. The timers follow because their handlers use what
// was built: the daily page, for one, opens on popupParent.
void EntryLayer::init() {
  rootWidget->setName("menuRoot");
  keepDesignHeight();
  addBackground();
  addPanel();
  layBasUi();
  setKeypadEnabled(true);
  schedule(&EntryLayer::onThewTick, kThewTickSeconds);
  scheduleOnce("dailyReward", [this](float dt) { checkDailyReward(dt); }, kDailyCheckSeconds);
  if (quenz::LaunchOptions::shared().autoplay) addChild(MenuAutoPlayer::create(this));
}

void EntryLayer::onEnterTransitionDidFinish() {
  BasUiNode::onEnterTransitionDidFinish();
  // Static, so the run asked for at launch starts once per process: entering this layer again, or
  // a new one, does not repeat it. A role below 1 means that no run was asked for.
  static bool runAsked = false;
  int role = quenz::LaunchOptions::shared().runRole;
  if (runAsked || role < 1) return;
  runAsked = true;
  createGame(role);
}

// The gallery needs about 700 points of height below the title: a window wider
// than 16:9 gets a design space 720 high and as wide as its ratio makes it, so
// nothing overlaps and the edges still lie on the window's edges.
void EntryLayer::keepDesignHeight() {
  stage::Size window = stage::Director::shared().getWinSize();
  // The ratios are compared by cross-multiplying, which needs no division. A window of 2000 by
  // 1000 gives 1440000 against 1280000, so it is wider than 16:9 and the design width becomes 720
  // * 2000 / 1000 = 1440. A window of 1280 by 720 gives equal products and keeps its design width.
  if (window.height <= 0 || window.width * kMinDesignHeight <= kDesignWidth * window.height) return;
  setDesignWidth(kMinDesignHeight * window.width / window.height);
}

// ==== 2. The panel

void EntryLayer::addBackground() {
  stage::Sprite* background = stage::Sprites::create("quenz/menu/bg.jpg");
  if (!background) return;
  stage::Size window = stage::Director::shared().getWinSize();
  background->setName("menuBackground");
  background->setPosition(window.width / 2, window.height / 2);
  // The larger of the two ratios makes a 1200 by 640 picture cover the window in both directions,
  // at the cost of cutting off what sticks out. At 1280 by 720 the ratios are 1.067 and 1.125, so
  // 1.125 is used.
  background->setScale(std::max(window.width / 1200, window.height / 640));
  addChild(background, -1);
}

// The two updates must stay last: updateHasGold writes to the label made by addTopRow, and
// updateRoleInfo touches the gallery panel, the locker, the cost label and the four number labels
// without testing them for null.
void EntryLayer::addPanel() {
  addTopRow();
  addPageButtons();
  addGalleryPanel();
  addRoleInfoPanels();
  addShiftButtons();
  addGallery();
  addOverlays();
  updateHasGold();
  updateRoleInfo();
}

void EntryLayer::addTopRow() {
  headRole = new HeadRole(rootWidget);
  headRole->setName("headRole");
  headRole->setRole(GateMgr::getInstance()->getCurrRoleIndex());

  uilib::BasButton* start = addButton("startButton", "startgame", kBigFont, &EntryLayer::onStartClicked);
  startButton = start;
  uilib::FocusNavigator::getInstance()->setPreferred(start);
  start->setRight("parent", AnchorType::Right);
  start->rightMargin = 30;
  start->setVertical("parent", 0.9f);
  start->moveInAction = moveInAction(0, 0, 0.6f);

  uilib::BasWidget* title = addPicture(rootWidget, "title", "quenz/menu/titlelogo.png", 1.5f);
  title->setHorizontal("parent", 0.5f);
  title->setVertical("parent", 0.28f);
  title->moveInAction = moveInAction(3, 16, 1.0f);

  uilib::BasWidget* goldItem = addPicture(rootWidget, "goldItem", "quenz/menu/itembg.png", 1);
  goldItem->setLeft("parent", AnchorType::Left);
  goldItem->leftMargin = 320;
  goldItem->setTop("parent", AnchorType::Top);
  goldItem->topMargin = 10;
  goldItem->setCanTouch(true);
  goldItem->setClickCB(this, &EntryLayer::onShopClicked);
  // The picture and the button on it both lead to the shop, so a click beside the button works
  // too. The press sound belongs to the button alone.
  auto* goldButton = new uilib::BasButton();
  goldButton->setButtonInfo("", kSmallFont, "gold", {0, 0}, stage::Color::white());
  goldButton->setTouchInCB(this, &EntryLayer::onButtonPressed);
  goldButton->setClickCB(this, &EntryLayer::onShopClicked);
  goldItem->addChild(goldButton, 1);
  goldButton->setName("goldButton");
  goldButton->setLeft("parent", AnchorType::Left);
  goldButton->setVertical("parent", 0.5f);
  goldLabel = addLabelAt(goldItem, 0.6f, 0.5f, 1);
  goldLabel->setColor(kGoldColor);

  thewWidget = new ThewWidget(rootWidget);
  thewWidget->setName("thew");
  thewWidget->setLeft("goldItem", AnchorType::Right);
  thewWidget->leftMargin = 60;
  thewWidget->setTop("parent", AnchorType::Top);
  thewWidget->topMargin = 10;
  thewWidget->setCanTouch(true);
  thewWidget->setClickCB(this, &EntryLayer::onThewClicked);

  uilib::BasButton* close = addButton("closeButton", "unchecked", kSmallFont, &EntryLayer::onCloseClicked);
  close->setTop("parent", AnchorType::Top);
  close->setRight("parent", AnchorType::Right);
  close->topMargin = close->rightMargin = 10;
}

void EntryLayer::addPageButtons() {
  uilib::BasButton* settings = addButton("settingButton", "setting", kSmallFont, &EntryLayer::onSettingsClicked);
  settings->setLeft("parent", AnchorType::Left);
  settings->setBottom("parent", AnchorType::Bottom);
  settings->setMargins(20);
  // Sharing has no picture of its own: a green text button beside the settings.
  auto* share = new uilib::BasButton();
  share->setButtonInfoWithBorder("SHARE", kSmallFont, "buttongreen", {150, 64}, stage::Color::white());
  share->setTouchInCB(this, &EntryLayer::onButtonPressed);
  share->setClickCB(this, &EntryLayer::onShareClicked);
  rootWidget->addChild(share, 2);
  share->setName("shareButton");
  share->setLeft("settingButton", AnchorType::Right);
  share->leftMargin = 20;
  share->setVertical("settingButton", 0.5f);
  uilib::BasButton* history = addButton("historyButton", "historyrank", kSmallFont, &EntryLayer::onHistoryClicked);
  history->setLeft("parent", AnchorType::Left);
  history->setBottom("parent", AnchorType::Bottom);
  history->leftMargin = 20;
  history->bottomMargin = 280;
  uilib::BasButton* roleRank = addButton("roleRankButton", "rolerank", kSmallFont, &EntryLayer::onRoleRankClicked);
  roleRank->setLeft("parent", AnchorType::Left);
  // Hangs from the lower edge of the history button, so moving that button moves both.
  roleRank->setTop("historyButton", AnchorType::Bottom);
  roleRank->topMargin = roleRank->leftMargin = 20;
  uilib::BasButton* goals = addButton("goalButton", "goalrank", kSmallFont, &EntryLayer::onGoalsClicked);
  goals->setRight("parent", AnchorType::Right);
  goals->setBottom("parent", AnchorType::Bottom);
  goals->rightMargin = 20;
  goals->bottomMargin = 280;
}

void EntryLayer::addGalleryPanel() {
  // The role panel, the cost panel and both number panels are placed against this button by its
  // name. It is therefore hidden, not removed, when a role is locked or at the top level.
  upgradeButton = addButton("upgradeButton", "uprole", kSmallFont, &EntryLayer::onUpgradeClicked);
  upgradeButton->setBottom("parent", AnchorType::Bottom);
  upgradeButton->bottomMargin = 10;
  upgradeButton->setHorizontal("parent", 0.5f);

  rolePanel = addPicture(rootWidget, "rolePanel", "quenz/menu/rolepanel.png", 1.2f);
  rolePanel->setHorizontal("parent", 0.5f);
  rolePanel->setBottom("upgradeButton", AnchorType::Top);
  rolePanel->bottomMargin = 50;

  // The sign is optional: without the animation the panel goes without it, and no other widget
  // here is placed against it.
  if (BasAnimSprite* sign = UiResMgr::getInstance()->getAnimSpriteByName("uplevel")) {
    sign->playInLoop(-1);
    auto* holder = new uilib::BasNodeDelegateWidget(sign, 1.5f);
    rootWidget->addChild(holder, 2);
    holder->setName("levelUpSign");
    holder->setHorizontal("parent", 0.5f);
    holder->setBottom("rolePanel", AnchorType::Bottom);
    holder->bottomMargin = -10;
  }

  costPanel = addPicture(rootWidget, "costPanel", "quenz/menu/costpanel.png", 1.5f);
  costPanel->setHorizontal("parent", 0.5f);
  costPanel->setBottom("upgradeButton", AnchorType::Top);
  costPanel->bottomMargin = 10;
  costLabel = addLabelAt(costPanel, 0.65f, 0.55f, 0.9f);

  maxLevelPicture = addPicture(rootWidget, "maxLevel", "quenz/menu/maxlevel.png", 1);
  maxLevelPicture->setBottom("parent", AnchorType::Bottom);
  maxLevelPicture->bottomMargin = 12;
  maxLevelPicture->setHorizontal("parent", 0.5f);
  maxLevelPicture->setVisible(false);

  // Shown for a locked role only. showLockedRole hangs the unlock picture on this button, so
  // hiding the button hides that picture as well.
  lockerButton = addButton("lockerButton", "locker", kSmallFont, &EntryLayer::onUnlockClicked);
  lockerButton->setBottom("rolePanel", AnchorType::Bottom);
  lockerButton->bottomMargin = 5;
  lockerButton->setHorizontal("parent", 0.5f);
  lockerButton->setVisible(false);
}

// The present level's numbers left of the upgrade button, the next level's right of it.
void EntryLayer::addRoleInfoPanels() {
  uilib::BasWidget* left = addInfoPanel("leftPanel", "quenz/menu/leftpanel.png", hpNowLabel, reviveNowLabel);
  left->setRight("upgradeButton", AnchorType::Left);
  left->rightMargin = -15;
  uilib::BasWidget* right = addInfoPanel("rightPanel", "quenz/menu/rightpanel.png", hpNextLabel, reviveNextLabel);
  right->setLeft("upgradeButton", AnchorType::Right);
  right->leftMargin = -15;
}

// hp and revive are references to the caller's pointers, so one method can fill the label members
// of either side. Both panels use the same factors, which assumes that the two pictures have their
// number fields in the same places.
uilib::BasWidget* EntryLayer::addInfoPanel(const std::string& name, const std::string& image, stage::BitmapLabel*& hp,
                                           stage::BitmapLabel*& revive) {
  uilib::BasWidget* panel = addPicture(rootWidget, name, image, 1.2f);
  panel->setBottom("parent", AnchorType::Bottom);
  panel->bottomMargin = 10;
  hp = addLabelAt(panel, 0.592f, 0.439f, 0.8f);
  revive = addLabelAt(panel, 0.731f, 0.682f, 0.8f);
  return panel;
}

void EntryLayer::addShiftButtons() {
  uilib::BasButton* right = addButton("rightshift", "rightshift", kSmallFont, &EntryLayer::onRightShiftClicked);
  right->setLeft("rolePanel", AnchorType::Right);
  right->leftMargin = 50;
  right->setVertical("rolePanel", 0.5f);
  right->verOffset = -80;
  uilib::BasButton* left = addButton("leftshift", "leftshift", kSmallFont, &EntryLayer::onLeftShiftClicked);
  left->setRight("rolePanel", AnchorType::Left);
  left->rightMargin = 50;
  left->setVertical("rolePanel", 0.5f);
  left->verOffset = -80;
}

// The gallery animation is a plain node of the role panel, so the switch can move it freely.
void EntryLayer::addGallery() {
  galleryAnim = UiResMgr::getInstance()->getAnimSpriteByName("role1_run");
  // The animation may be null; switchGallery and playStarBurst test for that as well.
  if (!galleryAnim) return;
  galleryAnim->setName("galleryAnim");
  galleryAnim->playInLoop(-1);
  galleryAnim->setScale(kGalleryScale);
  stage::Size panel = rolePanel->getContentSize();
  // The position is that of the sprite's centre, so half the scaled height is added to the gap
  // below. An animation 100 high at scale 2 is centred at 40 + 100 = 140, which puts its feet at
  // 40.
  galleryAnim->setPosition(panel.width / 2, kGalleryBottom + galleryAnim->getContentSize().height * kGalleryScale / 2);
  rolePanel->addChild(galleryAnim, 1);
}

void EntryLayer::addOverlays() {
  // Pointers to the members, so that the loop can store each new widget in its own member. The z
  // orders are 100, 101 and 102: all three lie above the buttons at 2, and popupParent lies on
  // top.
  uilib::BasWidget** overlays[] = {&overlayA, &overlayB, &popupParent};
  const char* names[] = {"overlayA", "overlayB", "popupParent"};
  for (int i = 0; i < 3; ++i) {
    auto* overlay = new uilib::BasWidget();
    rootWidget->addChild(overlay, kPopupZ + i);
    overlay->setName(names[i]);
    overlay->setFill("parent");
    *overlays[i] = overlay;
  }
}

// Does what the menu buttons share and leaves the placing to the caller. The name matters beyond
// lookup, because other widgets are placed against it, as the shift buttons are against
// "rolePanel".
uilib::BasButton* EntryLayer::addButton(const std::string& name, const std::string& skin, const char* font,
                                        void (EntryLayer::*onClick)(stage::Node*, void*)) {
  auto* button = new uilib::BasButton();
  button->setButtonInfo("", font, skin, {0, 0}, stage::Color::white());
  button->setTouchInCB(this, &EntryLayer::onButtonPressed);
  button->setClickCB(this, onClick);
  rootWidget->addChild(button, 2);
  button->setName(name);
  return button;
}

uilib::BasWidget* EntryLayer::addPicture(uilib::BasWidget* parent, const std::string& name, const std::string& image,
                                         float scale) {
  uilib::BasWidget* picture = BasPageWidget::addPicture(parent, image, scale);
  picture->setName(name);
  return picture;
}

// A label centred at factors of holder's size (the vertical one counted from the top).
stage::BitmapLabel* EntryLayer::addLabelAt(uilib::BasWidget* holder, float horizontal, float vertical, float scale) {
  stage::BitmapLabel* label = stage::BitmapLabel::create("", kSmallFont);
  stage::Size size = holder->getContentSize();
  // Node coordinates count upwards from the bottom, so the vertical factor is turned round: 0.55
  // in a holder 100 high gives y = 45. The position is worked out once, and a holder that changes
  // its size later does not move the label.
  label->setPosition(size.width * horizontal, size.height * (1 - vertical));
  label->setScale(scale);
  holder->addChild(label, 5);
  return label;
}

void EntryLayer::onButtonPressed(stage::Node*, void*) { SoundMgr::getInstance()->playEffect(6); }

// ==== 3. The gallery

void EntryLayer::updateRoleInfo() {
  if (introPicture) introPicture->removeFromParent(true);
  if (unlockPicture) unlockPicture->removeFromParent(true);
  // The removed pictures may be gone by now; cleared pointers keep the next call from removing
  // them twice. They also stay null when the role is unknown.
  introPicture = unlockPicture = nullptr;
  maxLevelPicture->setVisible(false);
  RoleDef* role = GateMgr::getInstance()->getRoleDef(shownRole);
  if (!role) return;
  if (role->unlocked) {
    showUnlockedRole(role->roleIndex, role->level);
  } else {
    showLockedRole(role->roleIndex);
  }
}

void EntryLayer::showUnlockedRole(int id, int level) {
  introPicture = stage::Sprites::create(roleImage(id, "intro"));
  if (introPicture) {
    introPicture->setAnchorPoint({0, 0.5f});
    introPicture->setPosition(0, rolePanel->getContentSize().height / 2);
    introPicture->setOpacity(0);
    introPicture->runAction(stage::FadeIn::create(kPictureFadeSeconds));
    rolePanel->addChild(introPicture, 2);
  }
  lockerButton->setVisible(false);
  // Exactly one of the upgrade button and the top-level picture is shown, and the cost goes with
  // the button. A role one level below the maximum can still rise once.
  bool canRise = level < GateMgr::kMaxRoleLevel;
  costPanel->setVisible(canRise);
  upgradeButton->setVisible(canRise);
  maxLevelPicture->setVisible(!canRise);
  // The price belongs to the level being bought: at level 3 the label shows the cost of level 4,
  // the same figure that upgradeShownRole charges.
  if (canRise) costLabel->setString("x" + std::to_string(GateMgr::getRoleUpdateCost(id, level + 1)));
  showRoleNumbers(id, level, canRise);
  // Browsing to an unlocked role also chooses it. showLockedRole makes no such call, so the
  // earlier choice stays in force while a locked role is in view.
  GateMgr::getInstance()->changeCurrRole(id, true);
}

void EntryLayer::showLockedRole(int id) {
  lockerButton->setVisible(true);
  unlockPicture = stage::Sprites::create(roleImage(id, "unlock"));
  if (unlockPicture) {
    stage::Size locker = lockerButton->getContentSize();
    unlockPicture->setAnchorPoint({0.5f, 0});
    unlockPicture->setScale(1.2f);
    // In the locker button's own coordinates: centred on it and 10 above its upper edge, since the
    // anchor is the middle of the picture's lower edge.
    unlockPicture->setPosition(locker.width / 2, locker.height + 10);
    unlockPicture->setOpacity(0);
    unlockPicture->runAction(stage::FadeIn::create(kPictureFadeSeconds));
    lockerButton->addChild(unlockPicture, 2);
  }
  upgradeButton->setVisible(false);
  costPanel->setVisible(true);
  // Unlocking is priced as level 1, and unlockShownRole asks for the same figure.
  costLabel->setString("x" + std::to_string(GateMgr::getRoleUpdateCost(id, 1)));
  for (stage::BitmapLabel* label : {hpNowLabel, reviveNowLabel, hpNextLabel, reviveNextLabel}) label->setString("");
}

// The left labels show the present level; the right ones the next level, or nothing at the top.
void EntryLayer::showRoleNumbers(int id, int level, bool withNext) {
  int hp = 0, revive = 0;
  GateMgr::getRoleHpRevive(id, level, hp, revive);
  hpNowLabel->setString(std::to_string(hp));
  reviveNowLabel->setString(std::to_string(revive));
  // Cleared before the early return, so a role at the top level does not keep the next-level
  // numbers of the role shown before it.
  hpNextLabel->setString("");
  reviveNextLabel->setString("");
  if (!withNext) return;
  GateMgr::getRoleHpRevive(id, level + 1, hp, revive);
  hpNextLabel->setString(std::to_string(hp));
  reviveNextLabel->setString(std::to_string(revive));
}

void EntryLayer::showNextRole() { switchGallery(1); }

void EntryLayer::showPreviousRole() { switchGallery(-1); }

// step 1 ("leftshift"): the old role leaves to the left and the new one comes
// from the right; step -1 the other way round.
void EntryLayer::switchGallery(int step) {
  // Shifted to count from 0, stepped, wrapped and shifted back. Adding kRoleCount keeps the left
  // side of % from going negative: from role 1 with step -1 it is (0 - 1 + 4) % 4 + 1 = 4, and
  // from role 4 with step 1 it is (3 + 1 + 4) % 4 + 1 = 1.
  shownRole = (shownRole - 1 + step + kRoleCount) % kRoleCount + 1;
  stage::Vec2 shift(-step * kSwitchShift, 0);
  if (galleryAnim) {
    // The resting place is read once, on the first switch, while the animation stands still.
    // Reading it each time would pick up a half-way position when switches follow each other
    // quickly, and the gallery would drift.
    if (!galleryBaseKnown) galleryBasePos = galleryAnim->getPosition();
    galleryBaseKnown = true;
    // Ends an entrance that is still running, which would otherwise pull against the exit. The old
    // sprite then removes itself when its 0.2 seconds are over, while galleryAnim already points
    // to the new one.
    galleryAnim->stopAllActions();
    galleryAnim->runAction(stage::Sequence::create(
        stage::Spawn::create(stage::MoveBy::create(kSwitchSeconds, shift), stage::FadeOut::create(kSwitchSeconds),
                             stage::ScaleTo::create(kSwitchSeconds, 0.5f, 0.2f)),
        stage::RemoveSelf::create(true)));
  }
  galleryAnim = UiResMgr::getInstance()->getAnimSpriteByName("role" + std::to_string(shownRole) + "_run");
  if (galleryAnim) {
    galleryAnim->setName("galleryAnim");
    galleryAnim->playInLoop(-1);
    // Starts one shift away on the far side, so that moving by shift ends on the resting place:
    // for step 1 the shift is -100, the start is base + 100 and the end is base.
    galleryAnim->setPosition(galleryBasePos - shift);
    galleryAnim->setScale(0.2f);
    galleryAnim->setOpacity(0);
    rolePanel->addChild(galleryAnim, 1);
    galleryAnim->runAction(stage::Spawn::create(stage::MoveBy::create(kSwitchSeconds, shift),
                                                stage::FadeIn::create(kSwitchSeconds),
                                                stage::ScaleTo::create(kSwitchSeconds, kGalleryScale)));
  }
  updateRoleInfo();
}

void EntryLayer::upgradeShownRole() {
  GateMgr* gate = GateMgr::getInstance();
  RoleDef* role = gate->getRoleDef(shownRole);
  if (!role || !role->unlocked || role->level >= GateMgr::kMaxRoleLevel) return;
  // Taken before the level is raised, so that level + 1 still means the level being bought.
  int cost = GateMgr::getRoleUpdateCost(role->roleIndex, role->level + 1);
  if (!gate->hasGold(cost)) {
    // Too little gold leads to the shop with the role unchanged; the player has to press upgrade
    // again after buying.
    openShop();
    return;
  }
  role->level += 1;
  // A negative amount spends gold. The gold label is not touched here, as onGoldChanged is the one
  // that follows the balance.
  gate->buyGold(-cost, true);
  gate->resetRoleInfo(role->roleIndex, true);
  // Saved after the level and the gold have both changed, so that the stored progress holds the
  // two together.
  gate->saveUserInfo();
  updateRoleInfo();
  playStarBurst();
}

void EntryLayer::unlockShownRole() {
  GateMgr* gate = GateMgr::getInstance();
  RoleDef* role = gate->getRoleDef(shownRole);
  if (!role || role->unlocked) return;
  int cost = GateMgr::getRoleUpdateCost(shownRole, 1);
  if (!gate->hasGold(cost)) {
    openShop();
    return;
  }
  gate->buyGold(-cost, true);
  gate->setRoleUnlock(shownRole);
  gate->saveUserInfo();
  // The role now counts as unlocked, so this redraw takes the other branch: the locker goes, the
  // upgrade button appears and the role becomes the current one.
  updateRoleInfo();
  playStarBurst();
}

// A star burst at a random point of the gallery animation, gone when it has burnt out.
void EntryLayer::playStarBurst() {
  if (!galleryAnim) return;
  stage::ParticleSystem* stars = stage::ParticleSystem::create("quenz/pstar.plist");
  if (!stars) return;
  stage::Size size = galleryAnim->getContentSize();
  // At least 1, because the remainder by 0 is undefined when the animation has no size.
  long width = std::max(1L, static_cast<long>(size.width));
  long height = std::max(1L, static_cast<long>(size.height));
  stars->setName("starBurst");
  stars->setAutoRemoveOnFinish(true);
  // A point in the animation's own coordinates, from 0 to width - 1 and 0 to height - 1. As a
  // child of the animation, the burst moves and leaves with it.
  stars->setPosition(static_cast<float>(lrand48() % width), static_cast<float>(lrand48() % height));
  galleryAnim->addChild(stars, kStarBurstZ);
}

// The arrows name the way the pictures move, not the way the numbers go: left brings the next role
// in from the right.
void EntryLayer::onLeftShiftClicked(stage::Node*, void*) { showNextRole(); }

void EntryLayer::onRightShiftClicked(stage::Node*, void*) { showPreviousRole(); }

void EntryLayer::onUpgradeClicked(stage::Node*, void*) { upgradeShownRole(); }

void EntryLayer::onUnlockClicked(stage::Node*, void*) { unlockShownRole(); }

// ==== 4. Gold and stamina

std::string EntryLayer::goldText(int gold) {
  // The sign goes before the x: 50 gives "x50" and -50 gives "-x50". Widening before the negation
  // matters for the lowest int, whose positive value does not fit in an int.
  return gold < 0 ? "-x" + std::to_string(-static_cast<long long>(gold)) : "x" + std::to_string(gold);
}

const std::string& EntryLayer::getGoldText() const { return goldLabel->getString(); }

void EntryLayer::updateHasGold() { goldLabel->setString(goldText(GateMgr::getInstance()->getCurrGold())); }

void EntryLayer::onGoldChanged(stage::Node*, void*) { updateHasGold(); }

void EntryLayer::onThewTick(float) {
  GateMgr* gate = GateMgr::getInstance();
  // With this flag set there is nothing to count, so the timer takes itself off for good; no other
  // place in this class starts it again.
  if (gate->isMaxThew()) {
    unschedule(&EntryLayer::onThewTick);
    return;
  }
  // Stamina falls while the board is shown and rises by 1 per tick otherwise. The finish page of a
  // failed run sits on the board, so that time counts as playing until the board is hidden.
  if (isBoardShown()) {
    if (gate->getCurrThew() > 0) gate->addCurrThew(-kThewDrain, true);
  } else if (gate->getCurrThew() <= kMaxThewByRefill) {
    gate->addCurrThew(1, true);
  }
  gate->saveUserInfo();
}

bool EntryLayer::isThewTicking() const { return isScheduled(&EntryLayer::onThewTick); }

void EntryLayer::onThewClicked(stage::Node*, void*) {
  // The stamina widget has a click call-back but no touch-in one, so the sound that buttons get
  // from onButtonPressed is played here.
  SoundMgr::getInstance()->playEffect(6);
  openThewBuy();
}

// ==== 5. Runs and the board's call-backs

bool EntryLayer::hasThewToStart() const {
  GateMgr* gate = GateMgr::getInstance();
  // Any stamina above 0 is enough to start; the run is paid for by the ticks, not at the start.
  return gate->isMaxThew() || gate->getCurrThew() > 0;
}

void EntryLayer::startOrBuyThew() {
  if (hasThewToStart()) {
    createGame(runRole());
  } else {
    openThewBuy();
  }
}

// The head follows the current role; a locked role in the gallery never becomes it.
int EntryLayer::runRole() const { return headRole->getCurrIndex(); }

// A player past the first launch is offered the big gift until it is taken; a run
// (or the stamina shop) follows when the offer closes.
void EntryLayer::startPressed() {
  GateMgr* gate = GateMgr::getInstance();
  // The offer is skipped for a beginner and for a player who has already taken the gift.
  if (gate->isBeginner() || gate->didBigGift()) {
    startOrBuyThew();
    return;
  }
  auto* gift = new BigGiftWidget(popupParent);
  // The start goes on from the listener, whether or not the gift was taken; without it, closing
  // the offer would leave the player in the menu.
  gift->setCloseListener(this, &EntryLayer::onBigGiftClosed);
  popupParent->layout(true);
}

void EntryLayer::onBigGiftClosed(stage::Node*, void*) { startOrBuyThew(); }

void EntryLayer::onStartClicked(stage::Node*, void*) { startPressed(); }

// Also serves a restart from the finish page. The board is made on the first run and then reused,
// so its call-backs are connected just once, while the role and the start page are set for each
// run.
void EntryLayer::createGame(int roleIndex) {
  if (gameBoard) {
    gameBoard->setVisible(true);
  } else {
    gameBoard = GameBoard::create();
    gameBoard->setName("gameBoard");
    gameBoard->setWonCB(this, &EntryLayer::onGameWon);
    gameBoard->setFailCB(this, &EntryLayer::onGameFailed);
    gameBoard->setShareCB(this, &EntryLayer::onGameShare);
    gameBoard->setQuitCB(this, &EntryLayer::onGameQuit);
    addChild(gameBoard, kBoardZ);
    if (quenz::LaunchOptions::shared().autoplay) gameBoard->addChild(AutoPlayer::create(gameBoard));
  }
  // Kept for the finish page and for a restart, which must use the role of this run even if
  // another one has been chosen since.
  finishRole = roleIndex;
  gameBoard->setGameInfo(roleIndex);
  gameBoard->showStartPage();
  // Hides rootWidget rather than the layer, because the board is a child of the layer and would
  // vanish with it.
  setSelfVisible(false);
}

void EntryLayer::setSelfVisible(bool visible) {
  rootWidget->setVisible(visible);
  // The start button takes the preferred focus again each time the menu returns.
  if (visible) uilib::FocusNavigator::getInstance()->setPreferred(startButton);
}

// Tests for null first, as no board exists before the first run. The flag follows visibility and
// not play, so a finished run counts until its board is hidden.
bool EntryLayer::isBoardShown() const { return gameBoard && gameBoard->isVisible(); }

GameFinishPage* EntryLayer::getFinishPage() const {
  if (!gameBoard) return nullptr;
  // The page is looked up on the board instead of being remembered, so no pointer is left over
  // once it has closed.
  for (stage::Node* child : gameBoard->resultWidgetParent()->getChildren())
    if (auto* page = dynamic_cast<GameFinishPage*>(child)) return page;
  return nullptr;
}

void EntryLayer::onGameQuit(stage::Node*, void*) {
  setSelfVisible(true);
  gameBoard->setVisible(false);
}

// The menu is made visible again underneath, but the board stays up to carry the finish page. The
// Menu button then has only the board to hide, and Restart goes through createGame, which hides
// the menu again.
void EntryLayer::onGameFailed(stage::Node*, void*) {
  setSelfVisible(true);
  auto* page = new GameFinishPage(finishRole, gameBoard->resultWidgetParent());
  page->setMenuCB(this, &EntryLayer::onFinishMenu);
  page->setRestartCB(this, &EntryLayer::onFinishRestart);
  // The page was added after the parent had been laid out, so it needs a layout of its own.
  gameBoard->resultWidgetParent()->layout(true);
}

void EntryLayer::onGameWon(stage::Node*, void*) { setSelfVisible(true); }

void EntryLayer::onGameShare(stage::Node*, void*) { shareScreen(); }

void EntryLayer::onShareClicked(stage::Node*, void*) { shareScreen(); }

void EntryLayer::onFinishMenu(stage::Node*, void*) { gameBoard->setVisible(false); }

void EntryLayer::onFinishRestart(stage::Node*, void*) { createGame(finishRole); }

// ==== 6. Sharing

bool EntryLayer::shareScreen() {
  stage::RenderTarget* target = stage::RenderTarget::create();
  if (!target) return false;
  // During a run the board draws itself into the target; otherwise the whole layer is drawn over
  // opaque black.
  if (isBoardShown()) {
    gameBoard->visitBoard(target);
  } else {
    target->renderNode(this, stage::Color(0, 0, 0, 255));
  }
  std::string picture = SysHelper::getInstance()->getScreenShotName();
  // An empty name or a failed save ends the attempt before anything is handed on, so shareGame is
  // reached only with a picture that was written.
  if (picture.empty() || !target->saveToFile(picture)) return false;
  std::string text = shareMessage();
  stage::Log::format("txt=%s", text.c_str());
  AdBanner::getInstance()->shareGame(text, picture);
  return true;
}

std::string EntryLayer::shareMessage() {
  GateMgr* gate = GateMgr::getInstance();
  LangDef* lang = UiResMgr::getInstance()->getLangDef();
  // Without a language table each text is empty, and the message still forms from the marks and
  // numbers.
  auto text = [lang](int id) { return lang ? lang->getStringById(id) : std::string(); };
  std::string medals = std::to_string(gate->getMedalSumNum());
  std::string message;
  // Index 0 means no title and leaves this part out. Titles start at string 252: index 3 reads
  // string 254 and puts it in angle brackets.
  if (gate->getBestTitleIndex() != 0) message = text(100) + "<" + text(gate->getBestTitleIndex() + 251) + ">,";
  // The medal count appears twice, with a space before the second x: 12 medals give "x12," after
  // text 101 and " x12," after text 102.
  return message + text(101) + "x" + medals + "," + text(102) + " x" + medals + "," + text(103);
}

// ==== 7. Pages

BasPageWidget* EntryLayer::getTopPage() const { return BasPageWidget::topPage(); }

void EntryLayer::openThewBuy() {
  // The page attaches itself to the parent it is given, so the pointer is not kept; getTopPage
  // finds the page later.
  new ThewBuyWidget(popupParent);
  popupParent->layout(true);
}

void EntryLayer::openShop() {
  new ShopPage(popupParent, true);
  popupParent->layout(true);
}

void EntryLayer::openSettings() { BasPageWidget::openOn<SettingWidget>(popupParent); }

void EntryLayer::openHistoryRecord() { BasPageWidget::openOn<HistoryRecordWidget>(popupParent); }

void EntryLayer::openRoleRecord() { BasPageWidget::openOn<ScoreRecordWidget>(popupParent); }

void EntryLayer::openGoalRecord() { BasPageWidget::openOn<GoalRecordWidget>(popupParent); }

void EntryLayer::openDailyReward() { BasPageWidget::openOn<DailyWidget>(popupParent); }

void EntryLayer::checkDailyReward(float) {
  // A run started at once (--run) covers the menu: the reward waits for the next launch.
  if (isBoardShown()) return;
  GateMgr* gate = GateMgr::getInstance();
  // Both tests must pass. Drawing the reward calls setTodayAsLastLogin, which is meant to keep the
  // page from opening again on the same day.
  if (gate->isRewardShow() && !gate->isTodayCurrDay()) openDailyReward();
}

void EntryLayer::onShopClicked(stage::Node*, void*) { openShop(); }

void EntryLayer::onSettingsClicked(stage::Node*, void*) { openSettings(); }

void EntryLayer::onHistoryClicked(stage::Node*, void*) { openHistoryRecord(); }

void EntryLayer::onRoleRankClicked(stage::Node*, void*) { openRoleRecord(); }

void EntryLayer::onGoalsClicked(stage::Node*, void*) { openGoalRecord(); }

void EntryLayer::onCloseClicked(stage::Node*, void*) { stage::Director::shared().end(); }

// ==== 8. Keys

// Esc reaches the page on top (the finish page is one) by itself, and a run the board.
void EntryLayer::keyBackClicked() {
  // Without this test the Esc that closes a page or leaves a run would also end the program.
  if (BasPageWidget::hasOpenPage() || isBoardShown()) return;
  stage::Director::shared().end();
}

// Return and Space press the focused button (the start button at first) through the focus navigator;
// Left and Right switch the gallery until another key shows the focus, which they then move.
void EntryLayer::onKeyPressed(const std::string& name) {
  // The arrows belong to the menu only while nothing covers it, so a key meant for a page or a run
  // does not turn the gallery behind it.
  if (isBoardShown() || getTopPage() || !rootWidget->isVisible()) return;
  if (uilib::FocusNavigator::getInstance()->isFrameShown()) return;
  // The same pairing as the shift buttons: with role 1 in view, Left brings role 2 and Right
  // brings role 4.
  if (name == "Left") showNextRole();
  else if (name == "Right") showPreviousRole();
}
