#include "game/ui/CardSprite.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/OrbitFlip.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/content/SpriteFrames.h"
#include "engine/scene/Sprite.h"

namespace uilib {
namespace {

// The x scale that shows face at the card's width.
float fullWidthScale(const stage::Sprite* face, const stage::Size& cardSize) {
  const float w = face->getContentSize().width;
  return w > 0 ? cardSize.width / w : 1;
}

}  // namespace

CardSprite* CardSprite::create(const stage::Size& cardSize, float flipTime) {
  auto* card = new CardSprite(cardSize, flipTime);
  card->releaseLater();
  card->setContentSize(cardSize);
  return card;
}

void CardSprite::showFace(stage::Sprite*& face, const std::string& frameName) {
  if (!face) {
    face = stage::Sprite::create(nullptr);
    addChild(face);
  }
  if (stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(frameName)) face->setSpriteFrame(frame);
  face->stopAllActions();
  face->setPosition(cardSize.width / 2, cardSize.height / 2);
  const stage::Size own = face->getContentSize();
  face->setScaleX(fullWidthScale(face, cardSize));
  face->setScaleY(own.height > 0 ? cardSize.height / own.height : 1);
}

void CardSprite::setCards(const std::string& front, const std::string& back) {
  frontName = front;
  backName = back;
  showFace(frontFace, front);
  showFace(backFace, back);
  frontFace->setVisible(false);
  backFace->setVisible(true);
}

stage::FiniteTimeAction* CardSprite::turnIn(stage::Sprite* face) const {
  const float half = flipTime / 2;
  return stage::Sequence::create(stage::Delay::create(half), stage::Show::create(),
                                 stage::OrbitFlip::create(half, 270, 90, fullWidthScale(face, cardSize)));
}

stage::FiniteTimeAction* CardSprite::turnAway(stage::Sprite* face) {
  const float half = flipTime / 2;
  return stage::Sequence::create(stage::OrbitFlip::create(half, 0, 90, fullWidthScale(face, cardSize)),
                                 stage::Hide::create(), stage::Delay::create(half),
                                 stage::CallFunc::create(stage::Callback(this, &CardSprite::flipEnded)));
}

void CardSprite::flip(stage::Sprite* away, stage::Sprite* in) {
  if (!away || !in) return;
  away->stopAllActions();
  in->stopAllActions();
  in->runAction(turnIn(in));
  away->runAction(turnAway(away));
}

void CardSprite::openCard() { flip(backFace, frontFace); }

void CardSprite::closeCard() { flip(frontFace, backFace); }

bool CardSprite::isClosed() const { return backFace && backFace->isVisible(); }

void CardSprite::flipEnded(stage::Node*, void*) { flipListener(this, nullptr); }

}  // namespace uilib
