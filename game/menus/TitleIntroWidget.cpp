/*
 * Lays out one badge per entry of GateMgr's title ranks, with the entry itself as the score beside
 * it. Names counted from 1 ("title1", "title2") tie the parts together: they choose the picture,
 * let a badge hang below the one before it, and let getBadge() find it.
 */
#include "game/menus/TitleIntroWidget.h"

#include <string>

#include "game/progress/GateMgr.h"

using uilib::AnchorType;

TitleIntroWidget::TitleIntroWidget(uilib::BasWidget* pageHost) : BasPageWidget(pageHost) {
  buildFrame("quenz/title/titletip.png");
  const std::vector<int>& ranks = GateMgr::getInstance()->getTitleRank();
  // Integer division puts an odd extra badge in the right column: 7 ranks give 3 on the left and 4
  // on the right.
  const size_t leftCount = ranks.size() / 2;
  for (size_t i = 0; i < ranks.size(); ++i) {
    const std::string name = "title" + std::to_string(i + 1);
    uilib::BasWidget* badge = addPicture(panel, "quenz/title/" + name + ".png");
    badge->setName(name);
    if (i == 0 || i == leftCount) {
      badge->setHorizontal("parent", i == 0 ? 0.2f : 0.6f);
      badge->setVertical("parent", 0.35f);
    } else {
      // The index i, counted from 0, equals the previous badge's number: at i = 5, "title6" is
      // placed under "title5".
      const std::string above = "title" + std::to_string(i);
      badge->setLeft(above, AnchorType::Left);
      badge->setTop(above, AnchorType::Bottom);
      badge->topMargin = 20;
    }
    uilib::BasWidget* score = addLabel(badge, "x" + std::to_string(ranks[i]), "fonts/uifontsmall.fnt",
                                       stage::Color(255, 200, 0));
    // Ties the label's left side to the badge's right side, so the score stands beside the
    // picture, 25 away.
    score->setLeft("parent", AnchorType::Right);
    score->leftMargin = 25;
    score->setVertical("parent", 0.5f);
  }
  setStandardActions();
}

uilib::BasWidget* TitleIntroWidget::getBadge(int title) const {
  return static_cast<uilib::BasWidget*>(panel->getChildByName("title" + std::to_string(title)));
}
