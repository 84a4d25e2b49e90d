/*
 * Keeps the enemies, hazards, pickups and coins of a run in sets, fills them map by map, steps
 * them and settles their meetings with the hero. Killed enemies stay in their sets until a sweep,
 * so the hit tests ask first whether an enemy is still alive. Effects on the hero go out through
 * boardLink and populated sprites are drawn in npcBatch, so both are to be set before a run. Darts
 * and boss shots run on actions whose end call-backs take them out of their sets.
 */
#include "game/actors/MapNpcMgr.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Spawn.h"
#include "engine/content/Sprites.h"
#include "engine/content/TmxCache.h"
#include "engine/content/TmxMap.h"
#include "engine/content/SpriteFrames.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/AttackNpcMoveRole.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/Boss1NpcMoveRole.h"
#include "game/actors/Boss2NpcMoveRole.h"
#include "game/actors/Boss3NpcMoveRole.h"
#include "game/actors/Boss4NpcMoveRole.h"
#include "game/actors/Boss5NpcMoveRole.h"
#include "game/actors/BurstAnims.h"
#include "game/actors/MapDropSprite.h"
#include "game/actors/NormalNpcMoveRole.h"
#include "game/actors/RollMoveSprite.h"
#include "game/actors/RunBoardLink.h"
#include "game/actors/SkillFloatSprite.h"
#include "game/resources/UiResMgr.h"
#include "game/services/SoundMgr.h"
#include "game/world/BasTiledMap.h"
#include "game/world/GoldMap.h"

namespace {

// A map's position, width and first ground, read once so that one population call works with the
// same values throughout.
struct MapPlace {
  float mapX = 0;
  float mapY = 0;
  float mapW = 0;
  stage::Rect ground;
};

MapPlace placeOf(BasTiledMap* map) {
  MapPlace place;
  place.mapX = map->getMapPos().x;
  place.mapY = map->getMapPos().y;
  place.mapW = map->getMapSize().width;
  place.ground = map->getFirstGround();
  return place;
}

stage::Vec2 centreOf(const stage::Rect& r) { return {r.midX(), r.midY()}; }

// Erases from set and removes from their parent the nodes whose x lies left of leftX.
template <class T>
void removePassed(ActorSet<T>& nodes, float leftX) {
  for (auto it = nodes.begin(); it != nodes.end();) {
    if ((*it)->getPosition().x >= leftX) {
      ++it;
      continue;
    }
    (*it)->removeFromParent(true);
    // Erasing by iterator compares no elements, so the pointer is not read after a removal that
    // may have freed the node.
    it = nodes.erase(it);
  }
}

template <class T>
void removeAll(ActorSet<T>& nodes) {
  for (T* node : nodes) node->removeFromParent(true);
  nodes.clear();
}

// For objects made here with new, whose reference this class still holds; nodes held by a parent
// go through removeAll instead.
template <class T>
void releaseAll(ActorSet<T>& owned) {
  for (T* object : owned) object->release();
  owned.clear();
}

// Deletes dead enemies, and invalid ones left of leftX.
template <class T>
void sweepEnemies(ActorSet<T>& enemies, float leftX) {
  for (auto it = enemies.begin(); it != enemies.end();) {
    T* enemy = *it;
    // A dead enemy goes wherever it stands, an invalid one only once it is left of leftX. A valid,
    // living one stays even when it has been left behind.
    if (enemy->isDie() || (!enemy->isValid() && enemy->getPos().x < leftX)) {
      it = enemies.erase(it);
      enemy->release();
    } else {
      ++it;
    }
  }
}

// Dead enemies remain in their sets until the next sweep; this test keeps them from being hit and
// paid for again.
template <class T>
bool isAlive(T* enemy) {
  return enemy->isValid() && !enemy->isDie();
}

// The first alive enemy whose collision rectangle meets rect, or null.
template <class T>
T* firstAliveMeeting(const ActorSet<T>& enemies, const stage::Rect& rect) {
  // The set runs in creation order, so of two enemies in reach the older one is taken.
  for (T* enemy : enemies) {
    if (isAlive(enemy) && enemy->getCollRect().intersectsRect(rect)) return enemy;
  }
  return nullptr;
}

// The coins of a layout in map-local points (lists A, B, C).
using GoldLists = std::vector<stage::Vec2>[3];

void rowOf(std::vector<stage::Vec2>& list, int count, float x0, float step, float y) {
  for (int i = 0; i < count; ++i) list.push_back({x0 + step * i, y});
}

// From (200, 300) five coins climb to (400, 500), ten run level at y 560 from x 460 to 1000, and
// five descend to (1200, 360). The second list follows the first, 60 to the right on the slopes
// and 60 above on the level part.
void rampLayout(GoldLists lists) {
  float x = 200, y = 300;
  auto slope = [&](float dy) {
    for (int i = 0; i < 5; ++i) {
      x += 40;
      y += dy;
      lists[0].push_back({x, y});
      lists[1].push_back({x + 60, y});
    }
  };
  slope(40);
  y += 60;
  for (int i = 0; i < 10; ++i) {
    x += 60;
    lists[0].push_back({x, y});
    lists[1].push_back({x, y + 60});
  }
  slope(-40);
}

void tmxLayout(GoldLists lists, int layout) {
  GoldMap().loadMap("quenz/scene/gold" + std::to_string(layout) + ".tmx", lists[0], lists[1], lists[2]);
}

void goldLayout(GoldLists lists, int layout, float mapW) {
  switch (layout) {
    // The start depends on the map's width but the step is fixed: a width of 2000 puts the ten
    // coins from x 600 to 1320.
    case 0:
      rowOf(lists[0], 10, 0.3f * mapW, 80, 300);
      rowOf(lists[1], 10, 0.3f * mapW, 80, 400);
      break;
    case 1:
      // Three blocks of three by three coins with rows at y 300, 360 and 420. One list per row
      // gives the rows different delay steps in addGoldToMap.
      for (float x0 : {200.0f, 1000.0f, 1600.0f}) {
        for (int l = 0; l < 3; ++l) rowOf(lists[l], 3, x0, 60, 300 + 60.0f * l);
      }
      break;
    case 2:
      rampLayout(lists);
      break;
    case 3:
      for (int l = 0; l < 3; ++l) rowOf(lists[l], 8, 500, 60, 300 + 60.0f * l);
      break;
    case 4:
      rowOf(lists[0], 20, 0.1f * mapW, 60, 520);
      rowOf(lists[1], 20, 0.1f * mapW, 60, 580);
      break;
    // The caller draws 0 to 7, so layouts 5 to 7 land here and are read from map files.
    default:
      tmxLayout(lists, layout);
  }
}

}  // namespace

