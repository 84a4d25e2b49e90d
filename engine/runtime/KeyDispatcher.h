#pragma once
// Hands the host's keys to registered key handlers, every handler in the order
// it registered: the back key (Esc on the desktop), the menu key, typed text and
// named keys. Changing the handlers while dispatching is safe (see HandlerList).
#include <functional>
#include <string>

#include "engine/runtime/HandlerList.h"
#include "engine/runtime/KeyHandler.h"

namespace stage {

class KeyDispatcher {
 public:
  KeyDispatcher();
  ~KeyDispatcher();
  KeyDispatcher(const KeyDispatcher&) = delete;
  KeyDispatcher& operator=(const KeyDispatcher&) = delete;

  static KeyDispatcher& shared();
  // Called by ~KeyHandler: drops handler from the shared dispatcher, if there is one.
  static void forget(KeyHandler* handler);

  void addHandler(KeyHandler* handler);
  void removeHandler(KeyHandler* handler);
  bool hasHandler(const KeyHandler* handler) const;

  void dispatchBack();
  void dispatchMenu();
  void dispatchText(const std::string& utf8);
  void dispatchKey(const std::string& name);

  // Sees every key event before any handler does (replays record a run's input
  // with it); text is empty for the back and menu keys; null stops it.
  enum class Kind { Back, Menu, Text, Key };
  using Observer = std::function<void(Kind kind, const std::string& text)>;
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  struct NoState {};
  template <class Fn>
  void toEach(Fn fn);

  HandlerList<KeyHandler, NoState> handlers_;
  Observer observer_;
};

}  // namespace stage
