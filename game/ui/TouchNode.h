#pragma once
// The base of every uilib element: an engine node with a name unique among its
// siblings, a uilib parent/child tree kept beside the engine tree, anchors
// (BasAnchor) and a size policy (SizePolicy) that layout(true) turns into sizes
// and positions, and touch handling with a click call-back.
//
// Lifetime: create touch nodes with new. The constructor queues the creator's
// reference for release after the frame, as stage's create() functions do, so a
// node lives on only where a parent (or a stage::Ref) holds it. A node belongs
// to its parent; destroying a node destroys its subtree.
//
// Layout: layout(true) on the top node sizes it, then places its children in as
// many passes as their references to each other need (a node is placed before
// its children), then gives every node a touch priority below its parent's, so
// children are served before their ancestors.
//
// Touches (every node swallows the touches it takes):
//   state        event                       result
//   idle         began, blocking + shown     taken; pressed when touchable
//   idle         began, not touchable,       not taken
//                disabled, hidden or off
//                stage (the node or above)
//   idle         began inside bounds         taken, pressed, touchInside
//   idle         began outside bounds, or    not taken
//                clipped away by a scroll
//                view above the node
//   pressed      moved                       touchMoveEvent; with a parent, touchMoveInEvent /
//                                            touchMoveOutEvent when touchInside changes
//   pressed      ended                       released: touchReleaseEvent, which calls the click
//                                            call-back wherever the touch ended (widgets decide
//                                            on touchInside); a forwarding child's parent may
//                                            consume the release first
//   pressed      cancelled                   no release; a forwarding child's parent hears
//                                            of the cancel; touchMoveOutEvent if it was inside
// A node with forwardToParent also reports press, move, release and cancel to
// its parent's listener operations (scroll containers use this for their items).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/runtime/TouchHandler.h"
#include "engine/scene/Node.h"
#include "game/ui/BasAnchor.h"
#include "game/ui/SizePolicy.h"

namespace stage {
class Sprite;
class Touch;
}  // namespace stage

namespace uilib {

class TouchNode : public stage::Node, public stage::TouchHandler, public BasAnchor, public SizePolicy {
 public:
  static constexpr int kDefaultTouchPriority = -129;

  // A node with a generated name; with a parent it joins it at z-order 1.
  explicit TouchNode(TouchNode* parent = nullptr);
  ~TouchNode() override;
  const char* className() const override { return "TouchNode"; }

  // ---- Tree
  using stage::Node::addChild;
  // Adds child (renamed with a generated name when its name is empty or taken).
  // False, with one log line, for a null child, this node, or a child that the
  // engine tree refuses (it hangs elsewhere or is an ancestor).
  bool addChild(TouchNode* child, int z);
  // Forgets child; with cleanup it also leaves the engine tree (actions and timers stop).
  virtual void delChild(TouchNode* child, bool cleanup);
  // Removes every child and, first, the children's own children.
  virtual void delAllChild();
  // Leaves the current parent (with clean-up) and joins p at z-order 1.
  void setParent(TouchNode* p);
  TouchNode* getChildByName(const std::string& childName) const;
  bool hasChildByName(const std::string& childName) const;
  TouchNode* parent() const { return parentNode; }
  TouchNode* rootParent();
  bool isParentOf(const TouchNode* node) const;
  bool isChildOf(const TouchNode* node) const;
  // The children by name, in name order.
  const std::map<std::string, TouchNode*>& getChildMap() const { return childByName; }
  // "parent" or the parent's name: the parent; a sibling's name: that sibling;
  // this node's own name: null with one log line; no parent: null.
  TouchNode* getAnchorNode(const std::string& ref);

  // ---- Naming
  // "parent" and "child" are reserved; under a parent the parent decides.
  bool setName(const std::string& newName);
  // True when child already has the name; false for the parent's own name (with
  // one log line) or a name another child holds (silently).
  virtual bool setChildName(TouchNode* child, const std::string& newName);