// ======================================================================
// 1. Run control
// ======================================================================

MapNpcMgr* MapNpcMgr::getInstance() {
  // Allocated once and not deleted, so call-backs bound to it stay valid until the process ends.
  static MapNpcMgr* instance = new MapNpcMgr();
  return instance;
}

// Owned objects are released, parent-held nodes removed. Round gold, the combo count, the goal
// statistics and the call counters keep their values, as do the board link and the batch.
void MapNpcMgr::clearAll() {
  releaseAll(normalNpcs);
  releaseAll(attackNpcs);
  releaseAll(bossNpcs);
  removeAll(leanBossFires);
  removeAll(lineBossFires);
  releaseAll(rollSprites);
  removeAll(skillFloats);
  removeAll(goldSprites);
  removeAll(dropSprites);
  dropDefs.clear();
  inBossMode = false;
}

// Goes through destroy and credits no gold, combo step or kill. The enemies stay in their sets for
// the sweep, while the falling items leave at once; bosses and roll sprites are not touched.
void MapNpcMgr::killAllForBossMode() {
  for (NormalNpcMoveRole* enemy : normalNpcs) {
    if (isAlive(enemy)) enemy->destroy();
  }
  for (AttackNpcMoveRole* enemy : attackNpcs) {
    if (isAlive(enemy)) enemy->destroy();
  }
  removeAll(dropSprites);
}

// ======================================================================
// 2. Population
// ======================================================================

template <class T>
static void addEnemies(ActorSet<T>& enemies, BasTiledMap* map, int count, int npcName, int speedRange, int speedBase,
                       stage::SpriteBatch* batch) {
  MapPlace place = placeOf(map);
  // A map at x 0 gets enemies in its right half only: a width of 2000 gives x 1000 to 1999. The
  // same map at x 2000 uses its full width, 2000 to 3999.
  float from = place.mapX == 0 ? place.mapW * 0.5f : place.mapX;
  float to = place.mapX == 0 ? place.mapW : place.mapX + place.mapW;
  int span = static_cast<int>(to - from);
  // The modulo below needs a span above zero, so a map without width gets no enemies.
  if (span <= 0) return;
  for (int i = 0; i < count; ++i) {
    T* enemy = new T();
    // Everything is set before start, so that start finds a fully configured enemy.
    enemy->setBatchNode(batch);
    enemy->setRunSpeed({static_cast<float>(lrand48() % speedRange + speedBase), 0});
    enemy->setNpcName(npcName);
    enemy->setHp(1);
    enemy->setInitPos({from + static_cast<float>(lrand48() % span), 0}, place.ground);
    enemy->start();
    enemies.insert(enemy);
  }
}

// Green enemies, with speeds of 150 to 349: a draw of 0 to 199 plus 150.
void MapNpcMgr::addNormalNpcToMap(BasTiledMap* map, int count, int npcName) {
  if (map) addEnemies(normalNpcs, map, count, npcName, 200, 150, npcBatch);
}

