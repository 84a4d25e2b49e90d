#pragma once
// A two-faced card that flips: openCard() turns the back away and the front in
// (each half of the flip takes half of flipTime), closeCard() the other way.
// The flip listener is called with the card when a flip has ended.
//
//   state    event         result
//   closed   openCard()    back turns edge-on and hides, then the front turns in
//   open     closeCard()   front turns edge-on and hides, then the back turns in
//   any      either        a flip still running stops first
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Size.h"
#include "engine/scene/Node.h"

namespace stage {
class FiniteTimeAction;
class Sprite;
}  // namespace stage

namespace uilib {

class CardSprite : public stage::Node {
 public:
  // A card of cardSize whose flips take flipTime seconds. Queued for releaseLater().
  static CardSprite* create(const stage::Size& cardSize, float flipTime);
  const char* className() const override { return "CardSprite"; }

  // Shows the cached frames front and back on the card, closed (the back up).
  void setCards(const std::string& front, const std::string& back);
  void openCard();
  void closeCard();
  // True while the back is shown.
  bool isClosed() const;
  template <class T>
  void setFlipListener(T* target, void (T::*selector)(stage::Node*, void*)) {
    flipListener = stage::Callback(target, selector);
  }
  stage::Sprite* getFront() const { return frontFace; }
  stage::Sprite* getBack() const { return backFace; }

 private:
  CardSprite(const stage::Size& size, float time) : cardSize(size), flipTime(time) {}
  // The face that turns in: waits half the flip, shows and turns from edge-on.
  stage::FiniteTimeAction* turnIn(stage::Sprite* face) const;
  // The face that turns away: turns edge-on, hides, waits, then tells the listener.
  stage::FiniteTimeAction* turnAway(stage::Sprite* face);
  void showFace(stage::Sprite*& face, const std::string& frameName);
  void flip(stage::Sprite* away, stage::Sprite* in);
  void flipEnded(stage::Node* sender, void* data);

  stage::Size cardSize;
  float flipTime;
  std::string frontName;
  std::string backName;
  stage::Sprite* frontFace = nullptr;
  stage::Sprite* backFace = nullptr;
  stage::Callback flipListener;
};

}  // namespace uilib
