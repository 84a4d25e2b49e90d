#pragma once
// The scene-graph node: a transform (position of the anchor point in the parent,
// anchor point as a fraction of the content size, scale, rotation in degrees
// clockwise), visibility, opacity and colour, a z-order, a tag and a name, and
// children drawn in z-order then order of arrival (negative z behind the parent).
// A node is reference counted and held (retained) by its parent. It is "on stage"
// between onEnter() and onExit(), that is while it hangs under the running scene;
// actions and timers of a node off stage wait until it enters.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/RefCounted.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace stage {

class Action;
class RenderQueue;
class Touch;

class Node : public RefCounted {
 public:
  static constexpr int kInvalidTag = -1;
  static constexpr unsigned kRepeatForever = 0xfffffffeu;

  // A new node with a count of one, already queued for releaseLater().
  static Node* create();
  Node();
  ~Node() override;

  // ---- Hierarchy
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  // Removes child; with cleanup its (and its subtree's) actions and timers stop.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void reorderChild(Node* child, int zOrder);
  // The first child with tag (or name), or null.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Children in drawing order (z-order, then arrival).
  const std::vector<Node*>& getChildren();
  size_t getChildrenCount() const { return children_.size(); }
  bool hasChildren() const { return hasChildren_; }
  // What a parent's quick walk may take this node for: 0 for a node like any
  // other; a class with a quick walk marks the objects of exactly its own class
  // (Sprite does, see Sprite::visitChildren), never those of subclasses.
  uint8_t walkKind() const { return walkKind_; }
  // Visible, with no rotation and its anchor point in use: what a quick walk
  // can place from position, scale and anchor alone (one flag to test).
  bool isUpright() const { return upright_; }
  Node* getParent() const { return parent_; }

  // ---- Transform and geometry (points, y upwards)
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  virtual void setAnchorPoint(Vec2 anchor);
  Vec2 getAnchorPoint() const { return anchor_; }
  // The anchor point in points (anchor fraction times content size).
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(Size size);
  const Size& getContentSize() const { return contentSize_; }
  void setScale(float scale);
  void setScaleX(float scaleX);
  void setScaleY(float scaleY);
  // The x scale; use getScaleX/Y when they differ.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  // When true the anchor point does not move the node: its lower-left corner sits
  // at its position (Scene and Layer behave so).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  // Node space to parent space.
  Affine nodeToParentTransform() const;
  Affine parentToNodeTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // The touch's location in this node's space.
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The content rectangle transformed into the parent's space.
  Rect boundingBox() const;
  // The content rectangle in world space.
  Rect worldBoundingBox() const;

  // ---- Appearance
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  // 0..255; multiplies into what the node and (with cascading) its children draw.
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(Color color);
  Color getColor() const { return color_; }
  // Children multiply this node's opacity and colour into their own (default on).
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  // The opacity and colour drawn, after cascading from the parents.
  uint8_t getDisplayedOpacity() const;
  Color getDisplayedColor() const;

  // ---- Identity
  int getZOrder() const { return zOrder_; }
  // Changes the z-order among the siblings (same as parent->reorderChild).
  void setZOrder(int zOrder);
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }
  // The class name shown in tree dumps.
  virtual const char* className() const { return "Node"; }
  // What a tree dump shows of this node's content (a label's text); empty for
  // nodes without such content.
  virtual std::string debugLabel() const { return {}; }

  // ---- Stage life
  // Stage itself asks this; game classes are free to override isRunning().
  bool isOnStage() const { return onStage_; }
  virtual bool isRunning() const { return onStage_; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops the actions and timers of this node and its whole subtree.
  virtual void cleanup();

  // ---- Actions (run by ActionRunner::shared())
  // Runs action on this node and returns it.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t numberOfRunningActions() const;

  // ---- Timers (run by the director's Scheduler)
  // Calls update(dt) every logic step; lower priority values run first.
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  // Per-step hook for scheduleUpdate().
  virtual void update(float dt);
  // Calls callback every interval seconds (0 = every step), repeat + 1 times in all
  // (kRepeatForever = without end), first after delay seconds. key names the timer
  // for unschedule(); scheduling the same key again changes its interval.
  void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  // Member-function form: the timer is keyed by the member function.
  template <class T>
  void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule(methodKey(method), [self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay);
  }
  // Calls callback once after delay seconds.
  void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
  void unschedule(const std::string& key);
  template <class T>
  void unschedule(void (T::*method)(float)) {
    unschedule(methodKey(method));
  }
  bool isScheduled(const std::string& key) const;
  template <class T>
  bool isScheduled(void (T::*method)(float)) const {
    return isScheduled(methodKey(method));
  }
  void unscheduleAllSelectors();
  // Pauses (resumes) this node's actions and timers.
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // ---- Drawing
  // Appends this node and its visible subtree to queue; parentTransform maps this
  // node's parent space to the window.
  virtual void visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty);
  // Appends what this node itself draws (nothing for a plain Node).
  virtual void draw(RenderQueue& queue, const Affine& transform);

 protected:
  // Sorts children by z-order then arrival when the order is stale.
  void sortChildrenIfNeeded();
  void markTransformDirty();
  void setWalkKind(uint8_t kind) { walkKind_ = kind; }
  void updateUpright() { upright_ = visible_ && rotation_ == 0 && !ignoreAnchor_; }

 private:
  template <class M>
  static std::string methodKey(M method) {
    std::string key(sizeof method, '\0');
    __builtin_memcpy(key.data(), &method, sizeof method);
    return "@" + key;
  }
  // Why child cannot be added here, or null when it can.
  const char* refusalOf(const Node* child) const;
  void insertChild(Node* child, int zOrder, int tag);
  void detachChild(Node* child, size_t index, bool cleanup);
  // Calls fn on every child present when the walk starts that is still a child
  // when its turn comes; the children are retained meanwhile, so fn may change
  // the tree.
  void forEachChildSafely(const std::function<void(Node*)>& fn);
  // Marks the node as a scheduler user; off stage its timers start paused.
  void noteSchedulerUse();
  // Pauses (false) or resumes (true) the node's timers and actions as it leaves or enters the stage.
  void followStage(bool onStage);

  // What drawing reads of every node comes first, in the cache line it shares
  // with RefCounted's fields: a walk over thousands of sprites then reads one
  // line of each node (and one of the sprite's own).
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  mutable bool localDirty_ = true;
  // The local transform changed since the last visit (passed on as parentDirty).
  bool visitDirty_ = true;
  Vec2 position_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool hasChildren_ = false;  // !children_.empty(), without reading the vector
  uint8_t walkKind_ = 0;
  bool upright_ = true;  // visible_ && rotation_ == 0 && !ignoreAnchor_

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  bool childrenOrderDirty_ = false;
  uint64_t arrival_ = 0;

  Vec2 anchor_;
  Size contentSize_;
  mutable Affine localTransform_;

  uint8_t opacity_ = 255;
  Color color_;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = true;

  int zOrder_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  void* userData_ = nullptr;
  bool onStage_ = false;
  // Set once the node has used the scheduler or the action runner, so nodes that
  // never did cost them nothing on enter, exit and destruction.
  bool usesScheduler_ = false;
  bool usesActions_ = false;
};

}  // namespace stage
