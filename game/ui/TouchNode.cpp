/*
 * Keeps a tree of named UI nodes beside the engine's own tree, places them by rules that refer to
 * a parent or sibling, and routes touches through them. A layout sizes the starting node, marks
 * its descendants as unplaced, then settles the children level by level and finally sets touch
 * priorities. The placing rules share the four rect edges and the done flags, which
 * finishPlacement turns into a size and a centre. A touch passes from the dispatcher through
 * press, move and release to overridable events, and on request to the parent's listener methods.
 */
#include "game/ui/TouchNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "game/ui/NameGenerator.h"

// Sections: construction and tree, naming, flags, hit tests, sizes, placing
// rules, layout passes, touch priority, touch handling, stage life.

namespace uilib {

// ---- Construction and tree

TouchNode::TouchNode(TouchNode* parent) {
  releaseLater();
  name = NameGenerator::getInstance()->getUnusedName();
  stage::Node::setName(name);
  setAnchorPoint({0.5f, 0.5f});
  if (parent) parent->addChild(this, 1);
}

// A node that dies while its parent still lists it (it left only the engine
// tree) is struck from the parent's lists, the subclasses' ones included.
TouchNode::~TouchNode() {
  ++treeChanges;
  // A child held elsewhere can outlive this node; clearing its link turns it into a top node
  // instead of leaving it a pointer to freed memory.
  for (auto& [child, childName] : nameByChild) child->parentNode = nullptr;
  if (parentNode) parentNode->delChild(this, false);
}

bool TouchNode::addChild(TouchNode* child, int z) {
  if (!child || child == this) {
    stage::Log::line("TouchNode::addChild,error,a node can not be its own child");
    return false;
  }
  // Leaves the former uilib parent first, which also takes the child out of the engine tree. An
  // engine parent still present after that is one uilib does not manage, so the child is refused.
  if (child->parentNode) child->setParent(nullptr);
  if (child->getParent()) {
    stage::Log::line("TouchNode::addChild,error,child already hangs in the engine tree");
    return false;
  }
  // The uilib parent is set first: a child that enters the stage here must not
  // take itself for a top node.
  child->parentNode = this;
  stage::Node::addChild(child, z);
  if (child->getParent() != this) {  // the engine tree refused it and said why
    child->parentNode = nullptr;
    return false;
  }
  while (child->name.empty() || childByName.count(child->name)) child->takeGeneratedName();
  // The loop above has already replaced an empty or taken name. A second child called "ok"
  // therefore gets a generated name, and look-ups of "ok" still find the first one.
  childByName[child->name] = child;
  nameByChild[child] = child->name;
  dirty = true;
  return true;
}

void TouchNode::takeGeneratedName() {
  name = NameGenerator::getInstance()->getUnusedName();
  stage::Node::setName(name);
}

void TouchNode::forgetChild(TouchNode* child) {
  // The name comes from the recorded pair, which is the key used in childByName. The layout lists
  // are cleared too, so no later pass reaches a child that has left.
  auto it = nameByChild.find(child);
  if (it == nameByChild.end()) return;
  childByName.erase(it->second);
  doneList.erase(it->second);
  pendingList.erase(it->second);
  nameByChild.erase(it);
}

void TouchNode::delChild(TouchNode* child, bool cleanup) {
  if (!nameByChild.count(child)) return;
  // The records and the parent link go before removeChild, which may free the child: its
  // destructor then has no parent to report to. Without cleanup the engine tree is left alone.
  forgetChild(child);
  child->parentNode = nullptr;
  if (cleanup) removeChild(child, true);
  dirty = true;
}

void TouchNode::delAllChild() {
  // Walks a copy of the children, so the maps can stay untouched until the end. Each parent link
  // is cut before the removal, which keeps a dying child's destructor from changing those maps
  // during the walk.
  for (TouchNode* child : childList()) {
    child->parentNode = nullptr;
    if (!child->childByName.empty()) child->delAllChild();
    removeChild(child, true);
  }
  childByName.clear();
  nameByChild.clear();
  doneList.clear();
  pendingList.clear();
  dirty = true;
}

void TouchNode::setParent(TouchNode* p) {
  retain();  // leaving the parent drops its reference; p (or the frame's end) takes over
  if (parentNode) parentNode->delChild(this, true);
  parentNode = nullptr;
  if (p) p->addChild(this, 1);
  releaseLater();
}

std::vector<TouchNode*> TouchNode::childList() const {
  std::vector<TouchNode*> children;
  children.reserve(childByName.size());
  for (auto& [childName, child] : childByName) children.push_back(child);
  return children;
}

TouchNode* TouchNode::getChildByName(const std::string& childName) const {
  auto it = childByName.find(childName);
  return it == childByName.end() ? nullptr : it->second;
}

bool TouchNode::hasChildByName(const std::string& childName) const { return childByName.count(childName) > 0; }

TouchNode* TouchNode::rootParent() {
  TouchNode* node = this;
  while (node->parentNode) node = node->parentNode;
  return node;
}

bool TouchNode::isParentOf(const TouchNode* node) const { return node && node->parentNode == this; }

bool TouchNode::isChildOf(const TouchNode* node) const { return node && parentNode == node; }

TouchNode* TouchNode::getAnchorNode(const std::string& ref) {
  if (!parentNode) return nullptr;
  // References reach one level only: the parent or a sibling. The parent's name is tried before
  // the siblings, so a sibling with the same name could not be reached; setChildName refuses such
  // a name.
  if (ref == "parent" || ref == parentNode->name) return parentNode;
  if (ref == name) {
    stage::Log::line("TouchNode::getAnchorNode,can not anchor to self,please check!");
    return nullptr;
  }
  return parentNode->getChildByName(ref);
}

// ---- Naming

bool TouchNode::setName(const std::string& newName) {
  if (newName == "parent") {
    stage::Log::line("TouchNode::setName,error,parent is reserved by uilib");
    return false;
  }
  if (newName == "child") {
    stage::Log::line("TouchNode::setName,error child is reserved by uilib");
    return false;
  }
  // Under a parent the name is also a key in the parent's maps, so the parent makes the change and
  // can refuse a duplicate.
  if (parentNode) return parentNode->setChildName(this, newName);
  name = newName;
  stage::Node::setName(name);
  return true;
}

bool TouchNode::setChildName(TouchNode* child, const std::string& newName) {
  auto it = nameByChild.find(child);
  if (it == nameByChild.end()) return false;
  // Tested before the duplicate check, which would otherwise find the child itself and refuse its
  // own name.
  if (it->second == newName) return true;
  if (newName == name) {
    stage::Log::line("TouchNode::setChildName,you can not set child name same with parent!");
    return false;
  }
  if (childByName.count(newName)) return false;
  childByName.erase(it->second);
  childByName[newName] = child;
  it->second = newName;
  child->name = newName;
  child->stage::Node::setName(newName);
  return true;
}

// ---- Flags

void TouchNode::setEnabled(bool b) {
  enabled = b;
  // Overwrites the children's own flags: a child disabled on its own is enabled again when its
  // parent is.
  for (TouchNode* child : childList()) child->setEnabled(b);
}

void TouchNode::moveInStart() {
  for (TouchNode* child : childList()) child->moveInStart();
}

void TouchNode::moveOutStart() {
  for (TouchNode* child : childList()) child->moveOutStart();
}

void TouchNode::setSizeLimitedToParent() {
  setMaxWidthRefSize("parent", 1.0f);
  setMaxHeightRefSize("parent", 1.0f);
}

// ---- Hit tests

bool TouchNode::containClickPosition(stage::Vec2 worldPoint) {
  if (!isVisible()) return false;
  stage::Node* above = getParent();
  // The bounding box is in the parent's space, so the world point is converted there first.
  // Without a parent the two spaces are taken as the same. The clipping test then rejects a point
  // on a part of the node that a clipping ancestor hides.
  stage::Vec2 point = above ? above->convertToNodeSpace(worldPoint) : worldPoint;
  return boundingBox().containsPoint(point) && !stage::ClippingNode::clipsOut(this, worldPoint);
}

bool TouchNode::containClickPosition(stage::Touch* touch) {
  return touch && containClickPosition(touch->getLocation());
}

// ---- Sizes

void TouchNode::getShowSprite(std::vector<stage::Sprite*>&, stage::Size&) {}

void TouchNode::getPreferedSize(stage::Size& size) {
  // A positive width or height is a design size and replaces the policy's answer for that
  // dimension. With width 200, height 0 and the default policy, the result is 200 x 480.
  if (width > 0 && height > 0) {
    size = stage::Size(width, height);
    return;
  }
  SizePolicy::getPreferedSize(size);
  if (width > 0) size.width = width;
  if (height > 0) size.height = height;
}

void TouchNode::adjustSize(stage::Size& size) {
  // Here the limits come after the design size, unlike in getPreferedSize: a width of 200 under a
  // maximum of 150 ends as 150.
  if (width > 0) size.width = width;
  if (height > 0) size.height = height;
  SizePolicy::adjustSize(size);
}

void TouchNode::getRefSize(const std::string& ref, stage::Size& size) {
  if (ref.empty()) {
    size = stage::Size();
    return;
  }
  TouchNode* node = getAnchorNode(ref);
  // An unknown name leaves size as the caller passed it in.
  if (!node) return;
  if (node->anchored) {
    size = stage::Size(node->anchoredWidth, node->anchoredHeight);
  } else if (hasFixedDesignSize()) {
    size = stage::Size(width, height);
  } else if (node == parentNode && node->preferToChildMax) {
    size = stage::Size();
  } else if (resolvingRef) {
    // The reference's size depends on this node's own: give up on the limit.
    stage::Log::line("TouchNode::getRefSize,error,size references form a loop at " + name);
    size = stage::Size();
  } else {
    // Marks a query in progress. If the reference's preferred size depends on this node and the
    // question comes back here, the branch above ends the recursion with 0 x 0.
    resolvingRef = true;
    node->getPreferedSize(size);
    resolvingRef = false;
  }
}

bool TouchNode::isRefSizeKnown(const std::string& ref) {
  // The unknown case is an unplaced parent that takes its size from its children. getRefSize would
  // answer 0 x 0 for it, and using that as a maximum would shrink the child to nothing.
  TouchNode* node = getAnchorNode(ref);
  return !(node && node == parentNode && !node->anchored && node->preferToChildMax && !hasFixedDesignSize());
}

void TouchNode::maxOverChildren(stage::Size& size) const {
  if (childByName.empty()) {
    // The negative size marks "no children"; referenceRect treats a node with such a size as not
    // ready.
    size = stage::Size(-1, -1);
    return;
  }
  size = stage::Size();
  // Each dimension is taken separately, so children of 100 x 20 and 60 x 50 give 100 x 50. A
  // placed child counts with its final size, an unplaced one with its preferred size.
  for (TouchNode* child : childList()) {
    stage::Size childSize(child->anchoredWidth, child->anchoredHeight);
    if (!child->anchored) child->getPreferedSize(childSize);
    size.width = std::max(size.width, childSize.width);
    size.height = std::max(size.height, childSize.height);
  }
}

void TouchNode::getChildMaxPreferedSize(stage::Size& size) { maxOverChildren(size); }

void TouchNode::getSilbingMaxPreferedSize(stage::Size& size) {
  if (parentNode) parentNode->maxOverChildren(size);
}

void TouchNode::setAnchoredSize(float w, float h) {
  BasAnchor::setAnchoredSize(w, h);
  // Such a node is stretched by scale: a design width of 200 laid out at 300 gives a horizontal
  // scale of 1.5.
  if (scaledByDesignSize()) {
    setScaleX(w / width);
    setScaleY(h / height);
  }
}

stage::Size TouchNode::layoutSpaceSize() const {
  // Children of a scaled node are placed in its unscaled design space, because the node's scale is
  // applied to them as well. Using the anchored size here would scale them twice.
  if (scaledByDesignSize()) return {width, height};
  return {anchoredWidth, anchoredHeight};
}

// ---- Placing rules

TouchNode::RefRect TouchNode::referenceRect(const std::string& ref, const char* faultLine, OriginBy by) {
  RefRect result;
  // An empty or unresolved reference returns the default answer, and the calling rule is passed
  // over. A reference that exists but is not placed yet sets answer to false, which fails the
  // caller's attempt so that it is tried again in a later round.
  if (ref.empty()) return result;
  TouchNode* node = getAnchorNode(ref);
  if (!node) {
    stage::Log::line(faultLine + ref);
    return result;
  }
  if (!node->anchored || node->anchoredWidth < 0 || node->anchoredHeight < 0) {
    result.answer = false;
    return result;
  }
  result.ready = true;
  // Children are positioned in the parent's own space, so its rectangle starts at 0, 0 wherever
  // the parent itself lies.
  if (node == parentNode) {
    result.rect = stage::Rect({0, 0}, node->layoutSpaceSize());
    return result;
  }
  stage::Size size(node->anchoredWidth, node->anchoredHeight);
  // The origin is the sibling's lower-left corner in the shared parent space.
  stage::Size extent = by == OriginBy::AnchoredSize
                           ? size
                           : stage::Size(node->getContentSize().width * node->getScaleX(),
                                         node->getContentSize().height * node->getScaleY());
  stage::Vec2 anchor = node->getAnchorPoint();
  // A sibling centred at (100, 50) with an extent of 80 x 20 and anchor (0.5, 0.5) has its origin
  // at (60, 40).
  result.rect = stage::Rect(node->layoutPos - stage::Vec2(anchor.x * extent.width, anchor.y * extent.height), size);
  return result;
}

namespace {

// The x of the reference's Left or Right edge; false for another type.
bool horizontalEdge(AnchorType type, const stage::Rect& r, float& edge) {
  if (type != AnchorType::Left && type != AnchorType::Right) return false;
  edge = type == AnchorType::Left ? r.minX() : r.maxX();
  return true;
}

// The y of the reference's Top or Bottom edge; false for another type.
bool verticalEdge(AnchorType type, const stage::Rect& r, float& edge) {
  if (type != AnchorType::Top && type != AnchorType::Bottom) return false;
  edge = type == AnchorType::Top ? r.maxY() : r.minY();
  return true;
}

}  // namespace

bool TouchNode::handleLeft(const stage::Size& pref) {
  RefRect ref = referenceRect(leftRef, "TouchNode::handleLeft,invalid anchorLeft=", OriginBy::ContentSize);
  float edge = 0;
  if (!ref.ready) return ref.answer;
  if (!horizontalEdge(leftType, ref.rect, edge)) return false;
  rectLeft = edge + leftMargin;
  leftDone = true;
  // Until a right edge is fixed, the preferred width supplies it: a reference edge at 60, a margin
  // of 5 and a width of 100 give 65 to 165.
  if (!rightDone) rectRight = rectLeft + pref.width;
  return true;
}

bool TouchNode::handleRight(const stage::Size& pref) {
  RefRect ref = referenceRect(rightRef, "TouchNode::handleRight,invalid anchorRight=", OriginBy::ContentSize);
  float edge = 0;
  if (!ref.ready) return ref.answer;
  if (!horizontalEdge(rightType, ref.rect, edge)) return false;
  rectRight = edge - rightMargin;
  rightDone = true;
  // When the left edge is already fixed it stays, and the node stretches between both. A left edge
  // of 65 with a reference edge at 300 and a margin of 10 gives a width of 225, whatever the
  // preferred width.
  if (!leftDone) rectLeft = rectRight - pref.width;
  return true;
}

bool TouchNode::handleTop(const stage::Size& pref) {
  RefRect ref = referenceRect(topRef, "TouchNode::handleTop,invalid anchorTop=", OriginBy::ContentSize);
  float edge = 0;
  if (!ref.ready) return ref.answer;
  if (!verticalEdge(topType, ref.rect, edge)) return false;
  // The y axis points up, so a top margin lowers the edge and a bottom margin raises it.
  rectTop = edge - topMargin;
  topDone = true;
  if (!bottomDone) rectBottom = rectTop - pref.height;
  return true;
}

bool TouchNode::handleBottom(const stage::Size& pref) {
  RefRect ref = referenceRect(bottomRef, "TouchNode::handleBottom,invalid anchorBottom=", OriginBy::ContentSize);
  float edge = 0;
  if (!ref.ready) return ref.answer;
  if (!verticalEdge(bottomType, ref.rect, edge)) return false;
  rectBottom = edge + bottomMargin;
  bottomDone = true;
  if (!topDone) rectTop = rectBottom + pref.height;
  return true;
}

bool TouchNode::handleHorizontal(const stage::Size& pref) {
  RefRect ref =
      referenceRect(horRef, "TouchNode::handleHorizontal,invalid anchorHorizontal=", OriginBy::ContentSize);
  if (!ref.ready) return ref.answer;
  // The factor runs from 0 at the reference's left edge to 1 at its right. On a reference from 0
  // to 400, a factor of 0.25 puts the centre at 100; a width of 60, no margins and an offset of 10
  // then give 80 to 140.
  float c = ref.rect.minX() + horFactor * ref.rect.size.width;
  rectLeft = c - pref.width / 2 + leftMargin + horOffset;
  rectRight = c + pref.width / 2 - rightMargin + horOffset;
  leftDone = rightDone = true;
  return true;
}

bool TouchNode::handleVertical(const stage::Size& pref) {
  RefRect ref = referenceRect(verRef, "TouchNode::handleVertical,invalid anchorVertical=", OriginBy::ContentSize);
  if (!ref.ready) return ref.answer;
  // The vertical factor counts from the top: 0.25 on a height of 200 puts the centre at 150 above
  // the lower edge. A positive offset moves the node down.
  float c = ref.rect.minY() + (1 - verFactor) * ref.rect.size.height;
  rectTop = c + pref.height / 2 - topMargin - verOffset;
  rectBottom = c - pref.height / 2 + bottomMargin - verOffset;
  topDone = bottomDone = true;
  return true;
}

bool TouchNode::handleFill(const stage::Size&) {
  RefRect ref = referenceRect(fillRef, "TouchNode::handleFill,invalid anchorFill=", OriginBy::AnchoredSize);
  if (!ref.ready) return ref.answer;
  // The preferred size plays no part; the reference's rectangle less the margins decides the size.
  rectLeft = ref.rect.minX() + leftMargin;
  rectRight = ref.rect.maxX() - rightMargin;
  rectTop = ref.rect.maxY() - topMargin;
  rectBottom = ref.rect.minY() + bottomMargin;
  return true;
}

bool TouchNode::handleCenterIn(const stage::Size& pref) {
  RefRect ref = referenceRect(centerInRef, "TouchNode::handleCenterIn,invalid anchorCenterIn=", OriginBy::AnchoredSize);
  if (!ref.ready) return ref.answer;
  rectLeft = ref.rect.midX() - pref.width / 2;
  rectRight = rectLeft + pref.width;
  rectTop = ref.rect.midY() + pref.height / 2;
  rectBottom = rectTop - pref.height;
  return true;
}

// ---- Layout passes

bool TouchNode::doRelativeLayout() {
  stage::Size pref;
  getPreferedSize(pref);
  rectLeft = 0;
  rectRight = pref.width;
  rectTop = 0;
  rectBottom = pref.height;
  // Cleared on each attempt, since an earlier one may have set some flags before it met a
  // reference that was not ready.
  leftDone = rightDone = topDone = bottomDone = false;
  if (!handleHorizontal(pref) || !handleVertical(pref) || !handleLeft(pref) || !handleRight(pref) ||
      !handleTop(pref) || !handleBottom(pref)) {
    return false;
  }
  // Each axis needs at least one rule that fixed an edge. A node without one stays pending.
  if (!(leftDone || rightDone) || !(topDone || bottomDone)) return false;
  finishPlacement();
  return true;
}

bool TouchNode::doAbsoluateLayout() {
  stage::Size pref;
  getPreferedSize(pref);
  BasAnchor::setAnchoredSize(pref.width, pref.height);
  // The order matters when several rules are set, because a later one overwrites the edges of an
  // earlier one: a fill replaces a centring.
  if (!handleCenterIn(pref) || !handleFill(pref) || !handleHorizontal(pref) || !handleVertical(pref)) return false;
  finishPlacement();
  return true;
}

void TouchNode::finishPlacement() {
  float w = rectRight - rectLeft;
  float h = rectTop - rectBottom;
  setAnchoredSize(w, h);
  // The position is the centre, matching the anchor point that layoutCompleted sets. Edges 65 and
  // 165 with 50 and 90 give 100 x 40 at (115, 70). The node is marked anchored last, once its size
  // and position can serve as a reference for others.
  layoutPos = stage::Vec2(rectLeft + w / 2, rectBottom + h / 2);
  layoutCompleted();
  setAnchored(true);
}

void TouchNode::layoutCompleted() {
  // A top node has no rule that places it, so it keeps the position it was given.
  if (!parentNode) return;
  setAnchorPoint({0.5f, 0.5f});
  setPosition(layoutPos);
}

void TouchNode::layout(bool force) {
  if (force) dirty = true;
  if (!dirty) return;
  // Descendants lose their anchored mark first, so that no rule in this pass reads a size or
  // position left from the previous one.
  invalidAllChild();
  stage::Size size(anchoredWidth, anchoredHeight);
  // A top node asks for its preferred size each time. A child laid out on its own keeps the size
  // its parent's layout gave it and asks only when it has none.
  if (!parentNode) {
    layoutPos = getPosition();
    getPreferedSize(size);
  } else if (!(anchoredWidth > 0 && anchoredHeight > 0)) {
    getPreferedSize(size);
  }
  setAnchoredSize(size.width, size.height);
  setAnchored(true);
  layoutCompleted();
  reLayout();
  resetTouchPriority();
  dirty = false;
}

void TouchNode::invalidAllChild() {
  for (TouchNode* child : childList()) {
    child->setAnchored(false);
    child->dirty = true;
    child->invalidAllChild();
  }
}

void TouchNode::reLayout() {
  doneList.clear();
  pendingList.clear();
  childLayoutStarted();
  // Children with absolute rules are tried at once, and those whose reference is not ready join
  // the relative ones in the pending list.
  for (TouchNode* child : childList()) {
    if (child->isAbsoluteLocation()) {
      (child->doAbsoluateLayout() ? doneList : pendingList)[child->name] = child;
    } else if (child->isRelativeLocation()) {
      pendingList[child->name] = child;
    } else {
      stage::Log::line("TouchNode::reLayout,no valid layout info for node" + child->name);
    }
  }
  // A child without usable placing rules is in neither list. The counts then differ and this
  // node's pass ends here, before the remaining children are placed and without
  // childLayoutCompleted.
  if (doneList.size() + pendingList.size() != childByName.size()) {
    checkChildLocationValid();
    return;
  }
  doLayout();
  childLayoutCompleted();
}

void TouchNode::doLayout() {
  // Repeats until the references are settled, as a node can be placed only after the one it refers
  // to. If a refers to b, b to c and c to the parent, and they are visited in that order, the
  // rounds place c, then b, then a.
  while (!pendingList.empty()) {
    size_t before = pendingList.size();
    for (auto it = pendingList.begin(); it != pendingList.end();) {
      TouchNode* child = it->second;
      bool placed = child->isAbsoluteLocation() ? child->doAbsoluateLayout() : child->doRelativeLayout();
      if (!placed) {
        ++it;
        continue;
      }
      doneList[it->first] = child;
      it = pendingList.erase(it);
    }
    // A round that places nothing would repeat for ever, for example when two siblings refer to
    // each other, so the pass gives up.
    if (pendingList.size() == before) {
      stage::Log::line("TouchNode::doLayout,no Node layout success in this loop why?");
      return;
    }
  }
  // The next level starts only now, because grandchildren may refer to the final size of any child
  // here.
  for (TouchNode* child : childList()) child->reLayout();
}

bool TouchNode::checkChildLocationValid() {
  for (TouchNode* child : childList()) {
    if (!child->isValidLocation()) {
      stage::Log::line("TouchNode::checkChildLocationValid: child" + child->name + " has invalid location,please check");
      return false;
    }
  }
  return true;
}

// ---- Touch priority

void TouchNode::resetTouchPriority() {
  // A node's number is kept strictly below its parent's. Under a parent at 0, a node at 0 moves to
  // -1 while one at -5 stays as it is.
  if (parentNode && touchPriority >= parentNode->touchPriority) touchPriority = parentNode->touchPriority - 1;
  registerTouch();
  for (TouchNode* child : childList()) {
    if (child->touchPriority >= touchPriority) child->touchPriority = touchPriority - 1;
    child->registerTouch();
    child->setTouchPriorityFinished();
    if (!child->childByName.empty()) child->resetTouchPriority();
  }
  setTouchPriorityFinished();
}

// Re-adding a registered handler moves it to the new priority and keeps a touch
// it has claimed, so a layout during a press does not lose the release.
void TouchNode::registerTouch() {
  ++treeChanges;
  stage::TouchDispatcher::shared().addTargetedHandler(this, touchPriority, true);
  registered = true;
}

// ---- Touch handling

bool TouchNode::isShownUpToRoot(const stage::Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

bool TouchNode::shownAndEnabledAbove() const {
  if (!isShownUpToRoot(getParent())) return false;
  // Visibility above was checked along the engine tree, which can contain plain nodes; the enabled
  // flag exists only on uilib parents, so this walk follows those.
  for (const TouchNode* above = parentNode; above; above = above->parentNode) {
    if (!above->enabled) return false;
  }
  return true;
}

// Neither the position nor this node's own enabled flag counts: a shown blocker takes touches
// anywhere on the screen.
bool TouchNode::takesAsBlocker() const { return isOnStage() && blocking && isVisible() && shownAndEnabledAbove(); }

bool TouchNode::takesAsTarget() const {
  return isOnStage() && touchable && enabled && isVisible() && shownAndEnabledAbove();
}

bool TouchNode::wouldTakeTouch(stage::Vec2 worldPoint) {
  return takesAsBlocker() || (takesAsTarget() && containClickPosition(worldPoint));
}

bool TouchNode::onTouchBegan(stage::Touch* touch) {
  if (takesAsBlocker()) {
    // The touch may lie outside a blocker, so its real position is recorded. A blocker that is not
    // touchable still claims the touch, but pressed stays false and the later touch calls do
    // nothing.
    touchInside = containClickPosition(touch);
    if (touchable) press(touch);
    return true;
  }
  if (!takesAsTarget() || !containClickPosition(touch)) return false;
  touchInside = true;
  press(touch);
  return true;
}

void TouchNode::press(stage::Touch* touch) {
  pressed = true;
  touchPressEvent(touch);
  if (forwardToParent && parentNode) parentNode->listenerPressEvent(touch);
}

void TouchNode::onTouchMoved(stage::Touch* touch) {
  if (!pressed) return;
  touchMoveEvent(touch);
  if (forwardToParent && parentNode) parentNode->listenerMoveEvent(touch);
  if (!parentNode) return;
  bool inside = containClickPosition(touch);
  // The in and out events come only when the touch crosses the border, not on each move. A top
  // node returns before this point and gets neither.
  if (inside == touchInside) return;
  touchInside = inside;
  if (inside) {
    touchMoveInEvent(touch);
  } else {
    touchMoveOutEvent(touch);
  }
}

void TouchNode::onTouchEnded(stage::Touch* touch) {
  if (!pressed) return;
  // Cleared before the call-backs, so a further end or cancel arriving while they run is ignored.
  pressed = false;
  touchInside = containClickPosition(touch);
  // The parent is asked first, and true consumes the release: the node's own release event, and
  // the click it would raise, are left out. A scroll area uses this to keep a drag from clicking
  // an item.
  if (forwardToParent && parentNode && parentNode->listenerReleaseEvent(touch)) return;
  touchReleaseEvent(touch);
}

void TouchNode::onTouchCancelled(stage::Touch* touch) {
  if (!pressed) return;
  pressed = false;
  if (forwardToParent && parentNode) parentNode->listenerCancelEvent(touch);
  if (!touchInside) return;
  touchInside = false;
  // A cancelled touch gets the move-out event instead of a release, so it raises no click; a touch
  // already outside had that event before.
  touchMoveOutEvent(touch);
}

void TouchNode::listenerPressEvent(stage::Touch*) {}

void TouchNode::listenerMoveEvent(stage::Touch*) {}

bool TouchNode::listenerReleaseEvent(stage::Touch*) { return false; }

void TouchNode::listenerCancelEvent(stage::Touch*) {}

void TouchNode::touchPressEvent(stage::Touch*) {}

void TouchNode::touchMoveInEvent(stage::Touch*) {}

void TouchNode::touchMoveOutEvent(stage::Touch*) {}

void TouchNode::touchMoveEvent(stage::Touch*) {}

void TouchNode::touchReleaseEvent(stage::Touch* touch) {
  if (!clickCB) return;
  stage::Vec2 location = touch ? touch->getLocation() : stage::Vec2();
  // The pointer refers to a local variable, so the receiver must copy the location if it needs it
  // after the call.
  clickCB(this, &location);
}

// ---- Stage life

void TouchNode::update(float) {}

void TouchNode::onEnter() {
  ++treeChanges;
  stage::Node::onEnter();
  // A top node registers by itself on entering. A child normally waits for the layout to give it a
  // priority, and registers here only if leaving the stage had removed its earlier registration.
  if (!registered && (!parentNode || rejoinOnEnter)) registerTouch();
}

void TouchNode::onExit() {
  ++treeChanges;
  if (registered) {
    // Off the stage the node must get no touches, so its handler is removed and rejoinOnEnter
    // remembers to restore it.
    stage::TouchDispatcher::shared().removeHandler(this);
    registered = false;
    rejoinOnEnter = true;
  }
  stage::Node::onExit();
}

}  // namespace uilib
