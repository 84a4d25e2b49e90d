/*
 * Takes the window size once, at construction; nothing here follows a later change of it.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"

namespace stage {

Scene* Scene::create() { return static_cast<Scene*>((new Scene)->releaseLater()); }

Scene::Scene() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::shared().getWinSize());
}

}  // namespace stage
