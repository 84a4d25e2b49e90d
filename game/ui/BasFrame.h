#pragma once
// A box drawn by a skin. The skin is an engine child at z-order 0 that draws to
// the frame's content size; the frame's preferred size is the skin's, and a
// disabled frame shows its skin disabled.
#include "game/ui/BasSkin.h"
#include "game/ui/TouchNode.h"

namespace uilib {

class BasFrame : public TouchNode {
 public:
  explicit BasFrame(BasSkin* frameSkin = nullptr, TouchNode* parent = nullptr);
  const char* className() const override { return "BasFrame"; }

  // The skin's preferred size (the touch node's without a skin), with the size limits applied.
  void getPreferedSize(stage::Size& size) override;
  // Content size and anchored size become (w, h), then finishLayout(). A frame
  // with a fixed design size keeps that as its content size and is scaled to (w, h).
  void setAnchoredSize(float w, float h) override;
  // The skin's preferred size, or 0 x 0 without a skin.
  virtual void getSkinSize(stage::Size& size);
  // The skin draws to size, and size becomes the preferred size.
  void setPreferedSize(const stage::Size& size) override;
  // The skin takes the frame's content size.
  virtual void finishLayout();
  virtual void setDisabled(bool d);
  bool isDisabled() const { return disabled; }
  void getShowSprite(std::vector<stage::Sprite*>& sprites, stage::Size& size) override;

  // Shows newSkin instead of the current one (which leaves with clean-up).
  void setSkin(BasSkin* newSkin);
  // As setSkin, doing nothing when the skin is unchanged.
  void replaceSkin(BasSkin* newSkin);
  BasSkin* getSkin() const { return skin; }
  void setSkinFillHor(bool b);
  void setSkinFillVer(bool b);

 protected:
  BasSkin* skin = nullptr;
  bool disabled = false;
  bool skinFillHor = true;
  bool skinFillVer = true;
};

}  // namespace uilib
