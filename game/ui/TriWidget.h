#pragma once
// A widget drawn by a three-part bar of the current theme (a head and a tail at
// their size and a stretched middle). Once both names are set the bar is
// prepared; after every layout it takes the widget's anchored size and becomes
// its skin. HTriWidget and VTriWidget choose the bar's direction.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/BasWidget.h"
#include "game/ui/TrisectionImageSkin.h"

namespace uilib {

class TriWidget : public BasWidget {
 public:
  // theme names the look; themeBg the bar's theme entry (its head and tail are
  // themeBg + "head" and themeBg + "tail").
  void setTheme(const std::string& themeName, const std::string& bg);
  const std::string& getTheme() const { return theme; }
  const std::string& getThemeBg() const { return themeBg; }
  void layoutCompleted() override;

 protected:
  // A bar of size 0 x 0 made from themeBg.
  virtual TrisectionImageSkin* makeSkin() = 0;
  // Called once the bar is prepared.
  virtual void skinPrepared() {}

  std::string theme;
  std::string themeBg;
  stage::Ref<TrisectionImageSkin> triSkin;
};

}  // namespace uilib
