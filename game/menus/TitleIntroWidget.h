#pragma once
// The title introduction the history page opens from a title badge: every title
// badge with the score it needs, in two columns. Its out call-back is told with
// a null node once it has left.
#include "game/menus/BasPageWidget.h"

class TitleIntroWidget : public BasPageWidget {
 public:
  explicit TitleIntroWidget(uilib::BasWidget* host);
  const char* className() const override { return "TitleIntroWidget"; }

  template <class T>
  void setOutCB(T* target, void (T::*selector)(stage::Node*, void*)) {
    setOutListener(target, selector);
  }
  // The badge of title i (from 1), or null.
  uilib::BasWidget* getBadge(int title) const;

 private:
  stage::Node* outSender() override { return nullptr; }
};
