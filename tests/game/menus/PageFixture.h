#pragma once
// A menu page's world: the generated assets and every game resource loaded, the
// software renderer, the recording audio back end, a fresh writable directory
// (a real SQLite store read through GateMgr), a fixed day, and a window-sized
// host widget on a running 1280x720 scene that pages open on.
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/content/Files.h"
#include "engine/core/Clock.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/runtime/KeyDispatcher.h"
#include "game/progress/GameDataMgr.h"
#include "game/progress/GateMgr.h"
#include "tests/game/ui/WidgetFixture.h"

namespace pagetest {

class PageFixture : public uitest::WidgetFixture {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() / ("pages-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    stage::Files::shared().setWritablePath(dataDir.string());
    auto recorder = std::make_unique<stage::RecordingAudio>();
    audio = recorder.get();
    stage::AudioEngine::setShared(std::move(recorder));
    setToday(2027, 5, 12);
    WidgetFixture::SetUp();
    stage::Files::shared().setContentScale(2);
    GameDataMgr::getInstance()->init();
    gate = GateMgr::getInstance();
    host = makeRoot(window.width, window.height);
    host->layout(true);
  }
  void TearDown() override {
    WidgetFixture::TearDown();
    stage::Clock::setSource({});
    std::filesystem::remove_all(dataDir);
  }
  static void setToday(int year, int month, int day) {
    tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 10;
    date.tm_isdst = -1;
    double t = static_cast<double>(mktime(&date));
    stage::Clock::setSource([t] { return t; });
  }
  // What a new launch would read: the store file as flushed, read by another reader.
  int64_t savedInteger(const std::string& key, int64_t fallback = -999) const {
    stage::KeyValueStore reader(stage::KeyValueStore::shared().path());
    return reader.getInteger(key, fallback);
  }
  bool savedAnything() const {
    stage::KeyValueStore reader(stage::KeyValueStore::shared().path());
    return reader.contains("gold");
  }
  // The button-click effect (6) plays this many times.
  size_t clickSounds() const {
    size_t count = 0;
    for (const auto& call : audio->callsOf("playEffect")) count += call.path.find("effect6") != std::string::npos;
    return count;
  }
  // Opens host's layout (which plays the entrance) and lets the entrance end.
  void openAndSettle() {
    host->layout(true);
    step(75);
  }
  static stage::Vec2 centreOf(stage::Node* node) {
    return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
  }
  void tapNode(stage::Node* node) {
    tap(centreOf(node));
    step(1);
  }
  // A Page (made with args after its host) on a new host of the window shape,
  // its entrance over; closeShape() takes the host and the page away.
  template <class Page, class... Args>
  Page* openInShape(stage::Size shape, Args... args) {
    shapeHost = makeRoot(shape.width, shape.height);
    auto* page = new Page(shapeHost, args...);
    shapeHost->layout(true);
    step(90);
    return page;
  }
  void closeShape() { scene->removeChild(shapeHost, true); }
  void pressBack() {
    stage::KeyDispatcher::shared().dispatchBack();
    step(1);
  }

  std::filesystem::path dataDir;
  stage::RecordingAudio* audio = nullptr;
  GateMgr* gate = nullptr;
  uilib::BasWidget* host = nullptr;
  uilib::BasWidget* shapeHost = nullptr;
};

}  // namespace pagetest
