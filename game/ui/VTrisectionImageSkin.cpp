/*
 * Fits three stacked images into a frame, giving the ends their own height first and the middle
 * the rest.
 */
#include "game/ui/VTrisectionImageSkin.h"

#include <algorithm>

#include "game/ui/BasAreaSkin.h"

namespace uilib {

VTrisectionImageSkin* VTrisectionImageSkin::create(const stage::Size& size, const std::string& base) {
  auto* skin = new VTrisectionImageSkin();
  skin->prepare(size, base);
  return skin;
}

void VTrisectionImageSkin::reLayout() {
  const float W = frameSize.width, H = frameSize.height;
  const stage::Size h = sizeOf(head), t = sizeOf(tail), m = sizeOf(middle);
  const float ends = h.height + t.height;
  // Ends too tall for the frame shrink by one factor: 60 + 40 in a frame 50 high gives k = 0.5 and
  // leaves the middle no span.
  const float k = ends > H && ends > 0 ? std::max(0.0f, H) / ends : 1;
  const float span = std::max(0.0f, H - ends * k);
  auto fill = [&](const stage::Size& s) { return skinFillHor && s.width > 0 ? W / s.width : 1.0f; };
  placePart(head, {1, 1}, {W, H}, fill(h), k);
  placePart(tail, {0, 0}, {0, 0}, fill(t), k);
  // Centred half a span above the scaled tail, which holds even when head and tail differ in
  // height.
  placePart(middle, {0.5f, 0.5f}, {W / 2, t.height * k + span / 2}, fill(m), m.height > 0 ? span / m.height : 0);
}

void VTrisectionImageSkin::getPreferedSize(stage::Size& size) {
  if (frameSize.width > 0 && frameSize.height > 0) {
    size = frameSize;
    return;
  }
  size = {sizeOf(middle).width, sizeOf(head).height + sizeOf(tail).height + sizeOf(middle).height};
}

}  // namespace uilib
