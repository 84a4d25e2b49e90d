#pragma once
// Test fixture: a node (or scene, or layer) that writes its stage-life calls and
// its draws into a shared log as "NAME enter", "NAME exit", "NAME leaving" (exit
// transition starts), "NAME entered" (enter transition finished), "NAME cleanup"
// and "NAME draw".
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace stage::testing {

using EventLog = std::vector<std::string>;

template <class Base>
class Recording : public Base {
 public:
  Recording(std::string name, EventLog* log) : name_(std::move(name)), log_(log) { this->setName(name_); }

  void onEnter() override {
    log_->push_back(name_ + " enter");
    Base::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    log_->push_back(name_ + " entered");
    Base::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    log_->push_back(name_ + " leaving");
    Base::onExitTransitionDidStart();
  }
  void onExit() override {
    log_->push_back(name_ + " exit");
    Base::onExit();
  }
  void cleanup() override {
    log_->push_back(name_ + " cleanup");
    Base::cleanup();
  }
  void draw(RenderQueue& queue, const Affine& transform) override {
    log_->push_back(name_ + " draw");
    Base::draw(queue, transform);
  }

 private:
  std::string name_;
  EventLog* log_;
};

// A recording object created like the engine's own: count one, queued for releaseLater().
template <class Base>
Recording<Base>* makeRecording(const std::string& name, EventLog* log) {
  auto* node = new Recording<Base>(name, log);
  node->releaseLater();
  return node;
}

// The entries of log that end with suffix, in order, without it.
inline std::vector<std::string> namesWith(const EventLog& log, const std::string& suffix) {
  std::vector<std::string> names;
  for (const std::string& line : log) {
    if (line.size() > suffix.size() && line.ends_with(" " + suffix)) {
      names.push_back(line.substr(0, line.size() - suffix.size() - 1));
    }
  }
  return names;
}

}  // namespace stage::testing
