#pragma once
// The stamina shop: two offers, 120 stamina or unlimited stamina, granted at a
// touch (there is no payment). It fills the widget it is opened on and blocks
// the touches below; the opener lays that widget out, which moves the shop in
// from above. Closing moves it out, saves the progress when an offer was taken,
// tells the out listener and removes the shop.
#include "engine/core/Callback.h"
#include "engine/core/Size.h"
#include "game/menus/PopupPage.h"
#include "game/ui/BasWidget.h"

namespace stage {
class BitmapLabel;
}

class ThewBuyWidget : public uilib::BasWidget, public PopupPage {
 public:
  static constexpr float kContentWidth = 703;
  static constexpr float kContentHeight = 510;

  explicit ThewBuyWidget(uilib::BasWidget* host);
  const char* className() const override { return "ThewBuyWidget"; }

  template <class T>
  void setOutListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    outListener = stage::Callback(target, selector);
  }
  // The close button's action: sound 6, then the move out.
  void closePage() override;
  // Takes offer 1 (120 stamina) or 2 (unlimited stamina).
  void takeOffer(int index);
  bool isChanged() const { return changed; }
  stage::Node* getContent() const { return content; }
  void layoutCompleted() override;

 private:
  void initBg();
  void initCloseButton();
  void initRestingRole();
  void initContent();
  void initPage() {}
  void initItemPage();
  void addMaxThewPicture(const char* image);
  uilib::BasWidget* addOffer(const char* name, const char* image, float horizontal, int index);
  void onCloseClicked(stage::Node* sender, void* data);
  void onBuyItemClicked(stage::Node* sender, void* data);
  void onMoveOutFinished(stage::Node* sender, void* data);

  uilib::BasWidget* hostWidget = nullptr;
  stage::Size contentSize{kContentWidth, kContentHeight};
  bool changed = false;
  bool closing = false;
  stage::Node* content = nullptr;
  uilib::BasWidget* contentWidget = nullptr;
  stage::Callback outListener;
  uilib::BasWidget* offer120 = nullptr;
  uilib::BasWidget* offerMax = nullptr;
  stage::BitmapLabel* thewLabel = nullptr;
  stage::Node* layoutShade = nullptr;
};
