#pragma once
// A skinned box with an optional child layout, an entrance and an exit action,
// a widget index free for screens, and an optional endless effect. After every
// layout of its parent a widget with an entrance action plays it (it moves the
// widget to its laid-out place); without one it is simply placed there.
#include "engine/core/Ref.h"
#include "game/ui/BasFrame.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeEffectAction.h"

namespace uilib {

class BasLayout;

class BasWidget : public BasFrame {
 public:
  explicit BasWidget(BasSkin* frameSkin = nullptr) : BasFrame(frameSkin, nullptr) {}
  const char* className() const override { return "BasWidget"; }

  // Adopts l as the widget's single layout, filling the widget; a second layout
  // is refused with one log line.
  void setLayout(BasLayout* l);
  BasLayout* getLayout() const { return widgetLayout; }
  // Removes the layout from the tree (with clean-up) and lets it go.
  void removeLayout();
  // Removes the layout (with clean-up) and hands it over, its reference queued
  // for release after the frame (add it somewhere or keep a stage::Ref).
  BasLayout* takeLayout();

  // Tells the subtree, then runs the entrance (exit) action, if any, on this widget.
  void moveIn();
  void moveOut();
  void layoutCompleted() override;
  // Switches the effect action, if any, on or off for this widget.
  virtual void setEffectActionEnabled(bool on);
  void setEffectAction(BasNodeEffectAction* effect) { effectAction = effect; }
  BasNodeEffectAction* getEffectAction() const { return effectAction.get(); }
  // With b the effect starts (if not running) after every layout.
  void setEffectActionRunningLayoutCompleted(bool b) { effectAfterLayout = b; }
  void setWidgetIndex(int index) { widgetIndex = index; }
  int getWidgetIndex() const { return widgetIndex; }
  void delChild(TouchNode* child, bool cleanup) override;
  void delAllChild() override;

  stage::Ref<BasNodeAction> moveInAction;
  stage::Ref<BasNodeAction> moveOutAction;

 protected:
  BasLayout* widgetLayout = nullptr;
  int widgetIndex = 0;
  stage::Ref<BasNodeEffectAction> effectAction;
  bool effectAfterLayout = false;
};

}  // namespace uilib
