#include "game/ui/BorderImageSkin.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/resources/UiThemeDef.h"
#include "game/ui/BasAreaSkin.h"
#include "game/ui/ThemeMgr.h"

namespace uilib {
namespace {

// The share of a stretch of span taken by a part of size part, never below 0.
float stretch(float span, float part) { return part > 0 ? std::max(0.0f, span) / part : 0; }

// How much the ends of an axis shrink so that ends of sizes a and b fit in span.
float fitEnds(float span, float a, float b) { return a + b > span && a + b > 0 ? std::max(0.0f, span) / (a + b) : 1; }

}  // namespace

BorderImageSkin* BorderImageSkin::create(const stage::Size& size, UiThemeDef* skinTheme, const std::string& name) {
  if (!skinTheme || name.empty()) return nullptr;
  auto* skin = new BorderImageSkin();
  skin->setFrameSize(size);
  skin->setUiTheme(skinTheme, name);
  return skin;
}

BorderImageSkin* BorderImageSkin::create(const stage::Size& size, const std::string& name) {
  return create(size, ThemeMgr::getInstance()->getThemeByName(), name);
}

bool BorderImageSkin::init() {
  SelfAdaptBgData* data = theme->getSelfAdaptDataByName(themeName);
  if (!data) {
    stage::Log::format("BorderImageSkin::init,can not get SelfAdaptBgData,name=%s", themeName.c_str());
    return false;
  }
  for (int i = 0; i < 9; ++i) {
    if (parts[i]) removeChild(parts[i], true);
    parts[i] = BasAreaSkin::create();
    parts[i]->setSkin(data->getAreaData()[i], false);
    addChild(parts[i], 0);
  }
  if (frameSize.width > 0 && frameSize.height > 0) reLayout();
  return true;
}

stage::Size BorderImageSkin::partSize(int index) const {
  return parts[index] ? parts[index]->getContentSize() : stage::Size();
}

void BorderImageSkin::place(int index, stage::Vec2 anchor, stage::Vec2 at, float scaleX, float scaleY) {
  BasAreaSkin* part = parts[index];
  if (!part) return;
  part->setAnchorPoint(anchor);
  part->setPosition(at);
  part->setScaleX(scaleX);
  part->setScaleY(scaleY);
}

void BorderImageSkin::reLayout() {
  const float W = frameSize.width, H = frameSize.height;
  stage::Size s[9];
  for (int i = 0; i < 9; ++i) s[i] = partSize(i);
  const float k = std::min(fitEnds(W, s[0].width, s[2].width), fitEnds(W, s[6].width, s[8].width));
  const float m = std::min(fitEnds(H, s[0].height, s[6].height), fitEnds(H, s[2].height, s[8].height));
  place(0, {0, 1}, {0, H}, k, m);
  place(2, {1, 1}, {W, H}, k, m);
  place(6, {0, 0}, {0, 0}, k, m);
  place(8, {1, 0}, {W, 0}, k, m);
  place(1, {0.5f, 0.5f}, {W / 2, H - s[1].height * m / 2}, stretch(W - (s[0].width + s[2].width) * k, s[1].width), m);
  place(7, {0.5f, 0.5f}, {W / 2, s[7].height * m / 2}, stretch(W - (s[8].width + s[6].width) * k, s[7].width), m);
  const float left = std::max(0.0f, H - (s[0].height + s[6].height) * m);
  const float right = std::max(0.0f, H - (s[2].height + s[8].height) * m);
  place(3, {0.5f, 0.5f}, {s[3].width * k / 2, s[6].height * m + left / 2}, k, stretch(left, s[3].height));
  place(5, {0.5f, 0.5f}, {W - s[5].width * k / 2, s[8].height * m + right / 2}, k, stretch(right, s[5].height));
  const float middle = std::max(0.0f, H - (s[1].height + s[7].height) * m);
  place(4, {0.5f, 0.5f}, {W / 2, s[7].height * m + middle / 2}, stretch(W - (s[3].width + s[5].width) * k, s[4].width),
        stretch(middle, s[4].height));
}

void BorderImageSkin::getPreferedSize(stage::Size& size) {
  if (frameSize.width > 0 && frameSize.height > 0) {
    size = frameSize;
    return;
  }
  size = {partSize(6).width + partSize(7).width + partSize(8).width,
          partSize(0).height + partSize(3).height + partSize(6).height};
}

void BorderImageSkin::setEnabled(bool e) {
  BasSkin::setEnabled(e);
  BasAreaSkin::setEnabled({parts.begin(), parts.end()}, e);
}

}  // namespace uilib
