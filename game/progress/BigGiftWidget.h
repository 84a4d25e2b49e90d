#pragma once
// The big gift pack the main menu offers once before a run: 160000 gold and
// eight each of six props; taking it marks the big gift as taken. It has a
// close button of its own; its close listener is told with a null node.
#include "game/progress/BasGiftWidget.h"

class BigGiftWidget : public BasGiftWidget {
 public:
  explicit BigGiftWidget(uilib::BasWidget* host);
  const char* className() const override { return "BigGiftWidget"; }

  template <class T>
  void setCloseListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    setOutListener(target, selector);
  }

 private:
  void packTaken() override;
  stage::Node* outSender() override { return nullptr; }
};