  // ---- State and flags
  bool canTouch() const { return touchable; }
  void setCanTouch(bool b) { touchable = b; }
  bool blockEvent() const { return blocking; }
  // A blocking node takes every touch offered to it while it is shown (modal layers).
  void setBlockEvent(bool b) { blocking = b; }
  // Sets enabled on this node and its whole subtree.
  virtual void setEnabled(bool b);
  bool isEnabled() const { return enabled; }
  // Tell the subtree that its widget is about to move in (out).
  virtual void moveInStart();
  virtual void moveOutStart();
  // The node's size never exceeds its parent's.
  void setSizeLimitedToParent();
  void setForwardToParent(bool b) { forwardToParent = b; }
  bool isForwardToParent() const { return forwardToParent; }
  bool isPressed() const { return pressed; }
  bool isTouchInside() const { return touchInside; }
  bool isDirty() const { return dirty; }
  bool isRegistered() const { return registered; }
  // The centre computed by the last layout, in the parent's node space.
  stage::Vec2 getLayoutPos() const { return layoutPos; }
  stage::Rect getLayoutRect() const { return {rectLeft, rectBottom, rectRight - rectLeft, rectTop - rectBottom}; }
  float getAnchoredWidth() const { return anchoredWidth; }
  float getAnchoredHeight() const { return anchoredHeight; }
  // The size the node's children are laid out in (in its own space): the fixed
  // design size when the node is scaled to its anchored size, else the anchored size.
  stage::Size layoutSpaceSize() const;

  // ---- Click call-back: called with this node and a pointer to the touch's world location.
  template <class T>
  void setClickCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    clickCB = stage::Callback(target, selector);
  }
  void resetClickCB() { clickCB = stage::Callback(); }
  bool hasClickCB() const { return static_cast<bool>(clickCB); }

  // ---- Hit tests: false while hidden or where an enclosing clipping node (a
  // scroll view) cuts the world point away; otherwise whether the bounding box
  // holds the world point, taken into the parent's space.
  bool containClickPosition(stage::Vec2 worldPoint);
  bool containClickPosition(float px, float py) { return containClickPosition(stage::Vec2(px, py)); }
  bool containClickPosition(stage::Touch* touch);
  // Whether a touch beginning at worldPoint would be taken by this node (the
  // first rows of the table above), without taking it.
  bool wouldTakeTouch(stage::Vec2 worldPoint);
  // node and every node above it, up to the root, are visible (true for none).
  static bool isShownUpToRoot(const stage::Node* node);
  // Grows whenever a touch node registers with the dispatcher, enters or leaves
  // the stage or goes away: what can change the order touches are offered to
  // the nodes in (the game never reorders siblings once added).
  static uint64_t touchTreeChanges() { return treeChanges; }

  // ---- Layout
  // The sprites the node shows and their frame size (the shine effect copies them); none here.
  virtual void getShowSprite(std::vector<stage::Sprite*>& sprites, stage::Size& size);
  // Lays out this node and its subtree when forced or dirty.
  virtual void layout(bool force);
  // The fixed design size where set, else the size policy's preferred size.
  void getPreferedSize(stage::Size& size) override;
  // The fixed design size replaces the size, then the size policy's limits apply.
  void adjustSize(stage::Size& size) override;
  // The size of the node ref names: its anchored size once placed, else its preferred size.
  void getRefSize(const std::string& ref, stage::Size& size) override;
  // An unplaced parent that prefers its children's largest size has no size yet.
  bool isRefSizeKnown(const std::string& ref) override;
  // Places the children, then their children; false paths are logged.
  virtual void reLayout();
  virtual void invalidAllChild();
  virtual void doLayout();
  virtual bool doAbsoluateLayout();
  virtual bool doRelativeLayout();
  // Placement after layout: a node with a parent moves to layoutPos.
  virtual void layoutCompleted();
  virtual void childLayoutStarted() {}
  // Runs after the node's whole subtree has been laid out.
  virtual void childLayoutCompleted() {}
  // Stores the size; a node with a fixed design size is scaled to it.
  void setAnchoredSize(float w, float h) override;
  // The largest anchored (or preferred) size among the children; (-1, -1) without children.
  void getChildMaxPreferedSize(stage::Size& size) override;
  // The same over the parent's children; size unchanged without a parent.
  virtual void getSilbingMaxPreferedSize(stage::Size& size);
  // The placing rules: true when done or unused, false while the reference is not placed.
  virtual bool handleCenterIn(const stage::Size& pref);
  virtual bool handleFill(const stage::Size& pref);
  virtual bool handleHorizontal(const stage::Size& pref);
  virtual bool handleVertical(const stage::Size& pref);
  virtual bool handleLeft(const stage::Size& pref);
  virtual bool handleTop(const stage::Size& pref);
  virtual bool handleRight(const stage::Size& pref);
  virtual bool handleBottom(const stage::Size& pref);
  // Called once the node's touch priority is final after a layout.
  virtual void setTouchPriorityFinished() {}
  // False, with one log line naming the first child that has no valid location.
  bool checkChildLocationValid();
  // Gives every node of the subtree a priority below its parent's and registers it.
  void resetTouchPriority();

