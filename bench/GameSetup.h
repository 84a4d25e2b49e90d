#pragma once
// The set-up the run benchmarks share: quiet logs, a 1280x720 software
// renderer made current, the generated assets at content scale 2, a 1280x720
// window and every game resource loaded. The caller picks the audio back end
// first and keeps the renderer for the program's life. startRun() begins a run
// on the one board of the process.
#include <memory>

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "game/progress/GameDataMgr.h"
#include "game/shell/GameBoard.h"

namespace bench {

inline std::unique_ptr<stage::Renderer> setUpGame() {
  stage::Log::setQuiet(true);  // before the set-up below, which logs
  auto renderer = stage::Renderer::createSoftware(1280, 720);
  renderer->makeCurrent();
  stage::Files::shared().setAssetRoot(QUENZ_TEST_ASSETS);
  stage::Files::shared().setContentScale(2);
  stage::Director::shared().setWinSize({1280, 720});
  GameDataMgr::getInstance()->loadGameResource();
  return renderer;
}

// A new run of role 1 on the one board of the process, as the menu keeps it.
inline GameBoard* startRun() {
  static GameBoard* board = nullptr;
  stage::Director& director = stage::Director::shared();
  if (!board) {
    director.runWithScene(stage::Scene::create());
    director.stepLogic();
    board = GameBoard::create();
    director.getRunningScene()->addChild(board);
  }
  board->quitGame();
  board->setGameInfo(1);
  board->startGame();
  return board;
}

}  // namespace bench
