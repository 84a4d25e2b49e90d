#pragma once
// A one-line text-entry box: a touch on it starts editing, typed text (the
// host's text input through KeyDispatcher) is appended, Backspace removes the
// last character, Return ends editing, and a touch anywhere outside ends it too.
// A touch on the box is taken at the box's touch priority, so a handler served
// before it (a modal dialog over the box) keeps it from starting to edit. Touches
// elsewhere are watched first of all (the lowest priority, without claiming
// them), so a touch elsewhere ends editing even when a button there takes it.
// Where an enclosing clipping node cuts the box away counts as elsewhere. The
// text is drawn in a TextLabel centred in the box; the placeholder shows while
// the text is empty; a password box shows one '*' per character. Anchor point
// (0.5, 0.5).
//
//   state     event                        result
//   idle      touch begins on the box      editing (the touch is taken and swallowed),
//                                          unless a handler before the box swallowed it
//   idle      touch begins elsewhere       not taken
//   editing   text typed                   appended, up to the maximum length
//   editing   Backspace                    last character removed
//   editing   Return                       return, then editing ends
//   editing   touch begins elsewhere       editing ends (the touch goes on to the others)
//   any       disabled or hidden           touches are not taken; typing is ignored
#include <string>

#include "engine/core/Color.h"
#include "engine/runtime/KeyHandler.h"
#include "engine/runtime/TouchHandler.h"
#include "engine/scene/Node.h"

namespace stage {

class EditBoxListener;
class TextLabel;

class EditBox : public Node, public TouchHandler, public KeyHandler {
 public:
  // How typed characters are shown.
  enum class InputFlag { Plain, Password };

  // A box of size with text in fontName at fontSize points. Queued for releaseLater().
  static EditBox* create(Size size, const std::string& fontName = "times", float fontSize = 24);
  const char* className() const override { return "EditBox"; }
  std::string debugLabel() const override { return text_; }

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  void setFontColor(Color color);
  void setPlaceholderFontColor(Color color);
  // At most length characters (code points); 0 means no limit. Longer text is cut.
  void setMaxLength(int length);
  int getMaxLength() const { return maxLength_; }
  void setInputFlag(InputFlag flag);
  void setListener(EditBoxListener* listener) { listener_ = listener; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Touches elsewhere are watched at kWatchPriority, before every other handler.
  static constexpr int kWatchPriority = -2000000000;
  static constexpr int kDefaultTouchPriority = 0;
  // The box's place among the touch handlers (ascending priority) for touches on it.
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  static constexpr float kTextInset = 20;

  void beginEditing();
  void endEditing();
  bool isEditing() const { return editing_; }

  // The text keeps kTextInset points from the box's left and right edges.
  void setContentSize(Size size) override;
  bool onTouchBegan(Touch* touch) override;
  void onTextInput(const std::string& utf8) override;
  void onKeyPressed(const std::string& name) override;
  void onEnter() override;
  void onExit() override;

 private:
  // Sees every touch before all handlers, without claiming it, and ends
  // editing when the touch begins anywhere but on the box.
  class OutsideWatch : public TouchHandler {
   public:
    explicit OutsideWatch(EditBox& box) : box_(box) {}
    bool onTouchBegan(Touch* touch) override;

   private:
    EditBox& box_;
  };

  EditBox() = default;
  bool shownAndEnabled() const;
  // True when a touch at the world point lands on the box as drawn.
  bool takesTouchAt(Vec2 worldPoint) const;
  void refresh();

  std::string text_;
  std::string placeHolder_;
  Color fontColor_ = Color::white();
  Color placeholderColor_{160, 160, 160};
  int maxLength_ = 0;
  InputFlag inputFlag_ = InputFlag::Plain;
  EditBoxListener* listener_ = nullptr;
  TextLabel* label_ = nullptr;
  bool enabled_ = true;
  bool editing_ = false;
  int touchPriority_ = kDefaultTouchPriority;
  OutsideWatch outsideWatch_{*this};
};

}  // namespace stage
