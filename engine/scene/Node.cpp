// Node: hierarchy, transforms, appearance, stage life, actions, timers, drawing.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"

namespace stage {
namespace {

// Order of arrival shared by all nodes: siblings of equal z-order keep it.
uint64_t nextArrival = 0;

Scheduler& scheduler() { return Director::shared().getScheduler(); }

// Scales by b/255 and rounds to nearest: 200 * 200 gives 157, where plain division would give 156.
// 255 leaves the other factor unchanged.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

Node* Node::create() { return static_cast<Node*>((new Node)->releaseLater()); }

Node::Node() = default;

// A child retained elsewhere outlives this node, so its parent pointer is cleared before the
// release. No exit hooks run here.
Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  // Pending actions and timers refer to this node and must go with it. The flags spare nodes that
  // never used either service the lookup.
  if (usesActions_) ActionRunner::shared().removeAllActionsFromTarget(this);
  if (usesScheduler_) scheduler().unscheduleAllForTarget(this);
}

// ---- Hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

// The other overloads end here, keeping the child's own z-order or tag where none is given. A
// refused child is logged and left unchanged.
void Node::addChild(Node* child, int zOrder, int tag) {
  if (const char* fault = refusalOf(child)) {
    Log::format("Node::addChild,error,%s", fault);
    return;
  }
  insertChild(child, zOrder, tag);
  // The child enters only after it is linked, so its hooks can already reach the parent. A child
  // added off stage waits for this node's onEnter().
  if (onStage_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

const char* Node::refusalOf(const Node* child) const {
  if (!child) return "null child";
  if (child->parent_) return "child already has a parent";
  // Walking up from this node catches a cycle, which would make the parent loops in this class
  // endless.
  for (const Node* above = this; above; above = above->parent_) {
    if (above == child) return "child is this node or one of its parents";
  }
  return nullptr;
}

void Node::insertChild(Node* child, int zOrder, int tag) {
  // The parent holds one reference to each child; detachChild() or the destructor gives it back.
  child->retain();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->arrival_ = nextArrival++;
  child->markTransformDirty();
  // The newest arrival belongs last among equals, so appending needs a sort only if the last child
  // has a higher z-order: after 0, 5, adding 5 keeps the order and adding 2 breaks it.
  if (!children_.empty() && children_.back()->zOrder_ > zOrder) childrenOrderDirty_ = true;
  children_.push_back(child);
  hasChildren_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Works from the back, so erasing shifts no other child, and tests for emptiness each time because
// hooks may change the list.
void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Exit hooks and cleanup run while the child is still linked, so they can use its parent. The
// release comes last because it may destroy the child.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
  if (child->onStage_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The exit hooks may have changed the children, so the index is only a hint.
  if (index >= children_.size() || children_[index] != child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // A hook has already removed the child and released it; going on would release it twice.
    if (it == children_.end()) return;
    index = static_cast<size_t>(it - children_.begin());
  }
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  hasChildren_ = !children_.empty();
  child->parent_ = nullptr;
  child->release();
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) {
    Log::format("Node::reorderChild,error,not a child of this node");
    return;
  }
  child->zOrder_ = zOrder;
  // A new arrival number puts the child after its siblings of equal z-order, even if its z-order
  // did not change: A, B, C at 0 become B, C, A when A is reordered to 0.
  child->arrival_ = nextArrival++;
  childrenOrderDirty_ = true;
}

void Node::setZOrder(int zOrder) {
  if (parent_) {
    // Goes through the parent because its child list has to be marked for sorting.
    parent_->reorderChild(this, zOrder);
  } else {
    zOrder_ = zOrder;
  }
}

// Returns the first match in stored order, which may not yet be sorted by z-order.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// Returns the live list, so adding or removing children while iterating over it invalidates the
// iteration; forEachChildSafely() works on a copy.
const std::vector<Node*>& Node::getChildren() {
  sortChildrenIfNeeded();
  return children_;
}

void Node::sortChildrenIfNeeded() {
  if (!childrenOrderDirty_) return;
  // std::sort is not stable, but arrival numbers differ between siblings, so equal z-orders still
  // have a fixed order.
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
  });
  childrenOrderDirty_ = false;
}

// Lets fn add or remove children. The snapshot's references keep each child alive, one detached by
// an earlier call is skipped, and one added meanwhile is not visited.
void Node::forEachChildSafely(const std::function<void(Node*)>& fn) {
  std::vector<Node*> snapshot = children_;
  for (Node* child : snapshot) child->retain();
  for (Node* child : snapshot) {
    if (child->parent_ == this) fn(child);
  }
  for (Node* child : snapshot) child->release();
}

// ---- Transform and geometry

void Node::markTransformDirty() {
  // Two flags because they are cleared separately: localDirty_ when the matrix is rebuilt,
  // visitDirty_ when the node is next visited.
  localDirty_ = true;
  visitDirty_ = true;
}

void Node::setPosition(Vec2 position) {
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchor_ = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

void Node::setContentSize(Size size) {
  contentSize_ = size;
  // The size enters the matrix through the anchor point, so a resize also invalidates it.
  markTransformDirty();
}

void Node::setScale(float scale) {
  scaleX_ = scaleY_ = scale;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
  markTransformDirty();
}

void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  updateUpright();
  markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchor_ = ignore;
  updateUpright();
  markTransformDirty();
}

// Scale, then rotate clockwise, both about the anchor point, which then sits at
// the position (or about the lower-left corner, which sits there, when the
// anchor is ignored).
Affine Node::nodeToParentTransform() const {
  if (!localDirty_) return localTransform_;
  float cosine = 1, sine = 0;
  if (rotation_ != 0) {
    float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    cosine = std::cos(radians);
    sine = std::sin(radians);
  }
  // At 90 degrees and scale 1, the x axis maps to (0, -1): right turns to down, which is clockwise
  // with y pointing up.
  Affine t{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, position_.x, position_.y};
  if (!ignoreAnchor_) {
    Vec2 anchor = getAnchorPointInPoints();
    // Shifts the origin so that the anchor lands on the position: a 100 x 50 node with anchor
    // (0.5, 0.5) at (200, 100) gets its corner at (150, 75).
    t.tx -= t.a * anchor.x + t.c * anchor.y;
    t.ty -= t.b * anchor.x + t.d * anchor.y;
  }
  localTransform_ = t;
  localDirty_ = false;
  return t;
}

Affine Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each parent multiplies from the left, so a point passes through the node's own transform first
  // and the root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::boundingBox() const { return nodeToParentTransform().applyToRect({{0, 0}, contentSize_}); }

Rect Node::worldBoundingBox() const { return nodeToWorldTransform().applyToRect({{0, 0}, contentSize_}); }

// ---- Appearance

void Node::setVisible(bool visible) {
  visible_ = visible;
  updateUpright();
}

void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }

