#pragma once
// The two axes of a row or a column of items, as member functions of the items
// to call: "along" is the direction the items follow each other, "across" the
// other one. The lead edge is the one an item hangs by (left in a row, top in a
// column) on the trail edge of the item before; the cross edges bound the line
// (top and bottom in a row, left and right in a column).
#include <string>

#include "game/ui/BasAnchor.h"
#include "game/ui/SizePolicy.h"

namespace uilib {

struct LineAxis {
  bool alongIsWidth;
  void (SizePolicy::*limitAlong)(const std::string&, float);
  void (SizePolicy::*limitAcross)(const std::string&, float);
  void (BasAnchor::*placeAlong)(const std::string&, float);
  void (BasAnchor::*placeAcross)(const std::string&, float);
  void (BasAnchor::*leadEdge)(const std::string&, AnchorType);
  AnchorType leadType, trailType;
  float BasAnchor::*leadMargin;
  void (BasAnchor::*crossStart)(const std::string&, AnchorType);
  void (BasAnchor::*crossEnd)(const std::string&, AnchorType);
  AnchorType crossStartType, crossEndType;
  void (BasAnchor::*setAlongSize)(float);
  void (BasAnchor::*setAcrossSize)(float);

  // The along (across) part of size.
  float along(const stage::Size& size) const { return alongIsWidth ? size.width : size.height; }
  float across(const stage::Size& size) const { return alongIsWidth ? size.height : size.width; }
};

// Left to right, centred vertically.
extern const LineAxis kRowAxis;
// Top to bottom, centred horizontally.
extern const LineAxis kColumnAxis;

}  // namespace uilib
