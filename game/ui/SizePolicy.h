#pragma once
// How large a touch node wants to be: a preferred size kept between a minimum and
// a maximum, limits taken from other nodes' sizes (by reference name, as anchors
// use them), an optional height-to-width ratio, and the option to prefer the
// largest preferred size among the children. adjustSize only ever applies the
// limits; it never grows a size towards the preferred one.
#include <string>

#include "engine/core/Size.h"

namespace uilib {

class SizePolicy {
 public:
  virtual ~SizePolicy() = default;

  // Applies, in order: the minimum and maximum, the reference maxima, the
  // reference minima, then the height-to-width ratio (which only shrinks).
  virtual void adjustSize(stage::Size& size);
  // The preferred size within the minimum and maximum (the maximum wins), or the
  // children's largest when preferToChildMax is set.
  virtual void getPreferedSize(stage::Size& size);
  virtual void getMinimumSize(stage::Size& size) { size = minimumSize; }
  virtual void getMaximumSize(stage::Size& size) { size = maximumSize; }
  virtual void setPreferedSize(const stage::Size& size) { preferedSize = size; }
  virtual void setPreferedSizeToChildMax(bool b) { preferToChildMax = b; }
  // 0 x 0 here; touch nodes answer from their children.
  virtual void getChildMaxPreferedSize(stage::Size& size) { size = stage::Size(); }
  // 0 x 0 here; touch nodes resolve the name to a node.
  virtual void getRefSize(const std::string& ref, stage::Size& size);
  // False when the reference's size is not known yet because it follows this
  // node's own; a maximum taken from it is then no limit.
  virtual bool isRefSizeKnown(const std::string& ref) { return true; }

  void setMinimumSize(const stage::Size& size) { minimumSize = size; }
  void setMaximumSize(const stage::Size& size) { maximumSize = size; }
  // Minimum and maximum both become size.
  void setFixedSize(const stage::Size& size);
  void setMaxWidthRefSize(const std::string& ref, float factor);
  void setMaxHeightRefSize(const std::string& ref, float factor);
  void setMinWidthRefSize(const std::string& ref, float factor);
  void setMinHeightRefSize(const std::string& ref, float factor);
  bool isPreferedSizeToChildMax() const { return preferToChildMax; }

  // Above 0.001 in magnitude: adjustSize keeps height / width at this ratio.
  float heightToWidth = 0;

 protected:
  stage::Size preferedSize{640, 480};
  stage::Size minimumSize{0, 0};
  stage::Size maximumSize{1000000, 1000000};
  std::string maxWidthRef;
  float maxWidthFactor = 0;
  std::string maxHeightRef;
  float maxHeightFactor = 0;
  std::string minWidthRef;
  float minWidthFactor = 0;
  std::string minHeightRef;
  float minHeightFactor = 0;
  bool preferToChildMax = false;

 private:
  // The reference's size, 0 x 0 when the name resolves to nothing.
  stage::Size refSize(const std::string& ref);
  bool limitsByMaximum(const std::string& ref) { return !ref.empty() && isRefSizeKnown(ref); }
  void applyRatio(stage::Size& size) const;
};

}  // namespace uilib
