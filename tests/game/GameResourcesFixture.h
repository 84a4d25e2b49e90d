#pragma once
// The generated assets and every game resource loaded, the software renderer,
// the recording audio back end, a fresh writable directory and a running
// 1280x720 scene: what tests of the run world need before they build a run.
// addMapStrip() adds the map node with the actors' batch and map 1 at the
// strip's start, as the game board lays them out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Files.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "game/progress/GameDataMgr.h"
#include "game/world/GameTiledMap.h"

class GameResourcesFixture : public ::testing::Test {
 protected:
  static constexpr float kWidth = 1280;
  static constexpr float kHeight = 720;

  void SetUp() override {
    renderer_ = stage::Renderer::createSoftware(64, 64);
    dataDir_ = std::filesystem::temp_directory_path() / ("game-" + std::to_string(getpid()));
    stage::Files::shared().setAssetRoot(QUENZ_TEST_ASSETS);
    stage::Files::shared().setContentScale(2);
    stage::Files::shared().setWritablePath(dataDir_.string());
    auto recorder = std::make_unique<stage::RecordingAudio>();
    audio_ = recorder.get();
    stage::AudioEngine::setShared(std::move(recorder));
    stage::Director::shared().setWinSize({kWidth, kHeight});
    scene_ = stage::Scene::create();
    stage::Director::shared().runWithScene(scene_);
    stage::Director::shared().stepLogic();
    GameDataMgr::getInstance()->loadGameResource();
  }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }

  // The map node on the scene with the batch at z 500 under it, and map 1 loaded at (0, 0).
  void addMapStrip() {
    mapNode_ = stage::Node::create();
    batch_ = stage::SpriteBatch::create();
    scene_->addChild(mapNode_);
    mapNode_->addChild(batch_, 500);
    map_ = std::make_unique<GameTiledMap>(1, scene_);
    ASSERT_TRUE(map_->loadMap("quenz/map/map1.tmx"));
    map_->setMapPos({0, 0});
  }

  std::unique_ptr<stage::Renderer> renderer_;
  std::filesystem::path dataDir_;
  stage::RecordingAudio* audio_ = nullptr;
  stage::Scene* scene_ = nullptr;
  stage::Node* mapNode_ = nullptr;
  stage::SpriteBatch* batch_ = nullptr;
  std::unique_ptr<GameTiledMap> map_;
};
