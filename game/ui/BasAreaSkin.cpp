#include "game/ui/BasAreaSkin.h"

#include "engine/content/SpriteFrames.h"
#include "game/ui/GraySuppSprite.h"

namespace uilib {

BasAreaSkin* BasAreaSkin::create() {
  auto* area = new BasAreaSkin();
  area->releaseLater();
  return area;
}

void BasAreaSkin::setSkin(const std::string& name, bool) {
  frameName = name;
  if (name.empty()) return;
  if (stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(name)) setSpriteFrame(frame);
}

void BasAreaSkin::setSize(const stage::Size& size) {
  const stage::Size own = getContentSize();
  if (own.width <= 0 || own.height <= 0) return;
  setScaleX(size.width / own.width);
  setScaleY(size.height / own.height);
}

void BasAreaSkin::setEnabled(bool e) {
  enabled = e;
  if (!grayOverlay) {
    grayOverlay = GraySuppSprite::createOf(getSpriteFrame());
    grayOverlay->setAnchorPoint({0, 0});
    grayOverlay->setPosition(0, 0);
    addChild(grayOverlay);
  }
  grayOverlay->setVisible(!e);
}

stage::Sprite* BasAreaSkin::clone() const { return stage::Sprite::createWithSpriteFrame(getSpriteFrame()); }

void BasAreaSkin::setEnabled(const std::vector<BasAreaSkin*>& parts, bool e) {
  for (BasAreaSkin* part : parts) {
    if (part) part->setEnabled(e);
  }
}

}  // namespace uilib
