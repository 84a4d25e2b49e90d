#pragma once
// The hero of a role resting on a page (the finish page, the shop and the
// stamina shop): role 1 sits with its head bobbing above its body, the other
// roles play their sitting animation in an endless loop. It stands at 0.45 of
// the page's height from the top, against the page's left or right edge.
#include <string>

namespace uilib {
class BasWidget;
class TouchNode;
}  // namespace uilib

class RestingRole {
 public:
  enum class Side { Left, Right };

  // Adds the resting hero of roleIndex to page, margin from the page's side;
  // answers the node a picture beside it attaches to (the head of role 1, else
  // the animation), or null when its pictures did not load.
  static uilib::TouchNode* add(uilib::BasWidget* page, int roleIndex, Side side, float margin);

 private:
  static uilib::TouchNode* addSitting(uilib::BasWidget* page, uilib::BasWidget* body);
  static void placeOnSide(uilib::TouchNode* node, Side side, float margin);
};
