/*
 * Builds the head under one container, headRoot, and keeps it in step with the gate manager
 * through two listeners registered in the constructor. setRole() empties headRoot and fills it
 * again from the role's definition, with addNumber() making the two number labels. A new role
 * index leads to such a rebuild, while new info for the shown role just rewrites the label texts.
 * infoPanel, levelLabel and hpLabel point into headRoot's subtree, so they have to be reset
 * whenever its children are deleted.
 */
#include "game/screens/HeadRole.h"

#include <string>

#include "engine/content/Sprites.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "game/progress/GateMgr.h"
#include "game/progress/RoleDef.h"
#include "game/ui/BasNodeDelegateWidget.h"

namespace {

const stage::Color kRed{255, 0, 0};
// The text getters return references, so the text for an absent label must outlive the call; a
// local string would dangle.
const std::string kNoText;

// An image that does not load gives an empty widget rather than null, so setRole() can name,
// anchor and fill the result without checking it.
uilib::BasWidget* imageWidget(const std::string& image) {
  stage::Sprite* sprite = stage::Sprites::create(image);
  return sprite ? new uilib::BasNodeDelegateWidget(sprite, stage::Size()) : new uilib::BasWidget();
}

}  // namespace

HeadRole::HeadRole(uilib::BasWidget* parent) {
  if (parent) parent->addChild(this, 1);
  setFill("parent");
  headRoot = new uilib::BasWidget();
  addChild(headRoot, 1);
  headRoot->setFill("parent");
  GateMgr::getInstance()->setRoleIndexChangeListener(this, &HeadRole::onRoleIndexChangeListener);
  GateMgr::getInstance()->setRoleInfoChangeListener(this, &HeadRole::onRoleInfoChangeListener);
}

void HeadRole::setRole(int roleIndex) {
  headRoot->delAllChild();
  // These pointed at children just deleted. They are cleared before the lookup because an unknown
  // index returns early, and updateRole() and the getters test them for null.
  infoPanel = nullptr;
  levelLabel = hpLabel = nullptr;
  roleDef = GateMgr::getInstance()->getRoleDef(roleIndex);
  if (!roleDef) return;
  uilib::BasWidget* portrait = imageWidget("quenz/menu/" + roleDef->name + "_por.png");
  headRoot->addChild(portrait, 1);
  portrait->setName("portrait");
  portrait->setTop("parent", uilib::AnchorType::Top);
  portrait->setLeft("parent", uilib::AnchorType::Left);
  portrait->topMargin = portrait->leftMargin = 10;
  infoPanel = imageWidget("quenz/menu/role_prop.png");
  headRoot->addChild(infoPanel, 1);
  infoPanel->setName("infoPanel");
  // Both anchors find the portrait by its widget name, so that name and these strings must change
  // together.
  infoPanel->setLeft("portrait", uilib::AnchorType::Right);
  infoPanel->setBottom("portrait", uilib::AnchorType::Bottom);
  infoPanel->bottomMargin = 5;
  if (stage::Sprite* name = stage::Sprites::create("quenz/menu/role" + std::to_string(roleIndex) + "_name.png")) {
    name->setColor(kRed);
    auto* nameWidget = new uilib::BasNodeDelegateWidget(name, stage::Size());
    infoPanel->addChild(nameWidget, 1);
    nameWidget->setName("roleName");
    nameWidget->setHorizontal("parent", 0.5f);
    nameWidget->setTop("parent", uilib::AnchorType::Top);
    nameWidget->topMargin = 4;
  }
  levelLabel = addNumber(roleDef->level, 0.6f, "level");
  hpLabel = addNumber(roleDef->hp, 0.84f, "hp");
  headRoot->layout(true);
}

// A red number at scale 0.7 in the info panel right of its row's icon, at vertical of its height from the top.
stage::BitmapLabel* HeadRole::addNumber(int value, float vertical, const char* name) {
  stage::BitmapLabel* label = stage::BitmapLabel::create(std::to_string(value), "fonts/uifontsmall.fnt");
  if (!label) return nullptr;
  label->setColor(kRed);
  auto* widget = new uilib::BasNodeDelegateWidget(label, 0.7f);
  infoPanel->addChild(widget, 1);
  widget->setName(name);
  widget->setLeft("parent", uilib::AnchorType::Left);
  widget->leftMargin = 68;
  widget->setVertical("parent", vertical);
  return label;
}

int HeadRole::getCurrIndex() const { return roleDef ? roleDef->roleIndex : 0; }

void HeadRole::onRoleIndexChangeListener(stage::Node*, void* data) {
  if (!data) return;
  int index = *static_cast<int*>(data);
  // A repeated index is ignored, which spares a rebuild; with no role shown yet, whatever index
  // arrives is built.
  if (!roleDef || index != roleDef->roleIndex) setRole(index);
}

void HeadRole::onRoleInfoChangeListener(stage::Node*, void* data) {
  if (data) updateRole(*static_cast<int*>(data));
}

void HeadRole::updateRole(int roleIndex) {
  if (!roleDef) return;
  // Info about another role switches the head to it: with role 1 shown, a notice for role 2 calls
  // setRole(2), which already reads the current level and hp, so nothing is left to refresh.
  if (roleIndex != roleDef->roleIndex) {
    setRole(roleIndex);
    return;
  }
  // The values are read again through the kept roleDef pointer, so this shows changes made in that
  // same record.
  if (levelLabel) levelLabel->setString(std::to_string(roleDef->level));
  if (hpLabel) hpLabel->setString(std::to_string(roleDef->hp));
}

const std::string& HeadRole::getLevelText() const { return levelLabel ? levelLabel->getString() : kNoText; }

const std::string& HeadRole::getHpText() const { return hpLabel ? hpLabel->getString() : kNoText; }
