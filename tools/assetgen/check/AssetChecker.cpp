#include "tools/assetgen/check/AssetChecker.h"

#include <memory>

#include "engine/content/BitmapFonts.h"
#include "engine/content/Files.h"
#include "engine/content/ParticleConfigs.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Textures.h"
#include "engine/platform/Renderer.h"
#include "tools/assetgen/check/DocumentCheck.h"
#include "tools/assetgen/check/FontCheck.h"
#include "tools/assetgen/check/ImageCheck.h"
#include "tools/assetgen/check/MapCheck.h"
#include "tools/assetgen/check/ParticleCheck.h"
#include "tools/assetgen/check/SheetCheck.h"
#include "tools/assetgen/check/ThemeCheck.h"

namespace assetgen {

namespace {

// Every run reads the tree afresh, and no texture outlives the run's renderer.
void clearCaches() {
  stage::BitmapFonts::shared().clear();
  stage::ParticleConfigs::shared().clear();
  stage::SpriteFrames::shared().removeAll();
  stage::Textures::shared().removeAll();
}

}  // namespace

void AssetChecker::run(CheckReport& report) const {
  stage::Files::shared().setAssetRoot(root_.string());
  clearCaches();
  // Textures need a renderer to live on; nothing is drawn.
  std::unique_ptr<stage::Renderer> renderer = stage::Renderer::createSoftware(16, 16);
  DocumentCheck documents(report);
  if (covers("data")) {
    documents.settings();
    documents.strings();
    documents.soundTable();
    MapCheck maps(report);
    maps.runMaps();
    maps.backgrounds();
    maps.goldPatterns();
    FontCheck(report, documents.tipTexts()).fonts();
    ParticleCheck(report).particles();
  }
  if (covers("art")) {
    // In the game's order: start-up sheets and animations, the UI theme's, then the splash.
    SheetCheck sheets(report);
    sheets.gameResources();
    ThemeCheck(report, sheets).theme();
    sheets.splash();
    ImageCheck(report).images();
  }
  if (covers("audio")) documents.soundFiles();
  clearCaches();
}

}  // namespace assetgen
