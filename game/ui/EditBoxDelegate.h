#pragma once
// The inside of an input box: an invisible box filling it that, once laid out,
// owns the engine text-entry box drawn over it and keeps every setting, so the
// entry box can be dropped when the widget moves out and made again when it
// moves in.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/EditBoxListener.h"
#include "game/ui/NullFrame.h"

namespace uilib {

class EditBoxDelegate : public NullFrame, public stage::EditBoxListener {
 public:
  EditBoxDelegate() = default;
  const char* className() const override { return "EditBoxDelegate"; }

  void setText(const std::string& value);
  const std::string& getText() const { return text; }
  void setPlaceHolder(const std::string& value);
  void setFontColor(stage::Color color);
  void setPlaceholderFontColor(stage::Color color);
  // Kept for the host's keyboard; a desktop keyboard has one mode.
  void setInputMode(int mode) { inputMode = mode; }
  void setMaxLength(int length);
  int getMaxLength() const { return maxLength; }
  // 0 shows the text as typed, 1 as a password.
  void setInputFlag(int flag);
  // Kept for the host's keyboard; Return always ends editing here.
  void setReturnType(int type) { returnType = type; }
  void setEnabled(bool b) override;
  bool isBoxEnabled() const { return boxEnabled; }
  // Called with sender when Return is pressed.
  void setOnReturned(const stage::Callback& callback, stage::Node* sender);
  stage::EditBox* getEditBox() const { return editBox; }
  // Also tells listener (not owned; null for none) of every editing event.
  void setListener(stage::EditBoxListener* listener) { userListener = listener; }

  // Makes the entry box on the first layout and sizes it on the later ones.
  void finishLayout() override;
  // The entry box takes touches in this box's place among the touch handlers,
  // so whatever is served before the input box (a modal dialog) comes first.
  void setTouchPriorityFinished() override;
  // Empties the text, hides and drops the entry box.
  void moveOutStart() override;
  // Shows again with a new entry box.
  void moveInStart() override;
  void editBoxEditingDidBegin(stage::EditBox* box) override;
  void editBoxTextChanged(stage::EditBox* box, const std::string& value) override;
  void editBoxEditingDidEnd(stage::EditBox* box) override;
  void editBoxReturn(stage::EditBox* box) override;

 private:
  void createBox();
  void dropBox();

  stage::EditBox* editBox = nullptr;
  stage::EditBoxListener* userListener = nullptr;
  std::string text;
  std::string placeHolder;
  stage::Color fontColor = stage::Color::white();
  stage::Color placeholderColor{160, 160, 160};
  int inputMode = 0;
  int maxLength = 0;
  int inputFlag = 0;
  int returnType = 0;
  bool boxEnabled = true;
  stage::Callback onReturned;
  stage::Node* returnSender = nullptr;
};

}  // namespace uilib
