/*
 * Shows the engine's sprites, actions and input in one layer that DemoScene wraps. The layer's
 * constructor builds everything: a texture computed pixel by pixel, which all sprites share, then
 * the bobbing row and the walker, which run on repeating actions without a per-frame update.
 * Touches and keys add short actions on top. The walker's lap count feeds back into the input
 * side, as it picks the tint of the menu key.
 */
#include "game/shell/DemoScene.h"

#include <cmath>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace quenz {
namespace {

using stage::Color;
using stage::Vec2;

constexpr int kTextureSize = 64;
constexpr Color kBackground{24, 32, 64, 255};
constexpr Color kFlash{90, 40, 40, 255};
const Color kTints[] = {{255, 120, 90, 255}, {255, 210, 80, 255}, {120, 220, 120, 255}, {90, 180, 255, 255},
                        {200, 130, 255, 255}};

stage::Size winSize() { return stage::Director::shared().getWinSize(); }

// A bobbing motion of height, eased both ways, for ever.
stage::Action* bob(float height, float seconds) {
  auto* up = stage::EaseAction::create(stage::MoveBy::create(seconds, {0, height}), stage::Easing::SineInOut);
  auto* down = stage::EaseAction::create(stage::MoveBy::create(seconds, {0, -height}), stage::Easing::SineInOut);
  // The two moves cancel out, so a sprite returns to its starting height after each cycle and does
  // not drift.
  return stage::RepeatForever::create(stage::Sequence::create(up, down));
}

}  // namespace

DemoScene* DemoScene::create() {
  auto* scene = new DemoScene();
  scene->addChild(DemoLayer::create());
  scene->releaseLater();
  return scene;
}

DemoLayer* DemoLayer::create() {
  auto* layer = new DemoLayer();
  layer->releaseLater();
  return layer;
}

DemoLayer::DemoLayer() {
  setName("demo");
  background_ = stage::ColorLayer::create(kBackground);
  addChild(background_, -1);
  // Must come before the row and the walker, whose sprites are created from this texture.
  texture_ = makeBallTexture();
  addBobbingRow();
  addWalker();
  setTouchEnabled(true);
  setKeypadEnabled(true);
}

// A white rounded square with a bright corner, so tints colour it and turns show.
stage::Texture* DemoLayer::makeBallTexture() {
  std::vector<uint8_t> rgba(kTextureSize * kTextureSize * 4);
  // half is 32 and radius 30, which leaves a clear margin of 2 pixels on each side for the soft
  // edge.
  const float half = kTextureSize / 2.0f, radius = half - 2, corner = 12;
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      // The distance by which the pixel centre lies outside the inner core, which reaches radius -
      // corner = 18 from the middle; inside the core it is 0.
      float dx = std::max(std::fabs(x + 0.5f - half) - (radius - corner), 0.0f);
      float dy = std::max(std::fabs(y + 0.5f - half) - (radius - corner), 0.0f);
      // Coverage falls from 1 to 0 over one pixel at the rounded outline. On a middle row, x = 2
      // gives dx = 29.5 - 18 = 11.5 and edge 0.5, so alpha 127; x = 0 gives 13.5, clamped to 0.
      float edge = std::clamp(corner - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // The quarter with the low x and y stays white, the rest becomes 191 of 255; this difference
      // makes a spin visible.
      float shade = (x < half && y < half) ? 1.0f : 0.75f;
      uint8_t* pixel = &rgba[(y * kTextureSize + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(255 * shade);
      pixel[3] = static_cast<uint8_t>(255 * edge);
    }
  }
  stage::Texture* texture = stage::Texture::createFromRGBA(rgba.data(), kTextureSize, kTextureSize, kTextureSize * 4);
  // Creation can yield null, so the name is set only on a real texture.
  if (texture) texture->setName("demo-ball");
  return texture;
}

void DemoLayer::addBobbingRow() {
  stage::Size size = winSize();
  int count = static_cast<int>(std::size(kTints));
  for (int i = 0; i < count; ++i) {
    stage::Sprite* sprite = stage::Sprite::create(texture_.get());
    // Dividing by count + 1 leaves equal gaps at both ends: five sprites stand at 1/6 to 5/6 of
    // the width.
    sprite->setPosition(size.width * (i + 1) / (count + 1), size.height * 0.55f);
    sprite->setColor(kTints[i]);
    sprite->setScale(size.height / 480);
    // Each half of the bob takes 0.6 s for the first sprite and 1.2 s for the fifth, so the row
    // falls out of step.
    sprite->runAction(bob(size.height * 0.12f, 0.6f + 0.15f * i));
    // A full turn takes 2 to 6 seconds, and neighbours spin in opposite directions.
    sprite->runAction(stage::RepeatForever::create(stage::RotateBy::create(2.0f + i, i % 2 ? 360 : -360)));
    addChild(sprite, 1, i);
  }
}

// One sprite walking a lap of the lower part of the window as a sequence of
// moves, pauses, tints and a call-back at the end of each lap.
void DemoLayer::addWalker() {
  stage::Size size = winSize();
  Vec2 left{size.width * 0.15f, size.height * 0.2f}, right{size.width * 0.85f, size.height * 0.2f};
  stage::Sprite* walker = stage::Sprite::create(texture_.get());
  walker->setName("walker");
  walker->setPosition(left);
  walker->setScale(size.height / 360);
  // The lap ends at left, in white and at the scale set above, so the repeat starts without a
  // jump. Its steps add up to 4.5 seconds; keep the last values equal to the starting ones when
  // changing them.
  auto* lap = stage::Sequence::create(
      stage::EaseAction::create(stage::MoveTo::create(1.5f, right), stage::Easing::InOut, 2.0f),
      stage::TintTo::create(0.3f, kTints[3]), stage::ScaleTo::create(0.3f, size.height / 240),
      stage::Delay::create(0.3f), stage::MoveTo::create(1.5f, left), stage::TintTo::create(0.3f, Color::white()),
      stage::ScaleTo::create(0.3f, size.height / 360), stage::CallFunc::create(stage::Callback(this, &DemoLayer::onLapFinished)));
  walker->runAction(stage::RepeatForever::create(lap));
  addChild(walker, 2);
}

void DemoLayer::onLapFinished(stage::Node*, void*) { ++laps_; }

bool DemoLayer::onTouchBegan(stage::Touch* touch) {
  stage::Sprite* spark = stage::Sprite::create(texture_.get());
  spark->setPosition(touch->getLocation());
  // The counter moves on after use, so sparks run through the five tints in order and the sixth
  // has the first tint again.
  spark->setColor(kTints[sparks_++ % std::size(kTints)]);
  spark->setScale(0.5f);
  // Growing and fading run together for half a second; RemoveSelf must come last, or faded sparks
  // would pile up as children of the layer.
  spark->runAction(stage::Sequence::create(
      stage::Spawn::create(stage::ScaleTo::create(0.5f, 2.0f), stage::FadeOut::create(0.5f)), stage::RemoveSelf::create()));
  addChild(spark, 3);
  return true;
}

void DemoLayer::keyBackClicked() {
  // Ends on kBackground, so the back key also clears a tint left by the menu key.
  background_->runAction(stage::Sequence::create(stage::TintTo::create(0.1f, kFlash), stage::TintTo::create(0.4f, kBackground)));
}

// The remainder keeps the index in the table: 0 laps give the first tint, 7 laps the third.
void DemoLayer::keyMenuClicked() { background_->runAction(stage::TintTo::create(0.4f, kTints[laps_ % std::size(kTints)])); }

}  // namespace quenz
