/*
 * Works out a node's size from stored limits. The clamp to minimum and maximum comes first, then
 * limits scaled from other nodes' sizes, then the ratio. The reference look-ups are virtual, so a
 * subclass decides what a name means while the arithmetic stays here.
 */
#include "game/ui/SizePolicy.h"

#include <algorithm>
#include <cmath>

namespace uilib {
namespace {

// Raised to the minimum, then lowered to the maximum, per dimension.
stage::Size clampSize(stage::Size size, const stage::Size& low, const stage::Size& high) {
  size.width = std::min(std::max(size.width, low.width), high.width);
  size.height = std::min(std::max(size.height, low.height), high.height);
  return size;
}

}  // namespace

void SizePolicy::getPreferedSize(stage::Size& size) {
  if (preferToChildMax) {
    getChildMaxPreferedSize(size);
    return;
  }
  size = clampSize(preferedSize, minimumSize, maximumSize);
}

void SizePolicy::adjustSize(stage::Size& size) {
  size = clampSize(size, minimumSize, maximumSize);
  // An empty name means no limit. The minima follow the maxima and so win a conflict: a maximum of
  // 100 and a minimum of 150 give 150.
  if (limitsByMaximum(maxWidthRef)) size.width = std::min(size.width, refSize(maxWidthRef).width * maxWidthFactor);
  if (limitsByMaximum(maxHeightRef)) size.height = std::min(size.height, refSize(maxHeightRef).height * maxHeightFactor);
  if (!minWidthRef.empty()) size.width = std::max(size.width, refSize(minWidthRef).width * minWidthFactor);
  if (!minHeightRef.empty()) size.height = std::max(size.height, refSize(minHeightRef).height * minHeightFactor);
  applyRatio(size);
}

void SizePolicy::applyRatio(stage::Size& size) const {
  if (std::fabs(heightToWidth) <= 0.001f) return;
  // Cuts whichever side is too long. With a ratio of 0.5, 100 x 80 becomes 100 x 50, and 100 x 30
  // becomes 60 x 30.
  if (size.height > size.width * heightToWidth) {
    size.height = size.width * heightToWidth;
  } else if (size.width > size.height / heightToWidth) {
    size.width = size.height / heightToWidth;
  }
}

stage::Size SizePolicy::refSize(const std::string& ref) {
  // Starts from a fresh size because an override may return without writing to it.
  stage::Size size;
  getRefSize(ref, size);
  return size;
}

void SizePolicy::getRefSize(const std::string&, stage::Size& size) { size = stage::Size(); }

void SizePolicy::setFixedSize(const stage::Size& size) {
  minimumSize = size;
  maximumSize = size;
}

void SizePolicy::setMaxWidthRefSize(const std::string& ref, float factor) {
  maxWidthRef = ref;
  maxWidthFactor = factor;
}

void SizePolicy::setMaxHeightRefSize(const std::string& ref, float factor) {
  maxHeightRef = ref;
  maxHeightFactor = factor;
}

void SizePolicy::setMinWidthRefSize(const std::string& ref, float factor) {
  minWidthRef = ref;
  minWidthFactor = factor;
}

void SizePolicy::setMinHeightRefSize(const std::string& ref, float factor) {
  minHeightRef = ref;
  minHeightFactor = factor;
}

}  // namespace uilib
