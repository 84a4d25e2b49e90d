#pragma once
// A themed one-line text entry: the engine's EditBox inside a widget, kept by an
// EditBoxDelegate that fills it. A touch on it starts editing, a touch elsewhere
// or Return ends it; the return call-back gets the input box.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "game/ui/BasWidget.h"

namespace stage {
class EditBoxListener;
}

namespace uilib {

class EditBoxDelegate;

class InputBox : public BasWidget {
 public:
  InputBox();
  const char* className() const override { return "InputBox"; }

  // The nine-part background the box takes after its first layout.
  void setTheme(const std::string& background) { bgTheme = background; }
  void setText(const std::string& text);
  void appendText(const std::string& text);
  const std::string& getText() const;
  void setPlaceHolder(const std::string& text);
  void setFontColor(stage::Color color);
  void setPlaceholderFontColor(stage::Color color);
  void setInputMode(int mode);
  void setMaxLength(int length);
  int getMaxLength() const;
  // 0 plain, 1 password.
  void setInputFlag(int flag);
  void setReturnType(int type);
  template <class T>
  void setOnReturned(T* target, void (T::*selector)(stage::Node*, void*)) {
    setReturned(stage::Callback(target, selector));
  }
  // Also tells listener (not owned; it must outlive the box or be reset to null) of every editing event.
  void setDelegate(stage::EditBoxListener* listener);
  bool enabled() const;
  EditBoxDelegate* getDelegate() const { return delegate; }
  void layoutCompleted() override;

 private:
  void setReturned(const stage::Callback& callback);

  EditBoxDelegate* delegate = nullptr;
  std::string bgTheme;
};

}  // namespace uilib
