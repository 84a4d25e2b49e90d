#pragma once
// Keyboard and controller focus for every screen: the arrow keys move a visible
// focus frame to the nearest button in that direction, Tab to the next one in
// reading order (top to bottom, left to right, wrapping), Return or Space press
// the focused button exactly as a click at its centre would. Only buttons a click
// could reach are focusable: touchable, enabled, shown, with a click call-back,
// and first in line for a touch at their centre, so a modal page keeps the focus
// on its own buttons. A mouse click hides the frame until the next key.
//
//   state            event                     result
//   frame hidden     Left, Right                nothing (the screen's own: the menu's gallery)
//   frame hidden     Up, Down, Tab, Return,     frame shown on the focused button if it is
//                    Space                      still reachable, else on the preferred one,
//                                               else on the one nearest the screen centre;
//                                               Return and Space then press it at once
//   frame shown      arrow                      nearest reachable button that way (none: stays)
//   frame shown      Tab                        next reachable button in reading order
//   frame shown      Return, Space              click at the focused button's centre
//   frame shown      focused button goes away   focus on the new screen's preferred or middle
//                                               button (each step)
//   any              touch (not our own)        frame hidden, focus kept
//   suspended        any key                    ignored, frame hidden (a run is in play); it
//                                               shows again when the run pauses
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/WeakRef.h"
#include "engine/runtime/KeyHandler.h"
#include "engine/runtime/TouchHandler.h"

namespace uilib {

class FocusFrame;
class TouchNode;

class FocusNavigator : public stage::KeyHandler, public stage::TouchHandler {
 public:
  static FocusNavigator* getInstance();

  // Starts listening to keys and touches; the shell calls it once at launch.
  void attach();
  // While suspended() answers true the navigator ignores keys and hides the frame.
  void setSuspendedCB(std::function<bool()> suspended) { suspendedCB = std::move(suspended); }
  bool isSuspended() const { return suspendedCB && suspendedCB(); }
  // Where the focus starts on a screen (the menu's start button); held weakly.
  void setPreferred(TouchNode* node);

  TouchNode* getFocused() const;
  bool isFrameShown() const;
  // The buttons a click could reach now, in reading order.
  std::vector<TouchNode*> reachableButtons() const;
  bool isReachable(TouchNode* node) const;
  // Once a key has shown the focus, a focused button that goes away (its page
  // closed, a new screen came) hands the focus to the new screen's preferred or
  // middle button; called by the frame every step.
  void keepFocusReachable();

  void onKeyPressed(const std::string& name) override;
  // Hides the frame on a touch that is not the navigator's own press; never claims.
  bool onTouchBegan(stage::Touch* touch) override;

  // The touch id the navigator presses with (the mouse uses 0).
  static constexpr int kPressTouchId = 90;

 private:
  FocusNavigator() = default;
  // Shows the frame; true when it was hidden (the key only revealed the focus).
  bool reveal(const std::vector<TouchNode*>& buttons);
  void moveBy(stage::Vec2 direction, const std::vector<TouchNode*>& buttons);
  void moveToNext(const std::vector<TouchNode*>& buttons);
  void pressFocused();
  void focus(TouchNode* node);
  void hideFrame();
  FocusFrame* frameInRunningScene();
  // The touch nodes in the order a touch beginning now is offered to them; kept
  // until the touch tree changes, as ranking them walks the tree and sorts.
  const std::vector<TouchNode*>& offerOrder() const;

  std::function<bool()> suspendedCB;
  stage::WeakRef<TouchNode> focused;
  stage::WeakRef<TouchNode> preferred;
  stage::WeakRef<FocusFrame> frame;
  bool pressing = false;
  // A key showed the focus and no click has hidden it since.
  bool keyboardMode = false;
  bool attached = false;
  mutable std::vector<TouchNode*> order;
  // touchTreeChanges() when order was ranked; none such before the first ranking.
  mutable uint64_t orderChanges = UINT64_MAX;
};

}  // namespace uilib
