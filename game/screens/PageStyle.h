#pragma once
// What the full-page screens over the menu and the board share: the grey shade
// with the night picture covering the page behind their content, and their
// entrance and exit movements, and pictures as widgets.
#include <string>

#include "engine/core/Size.h"

namespace stage {
class Node;
}

namespace uilib {
class BasNodeAction;
class BasWidget;
}  // namespace uilib

class PageStyle {
 public:
  // Adds behind page's content the shade of size (z -1, returned) and the
  // picture "quenz/map/wonbg.png" centred and scaled to cover it.
  static stage::Node* addBackdrop(stage::Node* page, stage::Size size);
  // A widget showing the image (frame or file) scaled by scale; an empty widget
  // when it does not load (one log line), so a page still lays out.
  static uilib::BasWidget* picture(const std::string& image, float scale = 1);
  // A "movein" or "moveout" action of kind (its inKind or outKind), easing curve and duration.
  static uilib::BasNodeAction* moveAction(const std::string& name, int kind, int ease, float seconds);
};