// Red enemies, with a wider spread of speeds, 100 to 399.
void MapNpcMgr::addAttackNpcToMap(BasTiledMap* map, int count, int npcName) {
  if (map) addEnemies(attackNpcs, map, count, npcName, 300, 100, npcBatch);
}

void MapNpcMgr::addRollNpcToMap(BasTiledMap* map, int type) {
  // The type range also keeps names[type - 1] inside its array.
  if (!map || type < 1 || type > 4) return;
  const char* names[] = {"sawroll", "sawfullroll", "fireball", "fireball"};
  BasAnimSprite* anim = BurstAnims::createAnim(names[type - 1], "MapNpcMgr::addRollNpcToMap");
  if (!anim) return;
  float x = (boardLink ? boardLink->getRolePos().x : 0) + 1200;
  // Half the animation's height is added to the ground's top: a top of 100 and a height of 80 give
  // y 140. The high types then land between 290 and 439.
  float y = map->getFirstGround().maxY() + anim->getContentSize().height * 0.5f;
  if (type == 2 || type == 4) y += 150 + static_cast<float>(lrand48() % 150);
  if (npcBatch) npcBatch->addChild(anim, 500);
  anim->playInLoop(-1);
  // Only the animation is a child of the batch. The roll object keeps its reference from new until
  // clearAll or the sweep releases it.
  RollMoveSprite* roll = new RollMoveSprite(type);
  roll->setRollAnim(anim);
  roll->setRollPos({x, y});
  rollSprites.insert(roll);
}

static BossNpcMoveRole* createBoss(int type) {
  switch (type) {
    case 1: return new Boss1NpcMoveRole();
    case 2: return new Boss2NpcMoveRole();
    case 3: return new Boss3NpcMoveRole();
    case 4: return new Boss4NpcMoveRole();
    case 5: return new Boss5NpcMoveRole();
    default: return nullptr;
  }
}

void MapNpcMgr::addBossToMap(int type, BasTiledMap* map) {
  // A dead boss still fills the set until the sweep or clearAll drops it, so no new one can come
  // before that.
  if (!map || !bossNpcs.empty()) return;
  BossNpcMoveRole* boss = createBoss(type);
  if (!boss) return;
  MapPlace place = placeOf(map);
  boss->setGameBoard(boardLink);
  boss->setNpcName(1);
  boss->setInitPos({place.mapX + place.mapW, place.ground.minY()}, place.ground);
  boss->start();
  bossNpcs.insert(boss);
}

// Shared by life and skill pickups, whose callers have already checked map. After releaseLater it
// is the batch that keeps the pickup alive; skillFloats merely points at it.
void MapNpcMgr::addFloat(int type, const std::string& frame, const stage::Rect& groundRect, BasTiledMap* map) {
  MapPlace place = placeOf(map);
  SkillFloatSprite* pickup = new SkillFloatSprite(type);
  pickup->releaseLater();
  if (stage::SpriteFrame* spriteFrame = stage::SpriteFrames::shared().getSpriteFrame(frame)) pickup->setSpriteFrame(spriteFrame);
  if (npcBatch) npcBatch->addChild(pickup, 501);
  // The pickup appears in the map's right half: mapX 2000 and width 1000 give x 2500 to 2999. A
  // half of 0 skips the modulo, which would divide by zero.
  int half = static_cast<int>(place.mapW * 0.5f);
  float x = place.mapX + place.mapW * 0.5f + static_cast<float>(half > 0 ? lrand48() % half : 0);
  pickup->setPosition(x, groundRect.maxY() + 300);
  // One cycle takes 3 seconds, 300 down and 300 up again, so the pickup swings between the
  // ground's top and 300 above it without drifting.
  pickup->runAction(stage::RepeatForever::create(
      stage::Sequence::create(stage::MoveBy::create(1.5f, {0, -300}), stage::MoveBy::create(1.5f, {0, 300}))));
  skillFloats.insert(pickup);
}

void MapNpcMgr::addHpToMap(int, const stage::Rect& groundRect, BasTiledMap* map) {
  if (map) addFloat(SkillFloatSprite::kHpType, "addhp.png", groundRect, map);
}

void MapNpcMgr::addSkillToMap(int id, const stage::Rect& groundRect, BasTiledMap* map) {
  const char* frame = id == 2     ? "godruneffect.png"
                      : id == 16  ? "bigwheeleffect.png"
                      : id == 64  ? "eatgoldeffect.png"
                      : id == 128 ? "iceboundeffect.png"
                                  : nullptr;
  // The id becomes the pickup's type, which pickUpFloat later hands to the board as the skill to
  // start.
  if (map && frame) addFloat(id, frame, groundRect, map);
}

