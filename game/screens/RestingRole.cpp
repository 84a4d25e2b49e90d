/*
 * Adds a hero to a page as widgets that the layout places by name. The role index picks the path:
 * role 1 is built from a still body and a separately moving head, while other indexes take one
 * ready-made sprite from the resource manager. Both paths use placeOnSide for the edge and height,
 * and the head then follows the body rather than the page. A picture that fails to load ends its
 * path early.
 */
#include "game/screens/RestingRole.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "game/actors/BasAnimSprite.h"
#include "game/resources/UiResMgr.h"
#include "game/ui/BasNodeDelegateWidget.h"

using uilib::AnchorType;

namespace {

constexpr float kVertical = 0.45f;
constexpr float kHeadShift = 18;
constexpr float kHeadSink = -100;
constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 0.2f;

uilib::BasWidget* pictureWidget(stage::Node* node) {
  return node ? new uilib::BasNodeDelegateWidget(node, stage::Size()) : nullptr;
}

}  // namespace

uilib::TouchNode* RestingRole::add(uilib::BasWidget* page, int roleIndex, Side side, float margin) {
  if (roleIndex == 1) {
    uilib::BasWidget* body = pictureWidget(stage::Sprites::create("quenz/finish/role1sit_body.png"));
    if (!body) return nullptr;
    page->addChild(body, 2);
    body->setName("restBody");
    placeOnSide(body, side, margin);
    return addSitting(page, body);
  }
  BasAnimSprite* sitting = UiResMgr::getInstance()->getAnimSpriteByName("role" + std::to_string(roleIndex) + "_sit");
  if (!sitting) return nullptr;
  sitting->playInLoop(-1);
  uilib::BasWidget* anim = pictureWidget(sitting);
  page->addChild(anim, 2);
  anim->setName("restAnim");
  placeOnSide(anim, side, margin);
  return anim;
}

// Role 1's head, bobbing for ever, sunk into the top of its body.
uilib::TouchNode* RestingRole::addSitting(uilib::BasWidget* page, uilib::BasWidget* body) {
  uilib::BasWidget* head = pictureWidget(stage::Sprites::create("quenz/finish/role1sit_head.png"));
  // Without a head the body is still on the page, so it becomes the node to attach to.
  if (!head) return body;
  page->addChild(head, 3);
  head->setName("restHead");
  // The head finds the body by name, so add has to name the body before it calls this method.
  head->setHorizontal(body->getName(), 0.5f);
  head->horOffset = kHeadShift;
  head->setBottom(body->getName(), AnchorType::Top);
  head->bottomMargin = kHeadSink;
  // The cast holds because pictureWidget makes no other kind of widget. The bob moves the inner
  // node and leaves the widget's own margins alone; each 0.4 s cycle goes up 5 and down 5, so the
  // head does not drift.
  auto* node = static_cast<uilib::BasNodeDelegateWidget*>(head)->getNode();
  node->runAction(stage::RepeatForever::create(stage::Sequence::create(
      stage::MoveBy::create(kBobSeconds, {0, kBobHeight}), stage::MoveBy::create(kBobSeconds, {0, -kBobHeight}))));
  return head;
}

void RestingRole::placeOnSide(uilib::TouchNode* node, Side side, float margin) {
  if (side == Side::Left) {
    node->setLeft("parent", AnchorType::Left);
    node->leftMargin = margin;
  } else {
    node->setRight("parent", AnchorType::Right);
    node->rightMargin = margin;
  }
  node->setVertical("parent", kVertical);
}
