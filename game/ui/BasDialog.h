#pragma once
// A framed, modal box: an optional title, a content widget and a row of
// buttons spread along its bottom. Clicking a button calls the click call-back
// with the dialog and a pointer to the button's index.
//
// Modal: the dialog is served before the screen under it (kModalPriority, its
// children lower still) and takes every touch and wheel turn while it is shown,
// so nothing below it reacts until it goes.
//
//   state      event                          result
//   built      exec()                         finish() once, then layout(false)
//   shown      touch on a button              that button's press, click on release
//   shown      touch anywhere else            taken and ignored
//   shown      wheel turn                     its own scroll areas first, else swallowed
//   removed    touch / wheel                  the dialog no longer takes them
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/ui/BasWidget.h"
#include "game/ui/HorizontalLayout.h"

namespace uilib {

class BasButton;

class BasDialog : public BasWidget {
 public:
  static constexpr int kModalPriority = -20000;

  BasDialog();
  const char* className() const override { return "BasDialog"; }

  // The themes and the fixed design size; the title's entry becomes "buttonbg".
  void setDialogInfo(const std::string& theme, const std::string& background, const stage::Size& size);
  void setTitle(const std::string& text, const std::string& theme);
  // The title bar, or null without a title (or before finish()).
  BasButton* getTitleButton() const { return titleButton; }
  void setContentWidget(BasWidget* widget) { contentWidget = widget; }
  void setButtons(const std::vector<std::string>& texts) { buttonTexts = texts; }
  // The i-th button's nine-part entry; buttons beyond the list use "button".
  void setButtonThemes(const std::vector<std::string>& themes) { buttonThemes = themes; }
  void setMargin(float m) { margin = m; }
  template <class T>
  void setClickCallBack(T* target, void (T::*selector)(stage::Node*, void*)) {
    clickCallBack = stage::Callback(target, selector);
  }
  // The button of that index, or null.
  BasButton* getButtonByIndex(int index) const;

  // Builds the skin, the buttons, the title and the content's place; runs once.
  virtual void finish();
  virtual void onButtonClicked(stage::Node* sender, void* data);
  // finish(), then layout(false).
  virtual void exec();

  // Swallows wheel turns while shown, so the screen below does not scroll.
  bool onWheel(stage::Vec2 location, float dx, float dy) override;
  void setTouchPriorityFinished() override;
  void onEnter() override;
  void onExit() override;

 protected:
  void addButtons();
  BasWidget* addButtonBar();
  void addTitle();
  void placeContent(BasWidget* bar);

  std::vector<std::string> buttonTexts;
  std::vector<std::string> buttonThemes{"button", "buttongreen", "buttonred"};
  std::vector<BasButton*> buttons;
  stage::Callback clickCallBack;
  std::string themeName = "default";
  std::string bgTheme = "bg";
  stage::Size dialogSize{640, 480};
  BasButton* titleButton = nullptr;
  BasWidget* contentWidget = nullptr;
  std::string titleText;
  std::string titleTheme = "buttonbg";
  bool finished = false;
  float margin = 0;
  stage::Ref<HorizontalLayout> buttonLayout;
};

}  // namespace uilib
