#pragma once
// Checks of a page's layout at the window shapes a desktop meets: the scenery's
// panel wholly in the window, the page's pieces inside it (or beside it, on the
// scenery) and no two of them overlapping.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"
#include "game/menus/BasPageWidget.h"

namespace stage {

// A window shape in a test's name and messages, as WxH.
inline void PrintTo(const Size& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

}  // namespace stage

namespace pageshapes {

// 4:3, 16:9 and 21:9.
inline const stage::Size kShapes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

inline std::string shapeName(stage::Size shape) {
  return std::to_string(static_cast<int>(shape.width)) + "x" + std::to_string(static_cast<int>(shape.height));
}

// The box of the piece called name in page's frame (it must be there).
inline stage::Rect boxOf(const BasPageWidget* page, const std::string& name) {
  uilib::TouchNode* piece = page->getFrame()->getChildByName(name);
  EXPECT_NE(piece, nullptr) << name;
  return piece ? piece->worldBoundingBox() : stage::Rect();
}

// The panel drawn in the scenery picture (quenz/map/wonbg.png, 960 x 528, its
// panel at 130, 12, 700 x 504), in world points.
inline stage::Rect sceneryPanel(const BasPageWidget* page) {
  stage::Rect scenery = boxOf(page, "background");
  float x = scenery.size.width / 960, y = scenery.size.height / 528;
  return {scenery.minX() + 130 * x, scenery.minY() + 12 * y, 700 * x, 504 * y};
}

// inner lies within outer, give or take a point of rounding.
inline bool within(const stage::Rect& inner, const stage::Rect& outer) {
  constexpr float kSlack = 1;
  return inner.minX() >= outer.minX() - kSlack && inner.minY() >= outer.minY() - kSlack &&
         inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// Two boxes share more than a point of area.
inline bool overlap(const stage::Rect& a, const stage::Rect& b) {
  stage::Rect common = a.intersection(b);
  return common.size.width > 1 && common.size.height > 1;
}

// Named boxes of a page's pieces.
using Boxes = std::vector<std::pair<std::string, stage::Rect>>;

// The boxes of the pieces called names in page's frame.
inline Boxes framePieces(const BasPageWidget* page, const std::vector<std::string>& names) {
  Boxes boxes;
  for (const std::string& name : names) boxes.emplace_back(name, boxOf(page, name));
  return boxes;
}

// Every box lies within area, and no two of them overlap.
inline void expectWithinAndApart(const Boxes& boxes, const stage::Rect& area, const std::string& where) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_TRUE(within(boxes[i].second, area)) << where << ": " << boxes[i].first << " leaves its area";
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(overlap(boxes[i].second, boxes[j].second))
          << where << ": " << boxes[i].first << " overlaps " << boxes[j].first;
  }
}

}  // namespace pageshapes
