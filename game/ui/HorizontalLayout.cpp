/*
 * Names the row's operations in one table: widths are limited along the line, heights across it,
 * and items hang by their left edge.
 */
#include "game/ui/HorizontalLayout.h"

namespace uilib {

const BasLayout::LineAxis HorizontalLayout::kRow = {
    &SizePolicy::setMaxWidthRefSize, &SizePolicy::setMaxHeightRefSize,
    &BasAnchor::setHorizontal,       &BasAnchor::setVertical,
    &BasAnchor::setLeft,             AnchorType::Left,
    AnchorType::Right,               &BasAnchor::setTop,
    &BasAnchor::setBottom,           AnchorType::Top,
    AnchorType::Bottom,
};

}  // namespace uilib
