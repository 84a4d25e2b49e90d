/*
 * Visits the running scene into a fresh render queue, draws that over black at the design size and
 * has the current renderer save the result. With no running scene the picture is plain black.
 */
#include "hosts/FrameCapture.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

namespace quenz {

bool FrameCapture::save(const std::string& path) {
  stage::Renderer* renderer = stage::Renderer::current();
  if (!renderer) {
    stage::Log::format("FrameCapture::save,error,no renderer for %s", path.c_str());
    return false;
  }
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent and needs no directory.
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  stage::RenderQueue queue;
  queue.setView({{0, 0}, renderer->getDesignSize()});
  if (stage::Scene* scene = stage::Director::shared().getRunningScene())
    scene->visit(queue, stage::Affine::identity(), false);
  renderer->clear(stage::Color::black());
  renderer->render(queue);
  return renderer->saveImage(path);
}

}  // namespace quenz
