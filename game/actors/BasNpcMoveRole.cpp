/*
 * Keeps an enemy's animations by status and lets the one on stage stand for the enemy's place, so
 * position and collision box are read from currentAnim and fall back to zero without it.
 * Animations must be registered through addRoleAnim before showMovingAnim, which looks up status 3
 * and creates the controller that update, start and the stopping methods drive. The map holds a
 * reference to each registered animation, while currentAnim takes none of its own.
 */
#include "game/actors/BasNpcMoveRole.h"

#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BurstAnims.h"
#include "game/world/MapElemMoveController.h"

BasNpcMoveRole::BasNpcMoveRole() : BasMapMoveRole(nullptr, nullptr) {}

BasNpcMoveRole::~BasNpcMoveRole() {
  // The animation on stage first: it is often a registered one, which the
  // release below may free.
  if (currentAnim) currentAnim->removeFromParent(true);
  for (auto& [status, anim] : anims) {
    anim->removeFromParent(true);
    anim->release();
  }
  delete moveCtrl;
}

BasAnimSprite* BasNpcMoveRole::getRoleAnimSprite(int status) {
  // Recorded even when the lookup fails, so a caller that falls back to another animation must ask
  // for that status again.
  lastStatus = status;
  auto it = anims.find(status);
  return it == anims.end() ? nullptr : it->second;
}

bool BasNpcMoveRole::addRoleAnim(int status, const std::string& name) {
  BasAnimSprite* anim = BurstAnims::createAnim(name, "BasNpcMoveRole::addRoleAnim");
  if (!anim) return false;
  // Retained before the old entry is released, so registering the same sprite twice for one status
  // cannot free it in between.
  anim->retain();
  auto [it, inserted] = anims.emplace(status, anim);
  if (!inserted) {
    it->second->release();
    it->second = anim;
  }
  return true;
}

float BasNpcMoveRole::movingHeight() {
  auto it = anims.find(3);
  return it == anims.end() ? 0.0f : it->second->getContentSize().height;
}

void BasNpcMoveRole::bobStep(float dt, float& timer, float pixels) {
  stage::Vec2 p = getPos();
  // The sign of timer is the direction. A timer of 0 takes the lower branch, so the bob starts
  // downwards; near -1 one frame passes without a move and flips it to 0.01, and the rise then
  // runs until 1.
  if (timer > 0) {
    if (timer >= 1) {
      timer = -0.05f;
      return;
    }
    timer += dt;
    setPos({p.x, p.y + pixels});
  } else {
    if (timer <= -1) {
      timer = 0.01f;
      return;
    }
    timer -= dt;
    setPos({p.x, p.y - pixels});
  }
}

void BasNpcMoveRole::showMovingAnim(stage::Vec2 p, stage::Node* parent, int z) {
  if (currentAnim) currentAnim->removeFromParent(false);
  currentAnim = getRoleAnimSprite(3);
  if (!currentAnim) return;
  if (parent) parent->addChild(currentAnim, z);
  currentAnim->setPosition(p);
  currentAnim->playInLoop(-1);
  // A second showing replaces the controller; deleting null on the first is harmless.
  delete moveCtrl;
  moveCtrl = new MapElemMoveController(this);
  moveCtrl->setSpeed(runSpeed);
  moveCtrl->setMoveType(MapElemMoveController::MoveX);
  takeCollRect(currentAnim, 0.5f, 0.5f);
}

void BasNpcMoveRole::takeCollRect(BasAnimSprite* anim, float widthRate, float heightRate) {
  // With rates of 0.5 a 100 x 80 box gives a collRect of 50 x 40 and half sizes of 25 x 20. At
  // (200, 300) getCollRect then answers (175, 280, 50, 40), ignoring the origin stored here.
  collRect = anim->boundingBox();
  collRect.size.width *= widthRate;
  collRect.size.height *= heightRate;
  halfCollSize = collRect;
  halfCollSize.size.width /= 2;
  halfCollSize.size.height /= 2;
}

void BasNpcMoveRole::update(float dt) {
  if (moveCtrl) moveCtrl->update(dt);
}

void BasNpcMoveRole::start() {
  if (moveCtrl) moveCtrl->setRunning(true);
}

void BasNpcMoveRole::setPos(stage::Vec2 p) {
  if (currentAnim) currentAnim->setPosition(p);
}

stage::Vec2 BasNpcMoveRole::getPos() { return currentAnim ? currentAnim->getPosition() : stage::Vec2(); }

void BasNpcMoveRole::setToSleep() {
  if (moveCtrl) moveCtrl->setRunning(false);
  if (currentAnim) currentAnim->end();
}

stage::Rect BasNpcMoveRole::getCollRect() {
  if (!currentAnim) return stage::Rect();
  stage::Vec2 p = getPos();
  return stage::Rect(p.x - halfCollSize.size.width, p.y - halfCollSize.size.height, collRect.size.width,
                     collRect.size.height);
}

void BasNpcMoveRole::stopMoving() {
  if (moveCtrl) moveCtrl->setRunning(false);
  setIsValid(false);
}

stage::Vec2 BasNpcMoveRole::removeMovingAnim(bool fromTop) {
  // Read before the removal, since getPos answers (0, 0) once currentAnim is null. A height of 80
  // at y 300 gives 340 from the top, 260 otherwise.
  stage::Vec2 p = getPos();
  if (!currentAnim) return p;
  float half = currentAnim->getContentSize().height / 2;
  p.y += fromTop ? half : -half;
  removeCurrentAnim();
  return p;
}

// The previous animation is not taken off here, so call removeCurrentAnim first.
void BasNpcMoveRole::showAnim(BasAnimSprite* anim, int z, stage::Vec2 p) {
  if (batchNode) batchNode->addChild(anim, z);
  anim->setPosition(p);
  currentAnim = anim;
}

void BasNpcMoveRole::removeCurrentAnim() {
  if (!currentAnim) return;
  // A registered animation outlives this through the map's reference and can be shown again.
  currentAnim->removeFromParent(true);
  currentAnim = nullptr;
}
