/*
 * Keeps one bar in triSkin: setTheme builds it, layoutCompleted sizes and installs it.
 */
#include "game/ui/TriWidget.h"

namespace uilib {

void TriWidget::setTheme(const std::string& themeName, const std::string& bg) {
  theme = themeName;
  themeBg = bg;
  // With either name empty, the names are stored but triSkin stays as it was.
  if (theme.empty() || themeBg.empty()) return;
  triSkin = makeSkin();
  if (triSkin) skinPrepared();
}

void TriWidget::layoutCompleted() {
  BasWidget::layoutCompleted();
  if (!triSkin) return;
  triSkin->setFrameSize({getAnchoredWidth(), getAnchoredHeight()});
  replaceSkin(triSkin.get());
}

}  // namespace uilib
