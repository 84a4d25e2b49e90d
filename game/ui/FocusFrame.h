#pragma once
// The frame that shows which button the keyboard or controller focus is on: the
// theme's "focus" ring, drawn above everything in the running scene, following
// the focused node's world box every step (entrance actions move buttons).
#include "engine/core/WeakRef.h"
#include "engine/scene/Node.h"

namespace uilib {

class BorderImageSkin;
class TouchNode;

class FocusFrame : public stage::Node {
 public:
  // Queued for releaseLater(); shown only while a target is set and visible.
  static FocusFrame* create();
  const char* className() const override { return "FocusFrame"; }

  // Follows target (null hides the frame).
  void follow(TouchNode* target);
  TouchNode* target() const;
  void update(float dt) override;

  // How far the ring stands out round the focused box, in points.
  static constexpr float kMargin = 6;

 private:
  FocusFrame() = default;
  void fitTo(const stage::Rect& box);

  stage::WeakRef<TouchNode> target_;
  BorderImageSkin* ring_ = nullptr;
};

}  // namespace uilib
