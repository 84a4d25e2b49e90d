/*
 * Gives a modal page its place among the open pages, its scaled frame and its way out. The
 * constructor joins the host, builds the frame box and appends the page to a shared list; the last
 * shown entry there answers the back key and sets the touch priority for the next page. The build
 * methods hang their pieces on the frame and place them relative to named neighbours. Closing runs
 * from closePage, through the exit move if there is one, to onMoveOutFinished, which takes the
 * page off the list and out of its host before telling the listener.
 */
#include "game/menus/BasPageWidget.h"

#include <algorithm>

#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/core/Ref.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "game/actors/BasAnimSprite.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/services/SoundMgr.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasDialog.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/UiNodeActionFactory.h"

using uilib::AnchorType;

namespace {

// Heard for Esc as well as for the button, since both go through onCloseClicked.
constexpr int kButtonSound = 6;
const stage::Color kDim{128, 128, 128};
constexpr uint8_t kDimOpacity = 128;
// The seated role's and its tip's centres, as shares of the frame's height from its top.
constexpr float kSeatVertical = 0.3f;
constexpr float kTipVertical = 0.14f;
// Room for the priorities of a page's own widgets below the page's.
constexpr int kPriorityStep = 1000;

}  // namespace

// ---- Opening and closing

BasPageWidget::BasPageWidget(uilib::BasWidget* pageHost) : host(pageHost) {
  if (host) {
    host->addChild(this, 1);
    panelSize = stage::Size(host->getAnchoredWidth(), host->getAnchoredHeight());
  }
  setFill("parent");
  setBlockEvent(true);
  // The smaller ratio lets the whole frame fit. A 1920 x 1200 host gives min(1.5, 1.67) = 1.5, so
  // the frame covers 1920 x 1080 with 60 points free above and below. A ratio of zero falls back
  // to 1.
  float fit = std::min(panelSize.width / kFrameWidth, panelSize.height / kFrameHeight);
  frame = addScaledBox(this, "frame", {kFrameWidth, kFrameHeight}, panelSize, fit > 0 ? fit : 1);
  // Served before the menu and before any page already open.
  touchPriority = topPage() ? topPage()->touchPriority - kPriorityStep : uilib::BasDialog::kModalPriority;
  // Appended only after the priority is set, so that topPage() above finds the page below this
  // one.
  openPages().push_back(this);
  stage::KeyDispatcher::shared().addHandler(this);
}

// Covers a page destroyed without having been closed; after a normal close the entry is already
// gone and nothing is erased.
BasPageWidget::~BasPageWidget() { forgetPage(); }

std::vector<BasPageWidget*>& BasPageWidget::openPages() {
  // Plain pointers that own nothing, so each page has to take itself out before it dies.
  static std::vector<BasPageWidget*> pages;
  return pages;
}