void MapNpcMgr::addGoldToMap(BasTiledMap* map, int pattern) {
  if (!map) return;
  long value = lrand48();
  if (pattern == -1) value = lrand48();
  MapPlace place = placeOf(map);
  GoldLists lists;
  goldLayout(lists, static_cast<int>(value % 8), place.mapW);
  const float delaySteps[] = {0.08f, 0.05f, 0.03f};
  // Points are map-local until the map's position is added. The delay grows along a list: the
  // tenth coin gets 0.72 in the first list and 0.27 in the third.
  for (int l = 0; l < 3; ++l) addGoldPoints(lists[l], {place.mapX, place.mapY}, delaySteps[l]);
}

void MapNpcMgr::addGoldPoints(const std::vector<stage::Vec2>& points, stage::Vec2 mapPos, float delayStep) {
  for (size_t i = 0; i < points.size(); ++i) {
    BasAnimSprite* coin = UiResMgr::getInstance()->getAnimSpriteByName("gold");
    if (!coin) return;
    coin->setDelayTime(delayStep * static_cast<float>(i));
    if (npcBatch) npcBatch->addChild(coin, 99);
    goldSprites.insert(coin);
    coin->setPosition(points[i] + mapPos);
    coin->playInLoop(-1);
  }
}

// Only records the zone; stepDropZones makes the items. The offsets become world positions here:
// mapX 3000 with offsets 200 and 900 gives 3200 to 3900.
void MapNpcMgr::addMapDropDef(int type, int weight, int fromOffset, int toOffset, float interval, BasTiledMap* map) {
  if (!map) return;
  float mapX = map->getMapPos().x;
  DropZone zone;
  zone.type = type;
  zone.weight = weight;
  zone.startX = static_cast<int>(mapX + fromOffset);
  zone.endX = static_cast<int>(mapX + toOffset);
  zone.interval = interval;
  dropDefs.push_back(zone);
}

// ======================================================================
// 3. Step and sweep
// ======================================================================

void MapNpcMgr::update(float dt) {
  // Enemies are nodes too: step them as enemies, not through the node's update.
  for (BasNpcMoveRole* enemy : normalNpcs) enemy->update(dt);
  for (BasNpcMoveRole* enemy : attackNpcs) enemy->update(dt);
  for (BasNpcMoveRole* boss : bossNpcs) boss->update(dt);
  for (RollMoveSprite* roll : rollSprites) roll->updateMe(dt);
  if (!dropDefs.empty()) stepDropZones(dt);
  // Runs after the zones, so an item made in this step already falls in it.
  if (!dropSprites.empty()) stepDropSprites(dt);
  if (++stepCalls % 600 == 0) checkValidWithMap();
}

void MapNpcMgr::stepDropZones(float dt) {
  float heroX = boardLink ? boardLink->getRolePos().x : 0;
  for (auto it = dropDefs.begin(); it != dropDefs.end();) {
    // A zone ends once the hero is past its right edge. There is no test against its left edge, so
    // it already drops items before he arrives.
    if (heroX > it->endX) {
      it = dropDefs.erase(it);
      continue;
    }
    it->elapsed += dt;
    // A zone gives at most one item per call, and the excess time is dropped: at interval 1 and
    // elapsed 1.05 the next count starts from 0, not 0.05.
    if (it->elapsed > it->interval) {
      it->elapsed = 0;
      const char* frames[] = {"fireball_1.png", "iceboundbody1.png", "fireballeffect.png"};
      // Other types become 1, which keeps frames[type - 1] in range.
      int type = it->type >= 1 && it->type <= 3 ? it->type : 1;
      MapDropSprite* item = new MapDropSprite(type);
      item->releaseLater();
      if (stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(frames[type - 1])) item->setSpriteFrame(frame);
      if (type == 1) item->setRotation(-90);
      if (npcBatch) npcBatch->addChild(item, 501);
      dropSprites.insert(item);
      int span = it->endX - it->startX;
      // The right edge is excluded: 3200 and 3900 give x 3200 to 3899. A zone without width drops
      // at startX.
      item->setPosition(static_cast<float>(it->startX + (span > 0 ? lrand48() % span : 0)), 700);
    }
    ++it;
  }
}

void MapNpcMgr::stepDropSprites(float dt) {
  for (auto it = dropSprites.begin(); it != dropSprites.end();) {
    MapDropSprite* item = *it;
    // A burst item stops moving but keeps its place in the set, so its burst still has an owner;
    // it goes when it lies at 50 or lower, or in the sweep.
    if (item->isValid()) item->updateMe(dt);
    if (item->getPosition().y <= 50) {
      it = dropSprites.erase(it);
      item->removeFromParent(true);
    } else {
      ++it;
    }
  }
}

