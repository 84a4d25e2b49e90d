#pragma once
// Helpers shared by the content tests: a log capture, a scratch directory, and
// the fixture folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/content/Animations.h"
#include "engine/content/Files.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Textures.h"
#include "engine/content/TmxCache.h"
#include "engine/core/Log.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/Renderer.h"
#include "tests/engine/core/LogCapture.h"

namespace contenttest {

using ::LogCapture;

// A fresh directory under the system temp folder, removed at the end.
class ScratchDir {
 public:
  ScratchDir() {
    path_ = std::filesystem::temp_directory_path() / ("quenz-content-" + std::to_string(getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string path() const { return path_.string() + "/"; }
  // Writes a file (creating folders) and returns its full path.
  std::string write(const std::string& relative, const std::string& contents) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file.string();
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

// Expects load() to give nothing (a false-testing result) and to write exactly
// one log line that holds prefix.
template <class Load>
void expectRefused(Load load, const std::string& label, const std::string& prefix) {
  LogCapture log;
  EXPECT_FALSE(load()) << label;
  ASSERT_EQ(log.lines.size(), 1u) << label;
  EXPECT_NE(log.lines[0].find(prefix), std::string::npos) << log.lines[0];
}

// The fixtures are drawn at one pixel per point, whatever content scale the
// generated asset tree (the default asset root) declares.
inline const bool kFixturesAtUnitScale = (stage::Files::shared().setContentScale(1), true);

inline std::string fixtures() { return std::string(QUENZ_TEST_FIXTURES) + "/content/"; }

// Tests that make textures: a software renderer, the fixture folder as asset
// root at content scale 1, and every content cache emptied afterwards.
class ContentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = stage::Renderer::createSoftware(128, 96);
    stage::Files::shared().setAssetRoot(fixtures());
    stage::Files::shared().setContentScale(1);
  }
  void TearDown() override { emptyCaches(); }

 public:
  // Content scale 1 again and every content cache emptied.
  static void emptyCaches() {
    stage::Files::shared().setContentScale(1);
    stage::TmxCache::shared().clear();
    stage::SpriteFrames::shared().removeAll();
    stage::Animations::shared().removeAll();
    stage::Textures::shared().removeAll();
    stage::ReleasePool::drain();
  }

 protected:
  std::unique_ptr<stage::Renderer> renderer_;
};

}  // namespace contenttest
