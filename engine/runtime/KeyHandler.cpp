/*
 * Gives handlers empty key call-backs, so a subclass overrides what it needs, and unregisters them
 * on destruction.
 */
#include "engine/runtime/KeyHandler.h"

#include "engine/runtime/KeyDispatcher.h"

namespace stage {

KeyHandler::~KeyHandler() { KeyDispatcher::forget(this); }

void KeyHandler::keyBackClicked() {}

void KeyHandler::keyMenuClicked() {}

void KeyHandler::onTextInput(const std::string&) {}

void KeyHandler::onKeyPressed(const std::string&) {}

}  // namespace stage
