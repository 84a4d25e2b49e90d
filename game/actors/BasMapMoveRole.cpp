/*
 * Passes position and rotation straight to the client sprite, which holds them; without one the
 * setters do nothing and the getters answer zero.
 */
#include "game/actors/BasMapMoveRole.h"

BasMapMoveRole::~BasMapMoveRole() {
  if (client) client->removeFromParent(true);
}

void BasMapMoveRole::setPos(stage::Vec2 p) {
  if (client) client->setPosition(p);
}

stage::Vec2 BasMapMoveRole::getPos() { return client ? client->getPosition() : stage::Vec2(); }

void BasMapMoveRole::setRot(float angle) {
  if (client) client->setRotation(angle);
}

float BasMapMoveRole::getRot() { return client ? client->getRotation() : 0.0f; }
