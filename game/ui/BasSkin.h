#pragma once
// The drawing of a frame: an engine node that lays out its images to a frame
// size. This base holds what every skin shares; concrete skins find their images
// in a theme and implement reLayout(). Created with new, like touch nodes: the
// constructor queues the creator's reference for release after the frame, and
// the frame that shows the skin holds it as an engine child.
#include <string>
#include <vector>

#include "engine/core/Size.h"
#include "engine/scene/Node.h"

class NormalDataDef;
class UiThemeDef;

namespace stage {
class Sprite;
}

namespace uilib {

class BasSkin : public stage::Node {
 public:
  BasSkin();
  const char* className() const override { return "BasSkin"; }

  // Stores the theme and the entry name; once both are set, inited = init().
  void setUiTheme(UiThemeDef* skinTheme, const std::string& entryName);
  UiThemeDef* getUiTheme() const { return theme; }
  const std::string& getThemeName() const { return themeName; }

  // Stores the size the skin draws to and, once initialised, lays the skin out.
  virtual void setFrameSize(const stage::Size& size);
  // The frame size when both dimensions are set, else the node's content size.
  virtual void getPreferedSize(stage::Size& size);
  virtual void setEnabled(bool e) { enabled = e; }
  // The sprites the skin shows and its frame size; none here.
  virtual void getShowSprite(std::vector<stage::Sprite*>& sprites, stage::Size& size);
  // Places the skin's images for frameSize.
  virtual void reLayout() = 0;
  // Finds the skin's images; false here.
  virtual bool init() { return false; }

  // Whether the images stretch across the frame's width (height); a skin
  // already laid out to a frame size lays itself out again when the flag changes.
  void setSkinFillHor(bool b);
  void setSkinFillVer(bool b);
  bool isSkinFillHor() const { return skinFillHor; }
  bool isSkinFillVer() const { return skinFillVer; }
  bool isEnabled() const { return enabled; }
  bool isInited() const { return inited; }
  const stage::Size& getFrameSize() const { return frameSize; }

 protected:
  // The theme's image entries, or null after the line "<class>::init,can not get NormalData,please check!".
  NormalDataDef* normalData() const;
  bool hasLaidOutFrame() const { return inited && frameSize.width > 0 && frameSize.height > 0; }

  stage::Size frameSize;
  UiThemeDef* theme = nullptr;
  std::string themeName;
  bool inited = false;
  bool enabled = true;
  bool skinFillHor = false;
  bool skinFillVer = false;
};

}  // namespace uilib
