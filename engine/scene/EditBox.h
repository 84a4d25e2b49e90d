#pragma once
// A one-line text-entry box: a touch on it starts editing, typed text (the
// host's text input through KeyDispatcher) is appended, Backspace removes the
// last character, Return ends editing, and a touch anywhere outside ends it too.
// The box watches every touch first (the lowest priority, without swallowing),
// so a touch elsewhere ends editing even when a button there takes it. The text is
// drawn in a TextLabel centred in the box; the placeholder shows while the text
// is empty; a password box shows one '*' per character. Anchor point (0.5, 0.5).
//
//   state     event                        result
//   idle      touch begins on the box      editing (the touch is taken)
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
  // Touches are offered in ascending priority; the box asks to be first.
  static constexpr int kWatchPriority = -2000000000;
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
  EditBox() = default;
  bool shownAndEnabled() const;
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
};

}  // namespace stage
