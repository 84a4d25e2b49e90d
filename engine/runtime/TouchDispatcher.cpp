#include "engine/runtime/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

namespace stage {
namespace {

TouchDispatcher* liveDispatcher = nullptr;

// Where child is drawn among its parent's children and the parent itself:
// negative behind the parent, positive in front, larger later.
int drawStep(Node* parent, const Node* child) {
  const std::vector<Node*>& siblings = parent->getChildren();
  int index = static_cast<int>(std::find(siblings.begin(), siblings.end(), child) - siblings.begin());
  return child->getZOrder() < 0 ? index - static_cast<int>(siblings.size()) : index + 1;
}

// A key that grows with drawing order for the nodes of the running scene: 1,
// the draw steps from the scene down, then 0 for the node itself (so a node sorts
// after the children it draws over and before those it draws under). Every
// other handler gets {0} and keeps its arrival order.
std::vector<int> drawRank(TouchHandler* handler) {
  auto* node = dynamic_cast<Node*>(handler);
  std::vector<int> steps{0};
  for (; node && node->getParent(); node = node->getParent()) steps.push_back(drawStep(node->getParent(), node));
  if (!node || node != Director::shared().getRunningScene()) return {0};
  steps.push_back(1);
  return {steps.rbegin(), steps.rend()};
}

}  // namespace

// ---- Registration

TouchDispatcher::TouchDispatcher() { liveDispatcher = this; }

TouchDispatcher::~TouchDispatcher() {
  if (liveDispatcher == this) liveDispatcher = nullptr;
}

TouchDispatcher& TouchDispatcher::shared() {
  static TouchDispatcher dispatcher;
  return dispatcher;
}

void TouchDispatcher::forget(TouchHandler* handler) {
  if (!liveDispatcher) return;
  liveDispatcher->removeHandler(handler);
  liveDispatcher->removeWheelHandler(handler);
}

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallows) {
  if (!handler) {
    Log::format("TouchDispatcher::addTargetedHandler,error,null handler");
    return;
  }
  handlers_.add(handler, priority).state.swallows = swallows;
}

void TouchDispatcher::removeHandler(TouchHandler* handler) { handlers_.remove(handler); }

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const { return handlers_.find(handler) != nullptr; }

void TouchDispatcher::addWheelHandler(TouchHandler* handler, int priority) {
  if (handler) wheelHandlers_.add(handler, priority);
}

void TouchDispatcher::removeWheelHandler(TouchHandler* handler) { wheelHandlers_.remove(handler); }

// ---- Touches

void TouchDispatcher::touchBegan(int id, Vec2 location) {
  if (touches_.count(id)) {
    Log::format("TouchDispatcher::touchBegan,error,touch %d began twice; the first is cancelled", id);
    finish(id, location, true);
  }
  if (observer_) observer_(Phase::Began, id, location);
  Touch* touch = startTouch(id, location);
  handlers_.forEachRanked(drawRank, [touch, id](Handlers::Entry& entry) {
    if (!entry.handler->onTouchBegan(touch)) return false;
    // The handler may have been removed inside its own call.
    if (!entry.active) return false;
    entry.state.touchIds.push_back(id);
    return entry.state.swallows;
  });
}

std::vector<TouchHandler*> TouchDispatcher::offerOrder() {
  std::vector<TouchHandler*> order;
  handlers_.forEachRanked(drawRank, [&order](Handlers::Entry& entry) {
    order.push_back(entry.handler);
    return false;
  });
  return order;
}

Touch* TouchDispatcher::startTouch(int id, Vec2 location) {
  auto& slot = touches_[id];
  slot = std::make_unique<Touch>(id, location);
  return slot.get();
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  if (observer_) observer_(Phase::Moved, id, location);
  Touch* touch = it->second.get();
  touch->moveTo(location);
  handlers_.forEach([touch, id](Handlers::Entry& entry) {
    auto& ids = entry.state.touchIds;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) entry.handler->onTouchMoved(touch);
    return false;
  });
}

void TouchDispatcher::touchEnded(int id, Vec2 location) { finish(id, location, false); }

void TouchDispatcher::touchCancelled(int id, Vec2 location) { finish(id, location, true); }

void TouchDispatcher::cancelAllTouches() {
  while (!touches_.empty()) {
    auto it = touches_.begin();
    finish(it->first, it->second->getLocation(), true);
  }
}

void TouchDispatcher::finish(int id, Vec2 location, bool cancelled) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  // The touch leaves the table first, so a handler may start a new one with this id.
  std::unique_ptr<Touch> touch = std::move(it->second);
  touches_.erase(it);
  if (observer_) observer_(cancelled ? Phase::Cancelled : Phase::Ended, id, location);
  touch->moveTo(location);
  handlers_.forEach([&touch, id, cancelled](Handlers::Entry& entry) {
    if (!dropClaim(entry.state, id)) return false;
    if (cancelled) {
      entry.handler->onTouchCancelled(touch.get());
    } else {
      entry.handler->onTouchEnded(touch.get());
    }
    return false;
  });
}

bool TouchDispatcher::dropClaim(Claims& claims, int id) {
  auto found = std::find(claims.touchIds.begin(), claims.touchIds.end(), id);
  if (found == claims.touchIds.end()) return false;
  claims.touchIds.erase(found);
  return true;
}

bool TouchDispatcher::dispatchWheel(Vec2 location, float dx, float dy) {
  bool consumed = false;
  wheelHandlers_.forEachRanked(drawRank, [&](auto& entry) {
    consumed = entry.handler->onWheel(location, dx, dy);
    return consumed;
  });
  return consumed;
}

}  // namespace stage