// Without a previous map nothing is swept, dead enemies included. The border is that map's left
// edge, so pickups, coins and roll sprites on the last two maps stay.
void MapNpcMgr::checkValidWithMap() {
  BasTiledMap* previous = boardLink ? boardLink->getPreMap() : nullptr;
  if (!previous) return;
  float leftX = previous->getMapPos().x;
  sweepEnemies(normalNpcs, leftX);
  sweepEnemies(attackNpcs, leftX);
  sweepEnemies(bossNpcs, leftX);
  removePassed(skillFloats, leftX);
  removePassed(goldSprites, leftX);
  removePassed(dropSprites, leftX);
  for (auto it = rollSprites.begin(); it != rollSprites.end();) {
    RollMoveSprite* roll = *it;
    if (roll->getRollPos().x < leftX) {
      it = rollSprites.erase(it);
      roll->release();
    } else {
      ++it;
    }
  }
}

// ======================================================================
// 4. Collisions
// ======================================================================

bool MapNpcMgr::pickUpFloat(const stage::Rect& heroRect, bool allTypes) {
  for (SkillFloatSprite* pickup : skillFloats) {
    int type = pickup->getType();
    // In an attack or a fall, skill pickups are passed over and stay in place for a later check
    // while running.
    if (!(allTypes || type == SkillFloatSprite::kHpType) || !pickup->boundingBox().intersectsRect(heroRect)) continue;
    // Type and position are copied first, because the removal may free the pickup. Erasing inside
    // this loop works only because both paths below return; code that went on looping would need
    // the iterator from erase.
    stage::Vec2 p = pickup->getPosition();
    skillFloats.erase(pickup);
    pickup->removeFromParent(true);
    if (type == SkillFloatSprite::kHpType) {
      boardLink->addLife(20);
      return true;
    }
    // The mask grows and fades over the same half second, then its call-back removes it. The skill
    // starts even when the picture cannot be made.
    if (stage::Sprite* mask = stage::Sprites::create("skillmask.png")) {
      if (npcBatch) npcBatch->addChild(mask, 501);
      mask->setPosition(p);
      mask->runAction(stage::Sequence::create(
          stage::Spawn::create(stage::ScaleTo::create(0.5f, 30), stage::FadeOut::create(0.5f)),
          stage::CallFunc::create(stage::Callback(this, &MapNpcMgr::onSkillEffectFinished))));
    }
    boardLink->onSkillMapCB(type);
    return true;
  }
  return false;
}

// Needs a board link. The centres decide the side: a hero at 500 and an enemy at 450 start the
// right-hand reaction and pass on 500, while an enemy at 500 or beyond starts the left-hand one
// and passes on 250.
void MapNpcMgr::knockBack(const stage::Rect& heroRect, const stage::Rect& enemyRect) {
  stage::Vec2 hc = centreOf(heroRect);
  boardLink->getHurt(1, 10);
  if (hc.x > enemyRect.midX()) {
    boardLink->startRightUnderAttack();
    boardLink->setRoleMapRate(hc);
  } else {
    boardLink->startLeftUnderAttack();
    boardLink->setRoleMapRate({hc.x - 250, hc.y});
  }
}

// A pickup uses up the call, so an enemy met at the same moment waits for the next one. The red
// enemy dies here without gold or a kill count, and its rectangle is copied before it is hurt.
void MapNpcMgr::checkWithMainRoleInRun(const stage::Rect& heroRect) {
  if (!boardLink || pickUpFloat(heroRect, true) || boardLink->isInIronSkin()) return;
  if (AttackNpcMoveRole* enemy = firstAliveMeeting(attackNpcs, heroRect)) {
    stage::Rect enemyRect = enemy->getCollRect();
    enemy->getHurt(1000);
    knockBack(heroRect, enemyRect);
  }
}

void MapNpcMgr::checkWithMainRoleInAttack(const stage::Rect& heroRect, int skillType) {
  if (!boardLink || pickUpFloat(heroRect, false)) return;
  if (NormalNpcMoveRole* enemy = firstAliveMeeting(normalNpcs, heroRect)) {
    addNormal10Gold(enemy->getPos());
    // The reset has to follow the payment. addNormal10Gold counts this kill first, so at a combo
    // count of 2 the bonus of 30 is still paid before the count returns to 0.
    resetComboNum();
    enemy->killBySkill(skillType);
    addKillGreenNum();
  } else if (AttackNpcMoveRole* red = firstAliveMeeting(attackNpcs, heroRect)) {
    addNormal10Gold(red->getPos());
    resetComboNum();
    red->getHurt(1000);
    addKillRedNum();
  }
}

