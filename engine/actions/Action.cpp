/*
 * Starting sets both node pointers; stopping clears only target_, which ActionRunner::addAction()
 * tests to refuse a running action.
 */
#include "engine/actions/Action.h"

namespace stage {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

}  // namespace stage