  // ---- Engine touch handling (see the table above)
  bool onTouchBegan(stage::Touch* touch) override;
  void onTouchMoved(stage::Touch* touch) override;
  void onTouchEnded(stage::Touch* touch) override;
  void onTouchCancelled(stage::Touch* touch) override;
  // Called on the parent by a child with forwardToParent; true from release consumes it.
  virtual void listenerPressEvent(stage::Touch* touch);
  virtual void listenerMoveEvent(stage::Touch* touch);
  virtual bool listenerReleaseEvent(stage::Touch* touch);
  // The forwarded touch was taken away: no release follows.
  virtual void listenerCancelEvent(stage::Touch* touch);
  virtual void touchPressEvent(stage::Touch* touch);
  virtual void touchMoveInEvent(stage::Touch* touch);
  virtual void touchMoveOutEvent(stage::Touch* touch);
  virtual void touchMoveEvent(stage::Touch* touch);
  // Calls the click call-back, if set.
  virtual void touchReleaseEvent(stage::Touch* touch);

  void update(float dt) override;
  void onEnter() override;
  void onExit() override;

  // Lower values are served earlier; screens set it before layout.
  int touchPriority = kDefaultTouchPriority;

 protected:
  // Which size a sibling's rectangle origin is taken from.
  enum class OriginBy { ContentSize, AnchoredSize };
  // R's rectangle in this node's parent space, or the rule's answer when R cannot serve.
  struct RefRect {
    bool ready = false;
    bool answer = true;
    stage::Rect rect;
  };
  RefRect referenceRect(const std::string& ref, const char* faultLine, OriginBy by);
  // True when the node is scaled from its fixed design size to its anchored size.
  virtual bool scaledByDesignSize() const { return hasFixedDesignSize(); }
  // Sizes, places and completes the node from rectLeft..rectBottom.
  void finishPlacement();
  void registerTouch();

  std::string name;
  TouchNode* parentNode = nullptr;
  bool touchable = false;
  bool blocking = false;
  bool dirty = true;
  bool pressed = false;
  bool enabled = true;
  std::map<std::string, TouchNode*> childByName;
  std::map<TouchNode*, std::string> nameByChild;
  std::map<std::string, TouchNode*> doneList;
  std::map<std::string, TouchNode*> pendingList;
  stage::Callback clickCB;
  stage::Vec2 layoutPos;
  bool touchInside = false;
  bool registered = false;
  bool forwardToParent = false;

 private:
  // The children now, in name order (the tree may change while they are visited).
  std::vector<TouchNode*> childList() const;
  void maxOverChildren(stage::Size& size) const;
  bool shownAndEnabledAbove() const;
  // A shown blocking node takes any touch; a shown, touchable, enabled one those inside it.
  bool takesAsBlocker() const;
  bool takesAsTarget() const;
  void takeGeneratedName();
  void forgetChild(TouchNode* child);
  void press(stage::Touch* touch);

  static inline uint64_t treeChanges = 0;
  // Left the stage while registered: join the dispatcher again on entering.
  bool rejoinOnEnter = false;
  // Set while getRefSize asks another node for its size, to catch size loops.
  bool resolvingRef = false;
};

}  // namespace uilib