void MapNpcMgr::checkWithMainRoleInDrop(const stage::Rect& heroRect) {
  if (!boardLink || pickUpFloat(heroRect, false)) return;
  if (NormalNpcMoveRole* enemy = firstAliveMeeting(normalNpcs, heroRect)) {
    stage::Vec2 p = enemy->getPos();
    enemy->getHurt(1000);
    boardLink->startStompJump();
    // A stomp leaves the combo running: eight in a row pay 8 times 5 plus 30, 50 and 80, which
    // makes 200.
    addNormalGold(p);
    addKillGreenNum();
    return;
  }
  AttackNpcMoveRole* red = firstAliveMeeting(attackNpcs, heroRect);
  if (!red) return;
  stage::Rect enemyRect = red->getCollRect();
  if (boardLink->isInIronSkin()) {
    addNormal10Gold(red->getPos());
    resetComboNum();
    addKillRedNum();
    red->getHurt(1000);
    // Unlike a green stomp this bounce is an air jump: it spends the one left, or does nothing.
    boardLink->startSmartJump(true);
    return;
  }
  // Without iron skin the red enemy dies and is counted but pays nothing, and the hero is hurt and
  // knocked back.
  red->getHurt(1000);
  addKillRedNum();
  knockBack(heroRect, enemyRect);
}

void MapNpcMgr::checkWithMainRoleAllTime(const stage::Rect& heroRect) {
  if (!boardLink) return;
  bool isProtected = boardLink->isInSkillStatus() || boardLink->isInAttackStatus() || boardLink->isInIronSkin();
  for (RollMoveSprite* roll : rollSprites) {
    stage::Rect rect = roll->getCollRect();
    if (!roll->isValid() || !rect.intersectsRect(heroRect)) continue;
    SoundMgr::getInstance()->playEffect(roll->getType() <= 2 ? 26 : 14);
    roll->setMapBatch(npcBatch);
    roll->collWithRole(rect);
    // A protected hero bursts the roll sprites he meets and the loop goes on; an unprotected one
    // is hurt by the first, which ends the call.
    if (isProtected) continue;
    boardLink->getHurt(1, 10);
    boardLink->startMidUnderAttack();
    boardLink->setRoleMapRate(centreOf(heroRect));
    return;
  }
  for (BossNpcMoveRole* boss : bossNpcs) {
    if (!boss->isValid() || !boss->getCollRect().intersectsRect(heroRect)) continue;
    boardLink->getHurt(1, 10);
    boardLink->startLeftUnderAttack();
    return;
  }
  if (hitByBossFire(leanBossFires, heroRect) || hitByBossFire(lineBossFires, heroRect)) return;
  // Darts share the area kill of execRole2Skill, so their kills pay and count the same way.
  // Looping over a copy keeps this walk independent of the set.
  std::vector<BasAnimSprite*> darts(dartSprites.begin(), dartSprites.end());
  for (BasAnimSprite* dart : darts) execRole2Skill(dart->boundingBox());
}

bool MapNpcMgr::hitByBossFire(ActorSet<BasAnimSprite>& shots, const stage::Rect& heroRect) {
  for (BasAnimSprite* shot : shots) {
    if (!shot->isVisible() || !shot->boundingBox().intersectsRect(heroRect)) continue;
    shots.erase(shot);
    // Position and name are read before the removal, since the blast needs them afterwards. The
    // erase above ended the loop's iterator, so the method has to return here.
    stage::Vec2 p = shot->getPosition();
    std::string name = shot->getAnimName();
    shot->removeFromParent(true);
    showBossFireBlast(p, name);
    // Iron skin spares the hero, but the shot is used up and its blast shown all the same.
    if (!boardLink->isInIronSkin()) {
      boardLink->getHurt(1, 10);
      boardLink->startMidUnderAttack();
    }
    return true;
  }
  return false;
}

void MapNpcMgr::showBossFireBlast(stage::Vec2 p, const std::string& animName) {
  stage::Node* layer = boardLink ? boardLink->getMapNode() : nullptr;
  bool fire = animName == "bossfire";
  BasAnimSprite* blast = BurstAnims::createAnim(fire ? "bossflare" : "attackanim1blow", "MapNpcMgr::showBossFireBlast");
  if (!blast || !layer) return;
  blast->setScale(fire ? 2.0f : 1.0f);
  layer->addChild(blast, 100);
  blast->setPosition(p);
  // No set tracks the blast, so it has to remove itself after its single loop.
  blast->setAutoRemove(true);
  blast->playInLoop(1);
}

// Joins the two grounds into one strip so that items near the seam still find ground: widths of
// 2000 and 1500 starting at x 0 cover 0 to 3500. Height and level come from the previous ground
// alone, which fits grounds that adjoin at one level. Needs a board link.
stage::Rect MapNpcMgr::dropGround() {
  BasTiledMap* current = boardLink->getCurMap();
  BasTiledMap* previous = boardLink->getPreMap();
  stage::Rect ground = current ? current->getFirstGround() : stage::Rect();
  if (!previous) return ground;
  stage::Rect extended = previous->getFirstGround();
  extended.size.width += ground.size.width;
  return extended;
}

