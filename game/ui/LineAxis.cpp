/*
 * Defines the row and column tables that let one line algorithm serve both directions by calling
 * through member pointers.
 */
#include "game/ui/LineAxis.h"

namespace uilib {

// Entries are matched to the fields of LineAxis by position; several neighbours share a type, so a
// swapped pair would still compile.
const LineAxis kRowAxis = {
    true,
    &SizePolicy::setMaxWidthRefSize,
    &SizePolicy::setMaxHeightRefSize,
    &BasAnchor::setHorizontal,
    &BasAnchor::setVertical,
    &BasAnchor::setLeft,
    AnchorType::Left,
    AnchorType::Right,
    &BasAnchor::leftMargin,
    &BasAnchor::setTop,
    &BasAnchor::setBottom,
    AnchorType::Top,
    AnchorType::Bottom,
    &BasAnchor::setWidth,
    &BasAnchor::setHeight,
};

// Width and height change roles here: for a size of 30 x 50, along() gives 50 and across() gives
// 30.
const LineAxis kColumnAxis = {
    false,
    &SizePolicy::setMaxHeightRefSize,
    &SizePolicy::setMaxWidthRefSize,
    &BasAnchor::setVertical,
    &BasAnchor::setHorizontal,
    &BasAnchor::setTop,
    AnchorType::Top,
    AnchorType::Bottom,
    &BasAnchor::topMargin,
    &BasAnchor::setLeft,
    &BasAnchor::setRight,
    AnchorType::Left,
    AnchorType::Right,
    &BasAnchor::setHeight,
    &BasAnchor::setWidth,
};

}  // namespace uilib
