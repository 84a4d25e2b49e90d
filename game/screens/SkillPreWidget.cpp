/*
 * Plays one skill preview at a time from children built afresh for each call. startSkillByType
 * stores the type, adds a shade, a band and the hero, and ends the hero's path with a call to
 * onAnimFinished. That method clears the children and passes the stored type to the listener. An
 * unknown type or a missing hero picture takes the same way out without the animation.
 */
#include "game/screens/SkillPreWidget.h"

#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace {

// How far the hero rises while it crosses.
constexpr float kRise = 100;
const char* const kBandPicture = "quenz/map/blackbg.png";
// The prop types that have a preview.
constexpr int kPreviewedTypes[] = {2, 16, 64, 128};

}  // namespace

SkillPreWidget::SkillPreWidget(uilib::BasWidget* parent) {
  if (parent) parent->addChild(this, 1);
  setFill("parent");
}

std::string SkillPreWidget::heroPictureOf(int roleIndex, int type) {
  switch (type) {
    case 2: return "quenz/role/eatgodrole.png";
    case 16: return "quenz/role/bigwheel.png";
    case 64: return "quenz/role/eatgoldrole.png";
    // Only this type has a picture per role: role 2 gives "iceboundrole2.png".
    case 128: return "quenz/role/iceboundrole" + std::to_string(roleIndex) + ".png";
    default: return {};
  }
}

std::vector<std::string> SkillPreWidget::picturesOf(int roleIndex) {
  std::vector<std::string> files{kBandPicture};
  // The types in kPreviewedTypes must each have a case in heroPictureOf, or an empty file name
  // ends up in this list.
  for (int type : kPreviewedTypes) files.push_back(heroPictureOf(roleIndex, type));
  return files;
}

void SkillPreWidget::startSkillByType(int roleIndex, int type) {
  skillType = type;
  showing = true;
  stage::Size size = layoutSpaceSize();
  stage::ColorLayer* shade = stage::ColorLayer::create(stage::Color(128, 128, 128, 128), size.width, size.height);
  shade->setPosition(0, 0);
  addChild(shade, -1);
  if (stage::Sprite* band = stage::Sprites::create(kBandPicture)) {
    stage::Size picture = band->getContentSize();
    // The larger ratio makes the band cover the widget in both directions. For a widget of 800 by
    // 480 and a picture of 400 by 96 the ratios are 2 and 5, so the scale is 5.
    float s = std::max(size.height / picture.height, size.width / picture.width);
    band->setPosition(size.width / 2, size.height / 2);
    band->setScaleX(s);
    // The band starts 0.5 taller in scale and shrinks to its even scale within 0.4 s.
    band->setScaleY(s + 0.5f);
    band->runAction(stage::ScaleTo::create(0.4f, s));
    addChild(band, 1);
  }
  std::string image = heroPictureOf(roleIndex, type);
  // Without a hero to show the skill is handed back at once, so the run never stays paused.
  stage::Sprite* hero = image.empty() ? nullptr : stage::Sprites::create(image);
  if (image.empty()) stage::Log::format("unknown skill type=%d", type);
  if (!hero) {
    // The listener runs before startSkillByType returns, so a caller must be ready for the
    // hand-back inside its own call.
    onAnimFinished(this, nullptr);
    return;
  }
  hero->setName("skillHero");
  hero->setPosition(0, size.height / 2);
  // As tall as the height less twice its rise: it ends with its top on the widget's top edge.
  hero->setScale(std::max(size.height - 2 * kRise, 1.0f) / hero->getContentSize().height);
  addChild(hero, 0);
  // The two moves add up to 0.9 of the width and last 0.7 s and 1.0 s, which must stay equal to
  // kPreviewSeconds.
  hero->runAction(stage::Sequence::create(stage::MoveBy::create(0.7f, {size.width / 2, kRise / 2}),
                                          stage::MoveBy::create(1.0f, {0.4f * size.width, kRise / 2}),
                                          stage::CallFunc::create(stage::Callback(this, &SkillPreWidget::onAnimFinished))));
}

void SkillPreWidget::onAnimFinished(stage::Node*, void*) {
  // The children go and showing is cleared before the listener is called, so a preview started
  // from inside the listener is not wiped out here.
  removeAllChildren(true);
  showing = false;
  skillListener(this, &skillType);
}