void MapNpcMgr::checkDropItemWithMainRole(const stage::Rect& heroRect) {
  // The counter rises before the other tests, so calls made during a pause count too.
  if (++dropCheckCalls % 3 != 0 || !boardLink || boardLink->isPaused() || boardLink->isChangingScene()) return;
  stage::Rect ground = dropGround();
  for (MapDropSprite* item : dropSprites) {
    if (!item->isValid()) continue;
    stage::Rect b = item->boundingBox();
    item->setMapBatch(npcBatch);
    // The ground is tested first, so an item touching both ground and hero bursts without harming
    // him. Its sound plays only within 400 points of him horizontally.
    if (b.intersectsRect(ground)) {
      item->collWithGround(b, ground);
      if (std::fabs(b.minX() - heroRect.minX()) < 400) SoundMgr::getInstance()->playEffect(14);
    } else if (b.intersectsRect(heroRect) && boardLink->isInIronSkin()) {
      SoundMgr::getInstance()->playEffect(14);
      item->collWithGround(b, ground);
    } else if (b.intersectsRect(heroRect)) {
      SoundMgr::getInstance()->playEffect(14);
      item->collWithRole(b);
      boardLink->getHurt(1, 5);
      boardLink->startMidUnderAttack();
      boardLink->setRoleMapRate(centreOf(heroRect));
      return;
    }
  }
}

void MapNpcMgr::checkGoldWithMainRole(const stage::Rect& goldRect) {
  if (++goldCheckCalls % 5 != 0) return;
  bool taken = false;
  for (auto it = goldSprites.begin(); it != goldSprites.end();) {
    BasAnimSprite* coin = *it;
    if (!coin->boundingBox().intersectsRect(goldRect)) {
      ++it;
      continue;
    }
    // Leaving the set here keeps the coin from being counted twice. The node itself is not removed
    // but handed to the board for its flight.
    it = goldSprites.erase(it);
    if (boardLink) boardLink->attractGold(coin);
    roundGold += 1;
    taken = true;
  }
  // Picks one of the effects 7 to 12.
  if (taken) SoundMgr::getInstance()->playEffect(7 + static_cast<int>(lrand48() % 6));
}

// ======================================================================
// 5. Hero skills
// ======================================================================

void MapNpcMgr::execRole2Skill(const stage::Rect& rect) {
  // Green kills pay 5 gold and red ones none. The reset after each kill keeps an area hit from
  // building a combo. Nothing is erased here, so the plain loops hold; the dead wait for the
  // sweep.
  for (NormalNpcMoveRole* enemy : normalNpcs) {
    if (!isAlive(enemy) || !enemy->getCollRect().intersectsRect(rect)) continue;
    stage::Vec2 p = enemy->getPos();
    enemy->getHurt(1000);
    addNormalGold(p);
    resetComboNum();
    addKillGreenNum();
  }
  for (AttackNpcMoveRole* enemy : attackNpcs) {
    if (!isAlive(enemy) || !enemy->getCollRect().intersectsRect(rect)) continue;
    enemy->getHurt(1000);
    resetComboNum();
    addKillRedNum();
  }
  for (RollMoveSprite* roll : rollSprites) {
    stage::Rect rollRect = roll->getCollRect();
    if (!roll->isValid() || !rollRect.intersectsRect(rect)) continue;
    roll->setMapBatch(npcBatch);
    roll->collWithRole(rollRect);
  }
}

void MapNpcMgr::execRole3Skill(stage::Vec2 p) {
  BasAnimSprite* dart = BurstAnims::createAnim("role3_dart", "MapNpcMgr::execRole3Skill");
  if (!dart) return;
  if (npcBatch) npcBatch->addChild(dart, 500);
  dart->setPosition(p);
  dart->playInLoop(-1);
  // The dart covers 800 points a second. It kills nothing by itself: checkWithMainRoleAllTime
  // passes its box to execRole2Skill.
  dart->runAction(stage::Sequence::create(
      stage::MoveBy::create(1.5f, {1200, 0}),
      stage::CallFunc::create(stage::Callback(this, &MapNpcMgr::onMoveRoleAttackNpcFinished))));
  dartSprites.insert(dart);
}

// The point is not used: sleep reaches the living enemies and valid roll sprites at any distance.
// Bosses and falling items carry on.
void MapNpcMgr::execRole4Skill(stage::Vec2) {
  for (NormalNpcMoveRole* enemy : normalNpcs) {
    if (isAlive(enemy)) enemy->setToSleep();
  }
  for (AttackNpcMoveRole* enemy : attackNpcs) {
    if (isAlive(enemy)) enemy->setToSleep();
  }
  for (RollMoveSprite* roll : rollSprites) {
    if (roll->isValid()) roll->setToSleep();
  }
}

// ----------------------------------------------------------------------
// Boss shots

