#pragma once
// The root of the actors that move through the run map under a move
// controller: binds the actor to the sprite that shows it (its client, may be
// null) and places it through that sprite. Destruction takes the client off
// its parent with clean-up.
#include "engine/core/Vec2.h"
#include "engine/scene/Sprite.h"

class BasTiledMap;

class BasMapMoveRole {
 public:
  // Neither the map nor the client is owned; the client is taken off its parent at destruction.
  BasMapMoveRole(BasTiledMap* map, stage::Sprite* client) : map(map), client(client) {}
  virtual ~BasMapMoveRole() {
    if (client) client->removeFromParent(true);
  }
  virtual void setPos(stage::Vec2 p) {
    if (client) client->setPosition(p);
  }
  // The client's position, (0, 0) without one.
  virtual stage::Vec2 getPos() { return client ? client->getPosition() : stage::Vec2(); }
  stage::Sprite* getClient() const { return client; }

 protected:
  BasTiledMap* map;
  stage::Sprite* client;
};
