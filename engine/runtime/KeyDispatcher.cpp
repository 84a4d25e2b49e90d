/*
 * Passes each key event to the observer and then to the registered handlers in turn. The dispatch
 * methods share toEach(), which walks handlers_. Construction stores the dispatcher in
 * liveDispatcher, and forget() goes through that pointer rather than shared(), so a handler dying
 * early or late neither creates a dispatcher nor reaches a destroyed one.
 */
#include "engine/runtime/KeyDispatcher.h"

namespace stage {
namespace {

KeyDispatcher* liveDispatcher = nullptr;

}  // namespace

// ---- KeyDispatcher

KeyDispatcher::KeyDispatcher() { liveDispatcher = this; }

KeyDispatcher::~KeyDispatcher() {
  // A dispatcher constructed later may have taken over the pointer; it keeps it.
  if (liveDispatcher == this) liveDispatcher = nullptr;
}

KeyDispatcher& KeyDispatcher::shared() {
  static KeyDispatcher dispatcher;
  return dispatcher;
}

void KeyDispatcher::forget(KeyHandler* handler) {
  if (liveDispatcher) liveDispatcher->removeHandler(handler);
}

void KeyDispatcher::addHandler(KeyHandler* handler) {
  // Equal priorities leave registration order in charge, and adding a handler again changes
  // nothing.
  if (handler && !hasHandler(handler)) handlers_.add(handler, 0);
}

void KeyDispatcher::removeHandler(KeyHandler* handler) { handlers_.remove(handler); }

bool KeyDispatcher::hasHandler(const KeyHandler* handler) const { return handlers_.find(handler) != nullptr; }

template <class Fn>
void KeyDispatcher::toEach(Fn fn) {
  handlers_.forEach([&fn](auto& entry) {
    // Returning false keeps the walk going, so no handler can consume a key.
    fn(*entry.handler);
    return false;
  });
}

void KeyDispatcher::dispatchBack() {
  if (observer_) observer_(Kind::Back, "");
  toEach([](KeyHandler& h) { h.keyBackClicked(); });
}

void KeyDispatcher::dispatchMenu() {
  if (observer_) observer_(Kind::Menu, "");
  toEach([](KeyHandler& h) { h.keyMenuClicked(); });
}

void KeyDispatcher::dispatchText(const std::string& utf8) {
  if (observer_) observer_(Kind::Text, utf8);
  toEach([&utf8](KeyHandler& h) { h.onTextInput(utf8); });
}

void KeyDispatcher::dispatchKey(const std::string& name) {
  if (observer_) observer_(Kind::Key, name);
  toEach([&name](KeyHandler& h) { h.onKeyPressed(name); });
}

}  // namespace stage
