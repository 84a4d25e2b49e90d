/*
 * Static helpers that put together the common parts of full-page screens: a backdrop, picture
 * widgets and preset move actions. They keep no state, and the nodes and actions they make are
 * handed to the page or returned to the caller.
 */
#include "game/screens/PageStyle.h"

#include <algorithm>

#include "engine/content/Sprites.h"
#include "engine/scene/ColorLayer.h"
#include "game/ui/BasNodeAction.h"
#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/UiNodeActionFactory.h"

stage::Node* PageStyle::addBackdrop(stage::Node* page, stage::Size size) {
  stage::ColorLayer* shade = stage::ColorLayer::create({128, 128, 128, 128}, size.width, size.height);
  shade->setPosition(0, 0);
  page->addChild(shade, -1);
  if (stage::Sprite* picture = stage::Sprites::create("quenz/map/wonbg.png")) {
    stage::Size own = picture->getContentSize();
    // The larger ratio covers both sides: a 400 x 320 picture on an 800 x 480 page has ratios 2
    // and 1.5, so it becomes 800 x 640 and overhangs the height.
    picture->setScale(std::max(size.height / own.height, size.width / own.width));
    picture->setPosition(size.width / 2, size.height / 2);
    page->addChild(picture, 0);
  }
  return shade;
}

uilib::BasWidget* PageStyle::picture(const std::string& image, float scale) {
  stage::Sprite* sprite = stage::Sprites::create(image);
  if (!sprite) return new uilib::BasWidget();
  return new uilib::BasNodeDelegateWidget(sprite, scale);
}

uilib::BasNodeAction* PageStyle::moveAction(const std::string& name, int kind, int ease, float seconds) {
  uilib::BasNodeAction* action = uilib::UiNodeActionFactory::getInstance()->getMoveActionByName(name);
  if (!action) return nullptr;
  // Both kinds are set, so one helper serves entrances and exits alike.
  action->inKind = action->outKind = kind;
  action->ease = ease;
  action->duration = seconds;
  return action;
}