void MapNpcMgr::addBossFire(ActorSet<BasAnimSprite>& shots, BasAnimSprite* sprite, stage::FiniteTimeAction* action,
                            void (MapNpcMgr::*finished)(stage::Node*, void*)) {
  if (!sprite || !action) return;
  // The sprite gets no parent here; that is left to the caller. A shot that completes its path
  // leaves the set through finished, one that hits the hero earlier through hitByBossFire.
  shots.insert(sprite);
  sprite->playInLoop(-1);
  sprite->runAction(stage::Sequence::create(action, stage::CallFunc::create(stage::Callback(this, finished))));
}

void MapNpcMgr::addLineBossFire(BasAnimSprite* sprite, stage::FiniteTimeAction* action) {
  addBossFire(lineBossFires, sprite, action, &MapNpcMgr::onLineBossFireFinished);
}

void MapNpcMgr::addLeanBossFire(BasAnimSprite* sprite, stage::FiniteTimeAction* action) {
  addBossFire(leanBossFires, sprite, action, &MapNpcMgr::onLeanBossFireFinished);
}

void MapNpcMgr::onLineBossFireFinished(stage::Node* node, void*) {
  // The set lets go first, while the pointer still leads to a live node.
  lineBossFires.erase(static_cast<BasAnimSprite*>(node));
  node->removeFromParent(true);
}

void MapNpcMgr::onLeanBossFireFinished(stage::Node* node, void*) {
  auto* shot = static_cast<BasAnimSprite*>(node);
  leanBossFires.erase(shot);
  // Copied before the removal, as the blast is placed and chosen from them.
  stage::Vec2 p = shot->getPosition();
  std::string name = shot->getAnimName();
  shot->removeFromParent(true);
  showBossFireBlast(p, name);
}

// ======================================================================
// 6. Gold and statistics
// ======================================================================

void MapNpcMgr::showGoldPopup(const std::string& picture, stage::Vec2 p, float delay, bool combo) {
  stage::Node* layer = boardLink ? boardLink->getMapNode() : nullptr;
  stage::Sprite* popup = stage::Sprites::create(picture);
  if (!layer || !popup) return;
  layer->addChild(popup, 500);
  // A kill that completes a combo shows two pictures; the different heights keep them apart.
  popup->setPosition(p.x, p.y + (combo ? 100 : 20));
  popup->setScale(1.5f);
  // With a delay of 0.5 the popup lasts 0.15 + 0.5 + 0.2 = 0.85 seconds.
  popup->runAction(stage::Sequence::create(
      stage::ScaleTo::create(0.15f, 2.0f), stage::Delay::create(delay), stage::ScaleTo::create(0.2f, 0.2f),
      stage::CallFunc::create(stage::Callback(this, &MapNpcMgr::onAddNodeShowFinished))));
}

void MapNpcMgr::addNormalGold(stage::Vec2 p) {
  roundGold += 5;
  showGoldPopup("quenz/gold/gold5.png", p, 0.5f, false);
  addComboNum(p);
}

void MapNpcMgr::addNormal10Gold(stage::Vec2 p) {
  roundGold += 10;
  showGoldPopup("quenz/gold/gold10.png", p, 0.5f, false);
  addComboNum(p);
}

// Unlike the 5 and 10 gold payments, this one takes no combo step.
void MapNpcMgr::addSpecialGold(stage::Vec2 p) {
  roundGold += 50;
  showGoldPopup("quenz/gold/gold50.png", p, 0.2f, false);
}

void MapNpcMgr::addComboNum(stage::Vec2 p) {
  // The tests use the count from before this step: at 7 the step is the eighth, it pays 80 and the
  // count returns to 0, so the next kill is a first one again.
  int before = comboCount++;
  if (before == 2) addComboGold(3, p);
  if (before == 4) addComboGold(5, p);
  if (before == 7) {
    addComboGold(8, p);
    comboCount = 0;
  }
}

void MapNpcMgr::addComboGold(int n, stage::Vec2 p) {
  // The picture's name is built from n, so other counts have to stop here.
  if (n != 3 && n != 5 && n != 8) return;
  roundGold += n * 10;
  showGoldPopup("quenz/gold/combo" + std::to_string(n) + ".png", p, 0.8f, true);
  SoundMgr::getInstance()->playEffect(13);
}

void MapNpcMgr::onAddNodeShowFinished(stage::Node* node, void*) { node->removeFromParent(true); }

void MapNpcMgr::onSkillEffectFinished(stage::Node* node, void*) { node->removeFromParent(true); }

// Darts leave their set only here, as clearAll does not touch them.
void MapNpcMgr::onMoveRoleAttackNpcFinished(stage::Node* node, void*) {
  dartSprites.erase(static_cast<BasAnimSprite*>(node));
  node->removeFromParent(true);
}
