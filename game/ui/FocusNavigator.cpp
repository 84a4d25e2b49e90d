/*
 * Turns keys into focus moves and into touches of its own. onKeyPressed() collects the reachable
 * buttons in reading order, reveal() makes sure that one of them is focused and framed, and the
 * key then moves on or presses. A button is reachable when, of the touch nodes asked in the
 * dispatcher's order, the first to want a touch at its centre is the button or a part of it. Nodes
 * are held weakly between keys, and the frame's steps call keepFocusReachable() to replace a focus
 * that went away.
 */
#include "game/ui/FocusNavigator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/runtime/Director.h"
#include "engine/runtime/KeyDispatcher.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "game/ui/BasPressButton.h"
#include "game/ui/FocusFrame.h"
#include "game/ui/TouchNode.h"

namespace uilib {
namespace {

// Above every layer a screen adds (the board sits at 10000, pages above it).
constexpr int kFrameZOrder = 1 << 28;
// Centres closer than this in height read as one row.
constexpr float kRowTolerance = 12;
// A button off the straight line costs this much per point of sideways offset.
constexpr float kSidewaysWeight = 2;

stage::Vec2 centreOf(const TouchNode* node) {
  stage::Rect box = node->worldBoundingBox();
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

bool isFocusable(TouchNode* node) {
  if (!node->isRegistered() || !node->hasClickCB() || node->blockEvent()) return false;
  if (auto* button = dynamic_cast<BasPressButton*>(node); button && !button->isEnabled()) return false;
  stage::Rect box = node->worldBoundingBox();
  // Boxes of 2 points or less in either direction do not count, and the node itself must accept a
  // touch at its centre.
  return box.size.width > 2 && box.size.height > 2 && node->wouldTakeTouch(centreOf(node));
}

void collectFocusable(stage::Node* node, std::vector<TouchNode*>& out) {
  // A hidden node ends the walk for everything below it.
  if (!node->isVisible()) return;
  if (auto* touchNode = dynamic_cast<TouchNode*>(node); touchNode && isFocusable(touchNode)) out.push_back(touchNode);
  for (stage::Node* child : node->getChildren()) collectFocusable(child, out);
}

bool isSelfOrInside(const TouchNode* taker, const TouchNode* button) {
  // Climbs from the taker towards the root, so a child that takes the touch still counts for its
  // button.
  for (const TouchNode* node = taker; node; node = node->parent())
    if (node == button) return true;
  return false;
}

// True when a touch at the button's centre would go to the button (or a part of
// it) first: nothing above it, such as a modal page, takes it before.
bool isFirstInLine(TouchNode* button, const std::vector<TouchNode*>& order) {
  stage::Vec2 centre = centreOf(button);
  // The first taker decides and later nodes are not asked; without a taker the button is not
  // reachable.
  for (TouchNode* node : order)
    if (node->wouldTakeTouch(centre)) return isSelfOrInside(node, button);
  return false;
}

bool readsBefore(const TouchNode* a, const TouchNode* b) {
  stage::Vec2 pa = centreOf(a), pb = centreOf(b);
  // Larger y is higher up. Centres at y 300 and 292 are 8 apart and go by x; at 300 and 280 the
  // higher one comes first.
  if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;
  return pa.x < pb.x;
}

bool contains(const std::vector<TouchNode*>& buttons, const TouchNode* node) {
  return node && std::find(buttons.begin(), buttons.end(), node) != buttons.end();
}

TouchNode* nearestToScreenCentre(const std::vector<TouchNode*>& buttons) {
  stage::Size win = stage::Director::shared().getWinSize();
  stage::Vec2 middle{win.width / 2, win.height / 2};
  TouchNode* best = nullptr;
  float bestDistance = 0;
  // Within a point of each other, the one that reads first wins (the list is in reading order).
  for (TouchNode* node : buttons) {
    stage::Vec2 d = centreOf(node) - middle;
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // With 50 as the best so far, 49.5 does not replace it but 48 does.
    if (!best || distance + 1 < bestDistance) {
      best = node;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

FocusNavigator* FocusNavigator::getInstance() {
  static FocusNavigator* instance = new FocusNavigator();
  return instance;
}

void FocusNavigator::attach() {
  if (attached) return;
  attached = true;
  stage::KeyDispatcher::shared().addHandler(this);
  // Lower priorities are served first, so INT_MIN lets the navigator see a touch before a button
  // can claim it.
  stage::TouchDispatcher::shared().addTargetedHandler(this, INT_MIN, false);
}

void FocusNavigator::setPreferred(TouchNode* node) { preferred.reset(node); }

TouchNode* FocusNavigator::getFocused() const { return focused.get(); }

bool FocusNavigator::isFrameShown() const {
  FocusFrame* shown = frame.get();
  return shown && shown->isVisible() && shown->target();
}

bool FocusNavigator::isReachable(TouchNode* node) const {
  // Focusable means a touch at its centre would be taken: shown and enabled up to the root.
  if (!node || !node->isOnStage() || !isFocusable(node)) return false;
  return isFirstInLine(node, offerOrder());
}

const std::vector<TouchNode*>& FocusNavigator::offerOrder() const {
  // The list holds plain pointers and is reused while the change count stands still, so the count
  // has to change whenever a touch node comes or goes.
  if (orderChanges == TouchNode::touchTreeChanges()) return order;
  order.clear();
  // Handlers that are not touch nodes, such as this navigator, are left out of the ranking.
  for (stage::TouchHandler* handler : stage::TouchDispatcher::shared().offerOrder())
    if (auto* node = dynamic_cast<TouchNode*>(handler)) order.push_back(node);
  orderChanges = TouchNode::touchTreeChanges();
  return order;
}

void FocusNavigator::keepFocusReachable() {
  // After a click the focus stays remembered, but no frame is brought back until a key asks for
  // it.
  if (!keyboardMode) return;
  FocusFrame* shown = frame.get();
  TouchNode* target = focused.get();
  if (isSuspended()) {
    // Only the frame loses its target; focused is kept, so the same button can be framed again
    // after the suspension.
    target = nullptr;
  } else if (!isReachable(target)) {
    std::vector<TouchNode*> buttons = reachableButtons();
    target = buttons.empty() ? nullptr
             : contains(buttons, preferred.get()) ? preferred.get()
                                                  : nearestToScreenCentre(buttons);
    // Without a reachable button the old focus stays stored and the frame hides; the next step
    // looks again.
    if (target) focused.reset(target);
  }
  // follow() runs the frame's update(), which calls this method again, so the check for a change
  // is what ends the recursion.
  if (shown && shown->target() != target) shown->follow(target);
}

std::vector<TouchNode*> FocusNavigator::reachableButtons() const {
  std::vector<TouchNode*> buttons;
  stage::Scene* scene = stage::Director::shared().getRunningScene();
  if (!scene) return buttons;
  std::vector<TouchNode*> focusable;
  collectFocusable(scene, focusable);
  const std::vector<TouchNode*>& ranked = offerOrder();
  for (TouchNode* node : focusable)
    if (isFirstInLine(node, ranked)) buttons.push_back(node);
  std::stable_sort(buttons.begin(), buttons.end(), readsBefore);
  return buttons;
}

void FocusNavigator::onKeyPressed(const std::string& name) {
  bool move = name == "Up" || name == "Down" || name == "Left" || name == "Right" || name == "Tab";
  bool press = name == "Return" || name == "Space" || name == "Keypad Enter";
  if (!move && !press) return;
  if (isSuspended()) {
    if (FocusFrame* shown = frame.get()) shown->follow(nullptr);
    return;
  }
  // Left and Right are the screens' own until the focus shows (the menu's gallery turns with them).
  if (!isFrameShown() && (name == "Left" || name == "Right")) return;
  std::vector<TouchNode*> buttons = reachableButtons();
  // From here on the list is not empty, so reveal() finds a start and moveToNext() has a front to
  // wrap to.
  if (buttons.empty()) return;
  // A press key presses at once (on the menu Return starts a run); a move key first only shows the focus.
  bool revealed = reveal(buttons);
  if (press) pressFocused();
  else if (revealed) return;
  else if (name == "Tab") moveToNext(buttons);
  else if (name == "Up") moveBy({0, 1}, buttons);
  else if (name == "Down") moveBy({0, -1}, buttons);
  else if (name == "Left") moveBy({-1, 0}, buttons);
  else moveBy({1, 0}, buttons);
}

bool FocusNavigator::reveal(const std::vector<TouchNode*>& buttons) {
  // A shown frame whose button is no longer in the list also needs revealing, so a move key then
  // only picks a new start.
  if (isFrameShown() && contains(buttons, focused.get())) return false;
  TouchNode* start = contains(buttons, focused.get())     ? focused.get()
                     : contains(buttons, preferred.get()) ? preferred.get()
                                                          : nearestToScreenCentre(buttons);
  focus(start);
  return true;
}

void FocusNavigator::moveBy(stage::Vec2 direction, const std::vector<TouchNode*>& buttons) {
  stage::Vec2 from = centreOf(focused.get());
  TouchNode* best = nullptr;
  float bestScore = 0;
  for (TouchNode* node : buttons) {
    stage::Vec2 offset = centreOf(node) - from;
    float along = offset.x * direction.x + offset.y * direction.y;
    // Buttons level with or behind the start are skipped, and so is the focused button itself,
    // whose offset is 0.
    if (along <= 1) continue;
    float sideways = std::fabs(offset.x * direction.y - offset.y * direction.x);
    // Going right from (100, 100), a button at (200, 100) scores 100, while one at (150, 130)
    // scores 50 + 2 * 30 = 110, so the straight one wins although the other is closer.
    float score = along + kSidewaysWeight * sideways;
    if (!best || score < bestScore) {
      best = node;
      bestScore = score;
    }
  }
  if (best) focus(best);
}

void FocusNavigator::moveToNext(const std::vector<TouchNode*>& buttons) {
  auto at = std::find(buttons.begin(), buttons.end(), focused.get());
  // The last button, or a focus that is not in the list, leads to the first.
  focus(at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1));
}

void FocusNavigator::pressFocused() {
  TouchNode* node = focused.get();
  if (!node) return;
  // Read once for both halves of the click, so the touch does not move even if the button does
  // when pressed.
  stage::Vec2 centre = centreOf(node);
  // Set only round the two calls, so that onTouchBegan() can tell this touch from a real one and
  // leaves the frame up.
  pressing = true;
  stage::TouchDispatcher::shared().touchBegan(kPressTouchId, centre);
  stage::TouchDispatcher::shared().touchEnded(kPressTouchId, centre);
  pressing = false;
}

void FocusNavigator::focus(TouchNode* node) {
  keyboardMode = true;
  // focused changes before follow(), because the frame's update() compares its target with focused
  // and would otherwise return to the old button.
  focused.reset(node);
  if (FocusFrame* shown = frameInRunningScene()) shown->follow(node);
}

void FocusNavigator::hideFrame() {
  // Cleared before follow(nullptr); otherwise the update inside it would call keepFocusReachable()
  // and put the frame straight back.
  keyboardMode = false;
  if (FocusFrame* shown = frame.get()) shown->follow(nullptr);
}

bool FocusNavigator::onTouchBegan(stage::Touch*) {
  if (!pressing) hideFrame();
  // Not claiming lets the touch go on to the buttons.
  return false;
}

FocusFrame* FocusNavigator::frameInRunningScene() {
  stage::Scene* scene = stage::Director::shared().getRunningScene();
  if (!scene) return nullptr;
  FocusFrame* current = frame.get();
  // A frame belongs to one scene. After a scene change the old one is removed from its parent and
  // a new one is made.
  if (current && current->getParent() == scene) return current;
  if (current) current->removeFromParent(true);
  current = FocusFrame::create();
  // The scene's hold keeps the new frame alive, as the navigator's own reference is weak.
  scene->addChild(current, kFrameZOrder);
  frame.reset(current);
  return current;
}

}  // namespace uilib
