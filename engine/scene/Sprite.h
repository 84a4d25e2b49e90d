#pragma once
// A textured rectangle: a frame of a texture (a rectangle of it, maybe stored
// rotated, maybe trimmed), flipped or not, tinted by the node's displayed colour
// and opacity, blended with alpha or additively. Its content size is the frame's
// untrimmed size, and a trimmed frame is drawn at its offset inside it, so
// animations with trimmed frames stay in place. Anchor point (0.5, 0.5).
// The quad (edges and texture coordinates) is worked out when the frame, a flip,
// the anchor or the content size changes; drawing maps its corners into the
// queue. A sprite without children is visited without the general walk, and the
// share of its colour and opacity that comes from its parent is worked out once
// per parent and frame; under a SpriteBatch, runs of sprites go straight into the
// queue (see visitChildren), so thousands of sprites stay cheap.
#include <array>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace stage {

class Sprite : public Node {
 public:
  // A corner of the quad: node-space position and texture coordinates.
  struct Corner {
    Vec2 position;
    float u, v;
  };

  // A sprite of the whole texture (or an empty sprite for null). Queued for releaseLater().
  static Sprite* create(Texture* texture);
  // A sprite of rect (points, from the texture's top-left corner).
  static Sprite* create(Texture* texture, const Rect& rect);
  // A sprite of frame; an empty sprite (one log line) for null.
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  Sprite();
  const char* className() const override { return "Sprite"; }
  // Sprites come from slabs, packed side by side and line-aligned, so that
  // walking thousands of them reads memory in one stream; other sizes
  // (subclasses) use the heap.
  static void* operator new(size_t size);
  static void operator delete(void* p, size_t size);

  // Shows the whole texture (nothing for null).
  void setTexture(Texture* texture);
  Texture* getTexture() const { return texture_.get(); }
  // Shows frame: its texture, rectangle, rotation, trim and (if it has one) anchor.
  void setSpriteFrame(SpriteFrame* frame);
  // The frame shown (after setTextureRect() or setTexture() one made for them), or
  // null for an empty sprite.
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  // True when frame shows the same texture rectangle as this sprite.
  bool isFrameDisplayed(const SpriteFrame* frame) const;
  // Shows rect of the current texture, untrimmed; the content size becomes rect's size.
  void setTextureRect(const Rect& rect);
  // Shows rect (rotated as in a sheet when rotated) with untrimmedSize as content size.
  void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
  const Rect& getTextureRect() const;
  bool isTextureRectRotated() const { return frame_ && frame_->isRotated(); }

  // Mirrors the picture left to right (top to bottom); a trimmed frame's offset mirrors too.
  void setFlipX(bool flip);
  void setFlipY(bool flip);
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }
  // Additive blending (glows, flashes) instead of alpha blending.
  void setBlendAdditive(bool additive) { blend_ = additive ? BlendMode::Additive : BlendMode::Alpha; }
  bool isBlendAdditive() const { return blend_ == BlendMode::Additive; }
  BlendMode getBlendMode() const { return blend_; }

  // The frame's name, else the texture's: what tree dumps show.
  const std::string& getImageName() const;
  std::string debugLabel() const override { return getImageName(); }
  // The quad's corners in node space, in RenderQueue::addQuad() order.
  std::array<Corner, 4> getQuad() const;

  void setOpacity(uint8_t opacity) override;
  void setColor(Color color) override;
  void setAnchorPoint(Vec2 anchor) override;
  void setContentSize(Size size) override;
  void visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) override;
  void draw(RenderQueue& queue, const Affine& transform) override;

  // What a child's displayed colour and opacity (as alpha) take from parent: its
  // displayed ones where it cascades them, white and 255 where not.
  static Color shareOf(const Node* parent);
  // Visits children (in drawing order) of a parent drawn by transform whose share
  // is share: sprites of exactly this class (as its factories make them) without
  // children are drawn straight away, without the virtual walk; any other node
  // is visited as usual.
  static void visitChildren(RenderQueue& queue, const std::vector<Node*>& children, const Affine& transform,
                            Color share);

 private:
  // Shows frame (null: nothing) with its untrimmed size as content size.
  void show(SpriteFrame* frame);
  // Works out the edges and texture coordinates from the frame, flips and anchor.
  void updateQuad();
  // The quad's left, right, bottom and top edges in node space.
  std::array<float, 4> edges() const;
  // The displayed colour with the displayed opacity as its alpha.
  Color shade(const RenderQueue& queue) const;
  // A new sprite of exactly this class, marked for the quick walk (walkKind()).
  static Sprite* make();
  // True for a sprite the factories made (exactly this class) without children.
  static bool isPlain(const Node* node);
  // Writes the quad's corners under a parent drawn by parentTransform, through
  // the full node-to-parent transform. False when queue culls the quad.
  bool writeUnder(RenderQueue::Vertex* corners, const Affine& parentTransform, Color color,
                  const RenderQueue& queue) const;
  // Writes the run of plain sprites of children that starts at i and shares its
  // texture and blend into out, leaving out those queue culls; returns where the
  // run ends, with the number of quads written in *written. Under an unturned
  // transform, sprites with no rotation of their own are written straight from
  // position, scale and anchor, and the run is culled once as a whole when all
  // of it is seen.
  template <bool kUnturned, bool kTint>
  static size_t writeRun(const RenderQueue& queue, const std::vector<Node*>& children, size_t i, RenderQueue::Vertex* out,
                         const Affine& transform, Color share, size_t* written);

  Ref<SpriteFrame> frame_;
  bool flipX_ = false;
  bool flipY_ = false;
  // Room that puts the drawing fields below at the start of a cache line in a
  // sprite of a slab (slabs and sprites there are line-aligned; Sprite.cpp
  // checks the place). Not alignas: an over-aligned Sprite would have every
  // subclass allocated aligned, and trips the sanitizer's vptr checks.
  [[maybe_unused]] char toLine_[30] = {};
  // What drawing reads, in the sprite's last cache line (drawing thousands of
  // sprites costs in proportion to the lines it reads; the node's share is its
  // first line): the frame's texture, the blend, the colour with the opacity as
  // alpha, the quad's left, right, bottom and top edges measured from the
  // anchor point, the texture coordinates per corner.
  Ref<Texture> texture_;
  BlendMode blend_ = BlendMode::Alpha;
  Color ownShade_;
  float anchoredEdges_[4] = {};
  float uv_[4][2] = {};
};

}  // namespace stage
