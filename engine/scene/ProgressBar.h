#pragma once
// A progress timer: shows part of a sprite's picture by a percentage (0..100).
// Bar type: the shown part grows from the midpoint along the axes whose change
// rate is 1 (midpoint (0, y) with rate (1, 0) fills from the left edge; an axis
// with rate 0 is always shown whole). Radial type: a pie slice around the midpoint
// sweeping clockwise from straight up (counter-clockwise when reversed). The
// picture is the sprite's quad, trimmed as the sprite draws it, tinted by the
// sprite's colour times this node's displayed colour and opacity. The sprite is
// held, not added as a child. Anchor point (0.5, 0.5); content size is the sprite's.
#include <array>

#include "engine/actions/Progressable.h"
#include "engine/core/Ref.h"
#include "engine/platform/RenderQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace stage {

class ProgressBar : public Node, public Progressable {
 public:
  enum class Type { Radial, Bar };

  // A radial bar of sprite at 0 %. Queued for releaseLater().
  static ProgressBar* create(Sprite* sprite);
  ProgressBar();
  const char* className() const override { return "ProgressBar"; }
  // The sprite's frame or texture name.
  std::string debugLabel() const override { return sprite_ ? sprite_->getImageName() : std::string(); }

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to 0..100.
  void setPercentage(float percent) override;
  float getPercentage() const override { return percentage_; }
  // Fractions of the picture (each clamped to 0..1); default (0.5, 0.5).
  void setMidpoint(Vec2 midpoint);
  Vec2 getMidpoint() const { return midpoint_; }
  // Per axis, 1 where the bar grows and 0 where it is whole (clamped to 0..1); default (1, 1).
  void setBarChangeRate(Vec2 rate);
  Vec2 getBarChangeRate() const { return changeRate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  void draw(RenderQueue& queue, const Affine& transform) override;

 private:
  // What every corner is drawn with: the sprite's quad, the transform, the colour.
  struct Pen {
    std::array<Sprite::Corner, 4> quad;
    Affine transform;
    Color color;
  };
  // The corner at fractions f of the sprite's quad.
  static RenderQueue::Vertex vertexAt(const Pen& pen, Vec2 f);
  void drawBar(RenderQueue& queue, const Pen& pen) const;
  void drawRadial(RenderQueue& queue, const Pen& pen) const;
  void drawWhole(RenderQueue& queue, const Pen& pen) const;
  // The part of the picture between fractions low and high as one quad.
  void drawBarPart(RenderQueue& queue, const Pen& pen, Vec2 low, Vec2 high) const;

  Ref<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace stage
