#pragma once
// Hands touches from the host to targeted handlers, lower priority first, and
// mouse-wheel turns to wheel handlers. Among handlers of equal priority the one
// drawn on top is offered a new touch (or a wheel turn) first; handlers that are
// not nodes of the running scene follow in arrival order.
//
//   state                     event                 result
//   id not down               began                 offered in priority order; each handler
//                                                   returning true claims it; a claimer that
//                                                   swallows ends the offer
//   claimed                   moved                 onTouchMoved on every claimer, in order
//   claimed                   ended / cancelled     onTouchEnded / Cancelled on every claimer;
//                                                   the touch is over
//   claimed by nobody         moved / ended         dropped
//   id already down           began                 the old touch is cancelled first
//   handler removed           any                   it gets nothing more, not even the end of a
//                                                   touch it claimed
//   handler added in a call   any                   it sees events from the next one on
//   handler re-added          any                   new priority and swallowing; keeps its claims
//   wheel turn                dispatchWheel         wheel handlers in priority (then drawing)
//                                                   order until one returns true
//
// Single-threaded; hosts call it between logic steps.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/runtime/HandlerList.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchHandler.h"

namespace stage {

class TouchDispatcher {
 public:
  TouchDispatcher();
  ~TouchDispatcher();
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  static TouchDispatcher& shared();
  // Called by ~TouchHandler: drops handler from the shared dispatcher, if there is one.
  static void forget(TouchHandler* handler);

  // Registers handler (again: moves it to the new priority and swallowing).
  void addTargetedHandler(TouchHandler* handler, int priority, bool swallows);
  void removeHandler(TouchHandler* handler);
  bool hasHandler(const TouchHandler* handler) const;
  size_t handlerCount() const { return handlers_.size(); }
  // The targeted handlers in the order a touch beginning now would be offered to
  // them (keyboard focus uses it to find what a click at a point would reach).
  std::vector<TouchHandler*> offerOrder();
  void addWheelHandler(TouchHandler* handler, int priority);
  void removeWheelHandler(TouchHandler* handler);

  // Host entry points; locations in window points, y upwards.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);
  // Cancels every touch that is down (the program goes to the background).
  void cancelAllTouches();
  // True when a wheel handler consumed the turn.
  bool dispatchWheel(Vec2 location, float dx, float dy);
  size_t activeTouchCount() const { return touches_.size(); }

  // Sees every touch event the dispatcher receives, before any handler does
  // (replays record the input of a run with it); null stops it.
  enum class Phase { Began, Moved, Ended, Cancelled };
  using Observer = std::function<void(Phase phase, int id, Vec2 location)>;
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  struct Claims {
    bool swallows = false;
    std::vector<int> touchIds;
  };
  struct NoState {};
  using Handlers = HandlerList<TouchHandler, Claims>;

  // A fresh touch in the table under id.
  Touch* startTouch(int id, Vec2 location);
  void finish(int id, Vec2 location, bool cancelled);
  static bool dropClaim(Claims& claims, int id);

  Handlers handlers_;
  HandlerList<TouchHandler, NoState> wheelHandlers_;
  std::map<int, std::unique_ptr<Touch>> touches_;
  Observer observer_;
};

}  // namespace stage
