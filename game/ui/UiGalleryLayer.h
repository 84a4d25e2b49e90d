#pragma once
// A review screen showing every widget kind of the toolkit in its states:
// buttons up, pressed and disabled, check boxes on and off, a filled scroll
// area with a bar, labels in English and Chinese, a modal dialog and a passing
// splash message. The "Dialog" and "Splash" buttons bring those back; clicks
// are logged. Started by the --ui-gallery launch option.
#include "engine/core/Ref.h"
#include "game/shell/BasUiNode.h"

namespace stage {
class Scene;
}

namespace uilib {

class BasButton;
class BasDialog;
class BasScrollArea;
class TouchNode;

class UiGalleryLayer : public BasUiNode {
 public:
  // A scene holding a new gallery.
  static stage::Scene* scene();
  // A new gallery, queued for releaseLater().
  static UiGalleryLayer* create();
  const char* className() const override { return "UiGalleryLayer"; }

 private:
  UiGalleryLayer() = default;
  void build();
  BasButton* addButton(const char* text, float x, float y);
  void addCheckBoxes();
  void addLabels();
  void addScrollArea();
  void fillScrollArea();
  void showDialog();
  void showSplash();
  void place(TouchNode* widget, float x, float y);

  void onClicked(stage::Node* sender, void* data);
  void onDialogButton(stage::Node* sender, void* data);
  void onShowDialog(stage::Node* sender, void* data);
  void onShowSplash(stage::Node* sender, void* data);

  BasScrollArea* scrollArea = nullptr;
  BasDialog* dialog = nullptr;
};

}  // namespace uilib