void BasPageWidget::forgetPage() {
  auto& pages = openPages();
  pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

bool BasPageWidget::hasOpenPage() { return topPage() != nullptr; }

BasPageWidget* BasPageWidget::topPage() {
  const auto& pages = openPages();
  for (auto page = pages.rbegin(); page != pages.rend(); ++page)
    if ((*page)->isShown()) return *page;
  return nullptr;
}

void BasPageWidget::keyBackClicked() {
  // The closing test keeps a second Esc during the exit from repeating the click sound.
  if (topPage() == this && !closing) onCloseClicked(nullptr, nullptr);
}

bool BasPageWidget::isShown() const { return isShownUpToRoot(this) && isOnStage(); }

bool BasPageWidget::onWheel(stage::Vec2, float, float) { return isVisible() && isOnStage(); }

void BasPageWidget::setTouchPriorityFinished() {
  uilib::BasWidget::setTouchPriorityFinished();
  // Registers with the newly settled priority; a page not yet on stage is registered by onEnter
  // instead.
  if (isOnStage()) stage::TouchDispatcher::shared().addWheelHandler(this, touchPriority);
}

void BasPageWidget::onEnter() {
  uilib::BasWidget::onEnter();
  stage::TouchDispatcher::shared().addWheelHandler(this, touchPriority);
}

void BasPageWidget::onExit() {
  stage::TouchDispatcher::shared().removeWheelHandler(this);
  uilib::BasWidget::onExit();
}

void BasPageWidget::onCloseClicked(stage::Node*, void*) {
  SoundMgr::getInstance()->playEffect(kButtonSound);
  closePage();
}

void BasPageWidget::closePage() {
  // The flag is never reset, so the exit and the steps after it run once however often this is
  // called.
  if (closing) return;
  closing = true;
  if (moveOutAction) {
    moveOut();
  } else {
    // On this path the page may already be deleted when closePage() returns, so callers must not
    // use it afterwards.
    onMoveOutFinished(this, nullptr);
  }
}

void BasPageWidget::onMoveOutFinished(stage::Node*, void*) {
  // Leaving the host may drop the last other reference, yet outSender() is still called on this
  // page below.
  stage::Ref<BasPageWidget> keep(this);
  // Done first, so pageClosed() and the listener no longer see this page through topPage() or
  // hasOpenPage().
  forgetPage();
  pageClosed();
  stage::Callback told = outListener;
  leaveHost();
  if (told) told(outSender(), nullptr);
}

void BasPageWidget::leaveHost() {
  if (parent()) {
    parent()->delChild(this, true);
  } else {
    removeFromParent(true);
  }
}

void BasPageWidget::setStandardActions() {
  moveInAction = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName("movein");
  moveInAction->ease = 16;
  moveInAction->inKind = 3;
  moveInAction->duration = 1.0f;
  moveOutAction = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName("moveout");
  moveOutAction->ease = 0;
  moveOutAction->outKind = 3;
  moveOutAction->duration = 0.2f;
  // This callback completes the close. Without it the page would slide out but stay in the list
  // and in its host.
  moveOutAction->setFinishCB(this, &BasPageWidget::onMoveOutFinished, this);
}

// ---- Pictures and labels

uilib::BasWidget* BasPageWidget::addPicture(uilib::TouchNode* parent, const std::string& image, float k, int z) {
  stage::Sprite* sprite = stage::Sprites::create(image);
  uilib::BasWidget* widget = sprite ? new uilib::BasNodeDelegateWidget(sprite, k) : new uilib::BasWidget();
  parent->addChild(widget, z);
  return widget;
}

uilib::BasWidget* BasPageWidget::addLabel(uilib::TouchNode* parent, const std::string& text,
                                          const std::string& font, stage::Color color, float k) {
  stage::BitmapLabel* label = stage::BitmapLabel::create(text, font);
  uilib::BasWidget* widget = label ? new uilib::BasNodeDelegateWidget(label, k) : new uilib::BasWidget();
  if (label) label->setColor(color);
  parent->addChild(widget, 1);
  return widget;
}

void BasPageWidget::pulseOnce(stage::Node* node, float k) {
  // Ends at 1.0 whatever the scale was before, so it suits only nodes that rest at 1.
  node->runAction(stage::Sequence::create(stage::ScaleTo::create(0.2f, k), stage::ScaleTo::create(0.2f, 1.0f)));
}

// ---- The frame

void BasPageWidget::buildFrame(const std::string& tipImage) {
  // The scenery and the role both join the frame at z 1, so the backdrop is built first to lie
  // behind the role.
  buildBackdrop();
  buildSeatedRole(tipImage);
  buildPanel();
  addCloseButton();
}

void BasPageWidget::buildBackdrop() {
  // Sized to the host and added to the page, not the frame, so it also darkens the strips outside
  // the scaled box.
  stage::ColorLayer* dim = stage::ColorLayer::create(kDim, panelSize.width, panelSize.height);
  dim->setOpacity(kDimOpacity);
  dim->setName("dim");
  addChild(dim, -1);
  stage::Sprite* scenery = stage::Sprites::create("quenz/map/wonbg.png");
  if (!scenery) return;
  stage::Size size = scenery->getContentSize();
  // The larger ratio leaves no gap. A 1000 x 600 picture gives max(1.2, 1.28) = 1.28, becoming
  // 1280 x 768 and spilling 24 points over the top and bottom. The lower bound of 1 avoids
  // dividing by zero.
  float cover = std::max(kFrameHeight / std::max(size.height, 1.0f), kFrameWidth / std::max(size.width, 1.0f));
  auto* background = new uilib::BasNodeDelegateWidget(scenery, cover);
  frame->addChild(background, 1);
  background->setName("background");
  background->setCenterIn("parent");
}

void BasPageWidget::buildSeatedRole(const std::string& tipImage) {
  std::string tipRef = addSeatedRole(frame, GateMgr::getInstance()->getCurrRoleIndex());
  // Both branches of addSeatedRole name a widget "roleBody", even when its picture is missing, so
  // this lookup has something to find.
  uilib::TouchNode* figure = frame->getChildByName("roleBody");
  figure->setLeft("parent", AnchorType::Left);
  figure->leftMargin = 20;
  figure->setVertical("parent", kSeatVertical);
  // The speech tip is drawn in front of the panel it may reach into.
  uilib::BasWidget* tip = addPicture(frame, tipImage, 1, 4);
  tip->setName("tip");
  tip->setLeft(tipRef, AnchorType::Right);
  // The negative margin makes the tip overlap its neighbour by 20 points.
  tip->leftMargin = -20;
  tip->setVertical("parent", kTipVertical);
  tip->setScale(0.2f);
  // The tip waits small and reaches full size 1.1 s after it is built.
  tip->runAction(stage::Sequence::create(stage::Delay::create(0.8f), stage::ScaleTo::create(0.3f, 1.0f)));
}

std::string BasPageWidget::addSeatedRole(uilib::TouchNode* page, int role) {
  if (role == 1) {
    uilib::BasWidget* body = addPicture(page, "quenz/finish/role1sit_body.png");
    body->setName("roleBody");
    uilib::BasWidget* head = addPicture(page, "quenz/finish/role1sit_head.png");
    head->setName("roleHead");
    head->setHorizontal("roleBody", 0.5f);
    head->horOffset = 18;
    head->setBottom("roleBody", AnchorType::Top);
    // Sinks the head 100 points into the body picture, so the two join without a gap.
    head->bottomMargin = -100;
    // The wrapped node bobs, not the widget, so the head's layout and the tip anchored to it stay
    // still. The moves of +5 and -5 cancel out, so the head does not drift. An empty widget fails
    // the cast and is left alone.
    if (auto* wrapped = dynamic_cast<uilib::BasNodeDelegateWidget*>(head)) {
      wrapped->getNode()->runAction(stage::RepeatForever::create(
          stage::Sequence::create(stage::MoveBy::create(0.2f, {0, 5}), stage::MoveBy::create(0.2f, {0, -5}))));
    }
    return "roleHead";
  }
  BasAnimSprite* seated = UiResMgr::getInstance()->getAnimSpriteByName("role" + std::to_string(role) + "_sit");
  uilib::BasWidget* figure = seated ? new uilib::BasNodeDelegateWidget(seated, 1.0f) : new uilib::BasWidget();
  page->addChild(figure, 1);
  figure->setName("roleBody");
  if (seated) seated->playInLoop(-1);
  return "roleBody";
}

void BasPageWidget::buildPanel() {
  constexpr float kScenery = 4.0f / 3;
  // At 4/3 the panel measures about 937 x 680 in the frame, leaving margins of about 171 at the
  // sides and 20 above and below.
  panel = addScaledBox(frame, "panel", {kPanelWidth, kPanelHeight}, {kFrameWidth, kFrameHeight}, kScenery);
}

uilib::BasWidget* BasPageWidget::addScaledBox(uilib::TouchNode* parent, const std::string& name, stage::Size design,
                                              stage::Size area, float k) {
  auto* box = new uilib::BasWidget();
  parent->addChild(box, 2);
  box->setName(name);
  box->setWidth(design.width);
  box->setHeight(design.height);
  // The edges give the scaled size; the design size keeps the box's own space.
  box->setLeft("parent", AnchorType::Left);
  box->setRight("parent", AnchorType::Right);
  box->setTop("parent", AnchorType::Top);
  box->setBottom("parent", AnchorType::Bottom);
  // Half the spare room goes to each side. area must match the parent's real size, as the edges
  // are tied to the parent. A scaled box larger than area gets negative margins and overhangs
  // evenly.
  box->leftMargin = box->rightMargin = (area.width - design.width * k) / 2;
  box->topMargin = box->bottomMargin = (area.height - design.height * k) / 2;
  return box;
}

uilib::BasButton* BasPageWidget::addCloseButton() {
  auto* close = new uilib::BasButton();
  close->setButtonInfo("", "fonts/uifontbig.fnt", "unchecked", {80, 80}, stage::Color::white());
  // One step above the panel's z of 2, so the panel cannot cover the button.
  frame->addChild(close, 3);
  close->setName("close");
  close->setRight("parent", AnchorType::Right);
  close->rightMargin = 10;
  close->setVertical("parent", 0.27f);
  close->setClickCB(this, &BasPageWidget::onCloseClicked);
  return close;
}
