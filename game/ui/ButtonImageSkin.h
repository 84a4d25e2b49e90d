#pragma once
// A skin of one theme image stretched to the frame size (a button's picture).
#include <string>

#include "game/ui/BasSkin.h"

namespace uilib {

class BasAreaSkin;

class ButtonImageSkin : public BasSkin {
 public:
  // A skin of the theme's image entry name, drawn to size.
  static ButtonImageSkin* create(const stage::Size& size, UiThemeDef* skinTheme, const std::string& name);
  const char* className() const override { return "ButtonImageSkin"; }

  // Finds the image of the entry themeName; false, with one log line, when the
  // theme has no such image or the sprite-frame cache lacks it.
  bool init() override;
  void reLayout() override;
  // The frame size when set, else the image's size.
  void getPreferedSize(stage::Size& size) override;
  // Disabled, the image turns grey.
  void setEnabled(bool e) override;
  // The image and the frame size.
  void getShowSprite(std::vector<stage::Sprite*>& sprites, stage::Size& size) override;
  BasAreaSkin* getImage() const { return image; }

 protected:
  ButtonImageSkin() = default;
  bool hasFrameSize() const { return frameSize.width > 0 && frameSize.height > 0; }

  BasAreaSkin* image = nullptr;
};

}  // namespace uilib
