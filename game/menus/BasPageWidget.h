#pragma once
// The base of the menu's modal pop-up pages. A page joins its host (z-order 1),
// fills it and blocks every touch and wheel turn below it while it is shown. It
// offers the frame the pages share (a dimmed layer over the host, and in a
// 1280 x 720 box scaled uniformly to fit the host and centred: the scenery
// background, the current role seated at the left with a speech tip, a centred
// 703 x 510 panel, a close button), the drop-in entrance and the upward exit,
// and the back key: Esc closes the page on top, and only that one. A page lays
// its pieces out in that box, so it looks the same at every window shape.
//
// Closing: closePage() plays the exit once; when it has ended pageClosed() runs
// (subclasses save there), the page leaves its host with clean-up, and then the
// out listener is told.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/runtime/KeyHandler.h"
#include "game/ui/BasWidget.h"

namespace uilib {
class BasButton;
class BasNodeDelegateWidget;
}

class BasPageWidget : public uilib::BasWidget, public stage::KeyHandler {
 public:
  static constexpr float kPanelWidth = 703;
  static constexpr float kPanelHeight = 510;
  static constexpr float kFrameWidth = 1280;
  static constexpr float kFrameHeight = 720;

  ~BasPageWidget() override;
  const char* className() const override { return "BasPageWidget"; }

  // Plays the exit, once; a page without an exit action closes at once.
  virtual void closePage();
  bool isClosing() const { return closing; }
  // The 1280 x 720 box the page's pieces lie in.
  uilib::BasWidget* getFrame() const { return frame; }
  // A page is open (it has not yet left its host) and shown.
  static bool hasOpenPage();
  // The page opened last that is still open and shown, or null. A page under a
  // hidden screen (the menu while a run is shown) waits there unseen.
  static BasPageWidget* topPage();
  // Esc: the page on top closes.
  void keyBackClicked() override;
  // The page and all its ancestors are visible, on stage.
  bool isShown() const;
  // Every wheel turn that no scroll view of the page takes ends here.
  bool onWheel(stage::Vec2 location, float dx, float dy) override;
  void setTouchPriorityFinished() override;
  void onEnter() override;
  void onExit() override;

  // Opens a Page on host and lays host out, which plays the page's entrance.
  template <class Page>
  static Page* openOn(uilib::BasWidget* host) {
    auto* page = new Page(host);
    host->layout(true);
    return page;
  }

  // Called after the page has left, with outSender() and null data.
  template <class T>
  void setOutListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    outListener = stage::Callback(target, selector);
  }

  // The picture (a sprite frame or an image file) as a widget scaled by k, added
  // to parent at z; a missing picture gives an empty widget (its load logs the fault).
  static uilib::BasWidget* addPicture(uilib::TouchNode* parent, const std::string& image, float k = 1, int z = 1);
  // A bitmap-font label as a widget scaled by k, added to parent.
  static uilib::BasWidget* addLabel(uilib::TouchNode* parent, const std::string& text, const std::string& font,
                                    stage::Color color, float k = 1);
  // A box of the design size centred in parent's area, scaled by k; its children
  // lay out in the design size.
  static uilib::BasWidget* addScaledBox(uilib::TouchNode* parent, const std::string& name, stage::Size design,
                                        stage::Size area, float k);
  // The role seated on page, not yet placed: role 1's body "roleBody" with its
  // bobbing head "roleHead" above it, or the role's sitting animation "roleBody";
  // answers the name of the node a tip goes beside (the head, else the body).
  static std::string addSeatedRole(uilib::TouchNode* page, int role);
  // Scales node to 1.1 (or k) in 0.2 s and back in 0.2 s, once.
  static void pulseOnce(stage::Node* node, float k = 1.1f);

 protected:
  // Joins host, fills it and blocks touches; registers for the back key; adds the frame box.
  explicit BasPageWidget(uilib::BasWidget* host);

  // The dimmed layer over the host's size and the scenery background covering the frame.
  void buildBackdrop();
  // The current role seated high at the left, its speech tip beside its head in
  // the panel's header band, above whatever the panel holds.
  void buildSeatedRole(const std::string& tipImage);
  // The 703 x 510 panel centred in the frame, scaled by 4/3: about the size of the scenery's own panel.
  void buildPanel();
  // The close button: 80 x 80, right margin 10, at 0.27 from the top.
  uilib::BasButton* addCloseButton();
  // The whole frame of the record and settings pages.
  void buildFrame(const std::string& tipImage);
  // "movein" (bounce out, from above, 1.0 s) and "moveout" (upwards, 0.2 s).
  void setStandardActions();
  // The close button's click: sound effect 6, then closePage().
  void onCloseClicked(stage::Node* sender, void* data);
  // The exit has ended: pageClosed(), the out listener, then the page leaves.
  void onMoveOutFinished(stage::Node* sender, void* data);
  // What a page does once it has left, before it leaves its host.
  virtual void pageClosed() {}
  // Removes the page from its host with clean-up.
  void leaveHost();
  // What the out listener is told about: the page itself.
  virtual stage::Node* outSender() { return this; }

  uilib::BasWidget* host = nullptr;
  // The host's size.
  stage::Size panelSize;
  uilib::BasWidget* frame = nullptr;
  uilib::BasWidget* panel = nullptr;
  bool closing = false;
  stage::Callback outListener;

 private:
  void forgetPage();
  static std::vector<BasPageWidget*>& openPages();
};
