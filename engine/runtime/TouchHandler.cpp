/*
 * Supplies defaults that claim no touch and consume no wheel turn; destruction drops both the
 * touch and the wheel registration.
 */
#include "engine/runtime/TouchHandler.h"

#include "engine/runtime/TouchDispatcher.h"

namespace stage {

TouchHandler::~TouchHandler() { TouchDispatcher::forget(this); }

bool TouchHandler::onTouchBegan(Touch*) { return false; }

void TouchHandler::onTouchMoved(Touch*) {}

void TouchHandler::onTouchEnded(Touch*) {}

void TouchHandler::onTouchCancelled(Touch*) {}

bool TouchHandler::onWheel(Vec2, float, float) { return false; }

}  // namespace stage
