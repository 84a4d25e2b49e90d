/*
 * Plays one movement over a list of nodes, staggered in time. doAction goes through the list, asks
 * the subclass's buildMovement for each node's movement and hands it to runStep, which puts the
 * delay in front, eases the sequence and runs it under kStepTag. The node at the last index also
 * carries a call that ends in finished(). The tag is what lets a later doAction find and stop a
 * step still running.
 */
#include "game/ui/BasNodeAction.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/Sequence.h"
#include "engine/runtime/Director.h"
#include "game/ui/TouchNode.h"

namespace uilib {

BasNodeAction::BasNodeAction() { releaseLater(); }

void BasNodeAction::finished() {
  if (finishCB) finishCB(finishNode.get(), nullptr);
}

std::optional<stage::Easing> BasNodeAction::easingFor(int ease) {
  using stage::Easing;
  static constexpr Easing kCurves[] = {
      Easing::Linear,        Easing::In,           Easing::Out,         Easing::InOut,
      Easing::ExponentialIn, Easing::ExponentialOut, Easing::ExponentialInOut,
      Easing::SineIn,        Easing::SineOut,      Easing::SineInOut,   Easing::Linear,
      Easing::ElasticIn,     Easing::ElasticOut,   Easing::ElasticInOut, Easing::Linear,
      Easing::BounceIn,      Easing::BounceOut,    Easing::BounceInOut, Easing::BackIn,
      Easing::BackOut,       Easing::BackInOut,
  };
  // Values outside the table, such as -1 or 21, give no curve, and createEaseAction then hands the
  // step back unwrapped.
  if (ease < 0 || ease >= static_cast<int>(std::size(kCurves))) return std::nullopt;
  return kCurves[ease];
}

stage::IntervalAction* BasNodeAction::createEaseAction(stage::IntervalAction* step) const {
  std::optional<stage::Easing> curve = easingFor(ease);
  if (!curve) return step;
  if (ease <= 3) return stage::EaseAction::create(step, *curve, rate);
  return stage::EaseAction::create(step, *curve);
}

stage::Size BasNodeAction::parentSizeOf(TouchNode* node) {
  if (TouchNode* above = node->parent()) return above->layoutSpaceSize();
  if (stage::Node* above = node->getParent()) return above->getContentSize();
  return stage::Director::shared().getWinSize();
}

bool BasNodeAction::pointOutside(int kind, TouchNode* node, bool odd, float verticalShare, stage::Vec2& point) {
  stage::Size parent = parentSizeOf(node);
  float w = node->getAnchoredWidth(), h = node->getAnchoredHeight() * verticalShare;
  stage::Vec2 target = node->getLayoutPos();
  switch (kind) {
    // With a parent 400 wide and a node 100 wide, kind 0 gives x 450 and kind 1 gives x -50.
    case 0: point = {parent.width + w / 2, target.y}; return true;
    case 1: point = {-w / 2, target.y}; return true;
    case 2: point = {odd ? -w : parent.width + w, target.y}; return true;
    case 3: point = {target.x, parent.height + h}; return true;
    case 4: point = {target.x, -h}; return true;
    case 5: point = {target.x, odd ? parent.height + h : -h}; return true;
    default: return false;
  }
}

void BasNodeAction::doAction(const std::vector<TouchNode*>& nodes) {
  float delay = startDelay;
  for (size_t i = 0; i < nodes.size(); ++i) {
    TouchNode* node = nodes[i];
    if (!node) continue;
    // Stopped before buildMovement, which puts the node at its start; the old step would otherwise
    // go on moving it.
    node->stopActionByTag(kStepTag);
    if (stage::FiniteTimeAction* movement = buildMovement(node, i)) runStep(node, delay, movement, i + 1 == nodes.size());
    // A null entry takes no time slot, but a node without a movement does. With the default
    // values, three nodes wait 0, 0.05 and 0.1 seconds.
    delay += interval;
  }
}

void BasNodeAction::runStep(TouchNode* node, float delay, stage::FiniteTimeAction* movement, bool last) {
  std::vector<stage::FiniteTimeAction*> parts{stage::Delay::create(delay), movement};
  if (last) parts.push_back(stage::CallFunc::create(stage::Callback(this, &BasNodeAction::onLastArrived)));
  // The curve spans the delay as well: 0.1 of delay and 0.5 of movement are eased as one step of
  // 0.6 seconds.
  stage::IntervalAction* step = createEaseAction(stage::Sequence::create(parts));
  step->setTag(kStepTag);
  node->runAction(step);
}

void BasNodeAction::onLastArrived(stage::Node*, void*) { finished(); }

}  // namespace uilib
