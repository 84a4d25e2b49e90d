#pragma once
// A game board on a running scene with the generated assets, the recording
// audio back end and a temporary writable directory, for tests that drive runs
// step by step at dt = 1/60.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/content/Files.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "game/progress/GameDataMgr.h"
#include "game/shell/GameBoard.h"
#include "game/world/GameTiledMap.h"
#include "game/world/RunSpriteRole.h"

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr float kWidth = 1280;
  static constexpr float kHeight = 720;

  void SetUp() override {
    renderer_ = stage::Renderer::createSoftware(64, 64);
    dataDir_ = std::filesystem::temp_directory_path() / ("board-" + std::to_string(getpid()));
    stage::Files::shared().setAssetRoot(QUENZ_TEST_ASSETS);
    stage::Files::shared().setContentScale(2);
    stage::Files::shared().setWritablePath(dataDir_.string());
    stage::AudioEngine::setShared(std::make_unique<stage::RecordingAudio>());
    stage::Director::shared().setWinSize({kWidth, kHeight});
    scene_ = stage::Scene::create();
    stage::Director::shared().runWithScene(scene_);
    stage::Director::shared().stepLogic();
    GameDataMgr::getInstance()->loadGameResource();
  }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }

  // A board on the scene with a started run of role.
  GameBoard* startRun(GameBoard* board, int role = 1) {
    scene_->addChild(board);
    board->setGameInfo(role);
    board->startGame();
    return board;
  }
  GameBoard* startRun(int role = 1) { return startRun(GameBoard::create(), role); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) stage::Director::shared().stepLogic();
  }
  // The hero's place on the screen as a fraction of the window width.
  static float screenRate(GameBoard* board) {
    float x = board->getMapNode()->getPositionX() + board->getHero()->getRolePos().x;
    return x * board->getBoardScale() / kWidth;
  }

  std::unique_ptr<stage::Renderer> renderer_;
  std::filesystem::path dataDir_;
  stage::Scene* scene_ = nullptr;
};