void Node::setColor(Color color) { color_ = color; }

uint8_t Node::getDisplayedOpacity() const {
  // The climb stops at the first parent that does not cascade. With cascading, 128 under 128 shows
  // as 64.
  if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
  return multiply(opacity_, parent_->getDisplayedOpacity());
}

Color Node::getDisplayedColor() const {
  if (!parent_ || !parent_->cascadeColor_) return color_;
  Color above = parent_->getDisplayedColor();
  // Only red, green and blue cascade; alpha stays the node's own.
  return {multiply(color_.r, above.r), multiply(color_.g, above.g), multiply(color_.b, above.b), color_.a};
}

// ---- Stage life

void Node::onEnter() {
  // Set before the children's hooks run, so a child added by one of them enters at once.
  onStage_ = true;
  followStage(true);
  forEachChildSafely([](Node* child) { child->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
  forEachChildSafely([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
  forEachChildSafely([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
  // Leaving the stage only pauses actions and timers; cleanup() removes them, so a node detached
  // without cleanup resumes them when it enters again.
  followStage(false);
  onStage_ = false;
  forEachChildSafely([](Node* child) { child->onExit(); });
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  forEachChildSafely([](Node* child) { child->cleanup(); });
}

// ---- Actions

Action* Node::runAction(Action* action) {
  if (!action) {
    Log::format("Node::runAction,error,null action");
    return nullptr;
  }
  usesActions_ = true;
  ActionRunner& runner = ActionRunner::shared();
  // An action given to a node that is off stage or paused starts paused and waits for
  // followStage(true).
  runner.addAction(action, this, !onStage_ || runner.isTargetPaused(this));
  return action;
}

void Node::stopAllActions() {
  if (usesActions_) ActionRunner::shared().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (usesActions_ && action) ActionRunner::shared().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (usesActions_) ActionRunner::shared().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return usesActions_ ? ActionRunner::shared().getActionByTag(tag, const_cast<Node*>(this)) : nullptr;
}

size_t Node::numberOfRunningActions() const {
  return usesActions_ ? ActionRunner::shared().numberOfRunningActionsInTarget(const_cast<Node*>(this)) : 0;
}

// ---- Timers

void Node::noteSchedulerUse() {
  // Keeps a timer set off stage from firing before onEnter() resumes the target.
  if (!onStage_) scheduler().pauseTarget(this);
  usesScheduler_ = true;
}

void Node::scheduleUpdate(int priority) {
  noteSchedulerUse();
  scheduler().scheduleUpdate(this, priority, [this](float dt) {
    // Held during the call, so a node may remove itself from its parent in update().
    retain();
    update(dt);
    release();
  });
}

void Node::unscheduleUpdate() {
  if (usesScheduler_) scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay) {
  // Comes before the timer is added, so an off-stage target is already paused when the scheduler
  // receives it.
  noteSchedulerUse();
  auto held = [this, callback = std::move(callback)](float dt) {
    // The callback may drop the last other reference to this node; holding one keeps it alive
    // until the call returns.
    retain();
    callback(dt);
    release();
  };
  scheduler().schedule(this, key, std::move(held), interval, repeat, delay);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
  schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  if (usesScheduler_) scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const { return usesScheduler_ && scheduler().isScheduled(this, key); }

void Node::unscheduleAllSelectors() {
  if (!usesScheduler_) return;
  scheduler().unscheduleAllForTarget(this);
  // unscheduleAllForTarget drops the pause mark too; off stage it must stay.
  if (!onStage_) scheduler().pauseTarget(this);
}

void Node::pauseSchedulerAndActions() {
  // followStage() skips a service whose flag is unset, so both are set to make the pause reach
  // nodes that have used neither yet.
  usesScheduler_ = usesActions_ = true;
  followStage(false);
}

void Node::resumeSchedulerAndActions() {
  usesScheduler_ = usesActions_ = true;
  followStage(true);
}

// Shared by the enter and exit hooks and by explicit pausing, so entering the stage also lifts an
// earlier explicit pause.
void Node::followStage(bool onStage) {
  if (usesScheduler_) {
    if (onStage) {
      scheduler().resumeTarget(this);
    } else {
      scheduler().pauseTarget(this);
    }
  }
  if (usesActions_) {
    ActionRunner& runner = ActionRunner::shared();
    if (onStage) {
      runner.resumeTarget(this);
    } else {
      runner.pauseTarget(this);
    }
  }
}

// ---- Drawing

void Node::visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) {
  // A hidden node skips its whole subtree and leaves visitDirty_ set, so a change made while
  // hidden is reported on the next visible visit.
  if (!visible_) return;
  sortChildrenIfNeeded();
  Affine transform = parentTransform * nodeToParentTransform();
  // Read before it is cleared, then handed down, since a moved parent moves its descendants too.
  bool dirty = parentDirty || visitDirty_;
  visitDirty_ = false;
  size_t i = 0;
  // Relies on the sort above: children with negative z-order are drawn behind this node, and i
  // carries on to the rest afterwards. For -1, 0, 2 the node draws after the first child.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(queue, transform, dirty);
  draw(queue, transform);
  for (; i < children_.size(); ++i) children_[i]->visit(queue, transform, dirty);
}

void Node::draw(RenderQueue&, const Affine&) {}

}  // namespace stage
