/*
 * Fits three images into the frame width: the ends keep their size while there is room, and the
 * middle is stretched over the rest.
 */
#include "game/ui/HTrisectionImageSkin.h"

#include <algorithm>

#include "game/ui/BasAreaSkin.h"

namespace uilib {

HTrisectionImageSkin* HTrisectionImageSkin::create(const stage::Size& size, const std::string& base) {
  auto* skin = new HTrisectionImageSkin();
  skin->prepare(size, base);
  return skin;
}

void HTrisectionImageSkin::reLayout() {
  const float W = frameSize.width, H = frameSize.height;
  const stage::Size h = sizeOf(head), t = sizeOf(tail), m = sizeOf(middle);
  const float ends = h.width + t.width;
  // Ends wider than the frame shrink together: 120 of ends in a width of 60 gives k = 0.5 and
  // leaves no span for the middle.
  const float k = ends > W && ends > 0 ? std::max(0.0f, W) / ends : 1;
  const float span = std::max(0.0f, W - ends * k);
  auto fill = [&](const stage::Size& s) { return skinFillVer && s.height > 0 ? H / s.height : 1.0f; };
  placePart(head, {0, 0}, {0, 0}, k, fill(h));
  placePart(tail, {1, 0}, {W, 0}, k, fill(t));
  // The middle is centred between the ends, not in the frame: with W 100, head 20 and tail 10, the
  // span is 70 and the centre 55.
  placePart(middle, {0.5f, 0.5f}, {h.width * k + span / 2, H / 2}, m.width > 0 ? span / m.width : 0, fill(m));
}

void HTrisectionImageSkin::getPreferedSize(stage::Size& size) {
  if (frameSize.width > 0 && frameSize.height > 0) {
    size = frameSize;
    return;
  }
  size = {sizeOf(head).width + sizeOf(tail).width + sizeOf(middle).width, sizeOf(middle).height};
}

}  // namespace uilib
