#include "game/ui/CheckBox.h"

#include <algorithm>

#include "engine/scene/BitmapLabel.h"
#include "game/ui/BasLabel.h"
#include "game/ui/ButtonImageSkin.h"
#include "game/ui/ThemeMgr.h"

namespace uilib {
namespace {

constexpr float kPressScale = 0.1f;
const stage::Size kMarkSize{80, 80};

}  // namespace

CheckBox::CheckBox() { setCanTouch(true); }

void CheckBox::addIcon(const std::string& background, const stage::Size& s) {
  bgTheme = background;
  boxSize = s;
  setPreferedSize(s);
  UiThemeDef* theme = ThemeMgr::getInstance()->getThemeByName();
  checkedSkin = ButtonImageSkin::create(kMarkSize, theme, "checkboxchecked");
  uncheckedSkin = ButtonImageSkin::create(kMarkSize, theme, "checkboxuncheck");
  iconWidget = new BasWidget();
  addChild(iconWidget, 1);
  iconWidget->setVertical("parent", 0.5f);
  iconWidget->setLeft("parent", AnchorType::Left);
  iconWidget->heightToWidth = 1;
  if (s.width > 0 || s.height > 0) iconWidget->setSizeLimitedToParent();
}

void CheckBox::setCheckInfo(const std::string& newText, const std::string& theme, const std::string& background,
                            const stage::Size& s, const std::string& fontName, int fontSize, stage::Color color) {
  text = newText;
  addIcon(background, s);
  labelWidget = new BasLabel();
  addChild(labelWidget, 1);
  labelWidget->setLabelInfo(text, theme, {std::max(s.width - 80, 0.0f), std::max(s.height, 0.0f)},
                            fontName.empty() ? "times" : fontName, fontSize, color);
  labelWidget->setVertical("parent", 0.5f);
  labelWidget->setRight("parent", AnchorType::Right);
  labelWidget->leftMargin = 10;
  if (s.width > 0 || s.height > 0) labelWidget->setSizeLimitedToParent();
  setCheck(ticked);
}

void CheckBox::setCheckInfo(const char* newText, const char* fontFile, const std::string& background,
                            const stage::Size& s, stage::Color color) {
  text = newText ? newText : "";
  addIcon(background, s);
  if (stage::BitmapLabel* label = BasLabel::addBitmapText(this, newText, fontFile, color)) {
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(90, s.height / 2);
  }
  setCheck(ticked);
}

void CheckBox::setCheck(bool on) {
  ticked = on;
  if (iconWidget) iconWidget->setSkin(on ? checkedSkin.get() : uncheckedSkin.get());
}

void CheckBox::getPreferedSize(stage::Size& size) {
  BasWidget::getPreferedSize(size);
  if (boxSize.width != 0 || boxSize.height != 0) return;
  stage::Size label, icon;
  if (labelWidget) labelWidget->getSkinSize(label);
  if (iconWidget) iconWidget->getSkinSize(icon);
  size.width = std::max(size.width, label.width + icon.width);
  size.height = std::max(size.height, std::max(label.height, icon.height));
}

void CheckBox::layoutCompleted() {
  BasWidget::layoutCompleted();
  if (skin || bgTheme.empty()) return;
  setSkin(ButtonImageSkin::create({anchoredWidth, anchoredHeight}, ThemeMgr::getInstance()->getThemeByName(), bgTheme));
}

void CheckBox::touchPressEvent(stage::Touch*) { scaler.grow(this, kPressScale); }

void CheckBox::touchMoveInEvent(stage::Touch*) { scaler.grow(this, kPressScale); }

void CheckBox::touchMoveOutEvent(stage::Touch*) { scaler.shrink(this); }

void CheckBox::touchReleaseEvent(stage::Touch*) {
  stage::Ref<CheckBox> keep(this);  // a click may take the box off the screen
  setCheck(!ticked);
  scaler.shrink(this);
  if (touchInside) clickCB(this, &tagValue);
}

}  // namespace uilib
