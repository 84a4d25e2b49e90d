/*
 * Tells the shared line layout how to work on a column, with height as the main axis and width
 * across it.
 */
#include "game/ui/VerticalLayout.h"

namespace uilib {

// Entries match LineAxis by position, so keep its field order.
const BasLayout::LineAxis VerticalLayout::kColumn = {
    &SizePolicy::setMaxHeightRefSize, &SizePolicy::setMaxWidthRefSize,
    &BasAnchor::setVertical,          &BasAnchor::setHorizontal,
    &BasAnchor::setTop,               AnchorType::Top,
    AnchorType::Bottom,               &BasAnchor::setLeft,
    &BasAnchor::setRight,             AnchorType::Left,
    AnchorType::Right,
};

}  // namespace uilib
