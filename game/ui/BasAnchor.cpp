/*
 * Stores the placement rules of a node and the size its layout arrived at, and tells which sort of
 * placement the rules amount to. The setters only record values; no position is computed here.
 * Empty reference names and the two unset constants mark what is not in use, and the location
 * tests rely on them.
 */
#include "game/ui/BasAnchor.h"

#include "engine/core/Log.h"

namespace uilib {
namespace {

bool isHorizontalEdge(AnchorType type) { return type == AnchorType::Left || type == AnchorType::Right; }
bool isVerticalEdge(AnchorType type) { return type == AnchorType::Top || type == AnchorType::Bottom; }

}  // namespace

void BasAnchor::setLeft(const std::string& ref, AnchorType type) {
  // A refused type leaves the earlier rule for this edge as it was.
  if (!isHorizontalEdge(type)) {
    stage::Log::line("BasAnchor::setLeft,invalid leftType,check please!");
    return;
  }
  leftRef = ref;
  leftType = type;
}

void BasAnchor::setRight(const std::string& ref, AnchorType type) {
  if (!isHorizontalEdge(type)) {
    stage::Log::line("BasAnchor::setRight,invalid rightType,check please!");
    return;
  }
  rightRef = ref;
  rightType = type;
}

void BasAnchor::setTop(const std::string& ref, AnchorType type) {
  if (!isVerticalEdge(type)) {
    stage::Log::line("BasAnchor::setTop,invalid topType,check please!");
    return;
  }
  topRef = ref;
  topType = type;
}

void BasAnchor::setBottom(const std::string& ref, AnchorType type) {
  if (!isVerticalEdge(type)) {
    stage::Log::line("BasAnchor::setBottom,invalid bottomType,check please!");
    return;
  }
  bottomRef = ref;
  bottomType = type;
}

void BasAnchor::setHorizontal(const std::string& ref, float factor) {
  horRef = ref;
  horFactor = factor;
}

void BasAnchor::setVertical(const std::string& ref, float factor) {
  verRef = ref;
  verFactor = factor;
}

void BasAnchor::setMargins(float m) { leftMargin = topMargin = rightMargin = bottomMargin = m; }

void BasAnchor::setAnchoredSize(float w, float h) {
  anchoredWidth = w;
  anchoredHeight = h;
}

void BasAnchor::setWidth(float w) {
  width = w;
  anchoredWidth = w;
}

void BasAnchor::setHeight(float h) {
  height = h;
  anchoredHeight = h;
}

bool BasAnchor::getAnchorSize(float& w, float& h) {
  // A size of 0 passes, so this succeeds right after clearAnchor(), which sets both to 0 and not
  // to kUnsetSize.
  if (anchoredWidth < 0 || anchoredHeight < 0) {
    stage::Log::line("BasAnchor::getAnchorSize,can not get anchorSize!");
    return false;
  }
  w = anchoredWidth;
  h = anchoredHeight;
  return true;
}

void BasAnchor::setAnchored(bool b) { anchored = leftDone = rightDone = topDone = bottomDone = b; }

// The edge types keep their values, which does no harm since an empty reference switches the rule
// off.
void BasAnchor::clearAnchor() {
  leftRef.clear();
  topRef.clear();
  rightRef.clear();
  bottomRef.clear();
  centerInRef.clear();
  fillRef.clear();
  horRef.clear();
  verRef.clear();
  horFactor = verFactor = 0;
  setMargins(0);
  horOffset = verOffset = 0;
  x = y = kUnsetPosition;
  width = height = kUnsetSize;
  anchoredWidth = anchoredHeight = 0;
  setAnchored(false);
}

// One edge rule is enough, even if it settles only one direction.
bool BasAnchor::isRelativeLocation() const {
  return !leftRef.empty() || !topRef.empty() || !rightRef.empty() || !bottomRef.empty();
}

// Fractions and plain positions count only in pairs: a horizontal rule without a vertical one, or
// x without y, is no absolute location. A fill or centre rule is enough alone.
bool BasAnchor::isAbsoluteLocation() const {
  return (!horRef.empty() && !verRef.empty()) || !fillRef.empty() || !centerInRef.empty() ||
         (x != kUnsetPosition && y != kUnsetPosition);
}

}  // namespace uilib
