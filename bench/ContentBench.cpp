// map_chain_cached_ms: chaining a 1920x640 map of three layers from the parsed-map
// cache into a strip (made, placed, added, the map before the previous one
// removed), against the same from a cold start (file read, parse, tileset texture);
// sheet_load_ratio: adding a 2048x2048 sheet of 300 frames to the frame cache
// against decoding its PNG alone, the two timed in turns, with the texture
// upload's share beside it;
// map_draw (reported): what drawing a run frame's maps costs.
// The inputs are generated into a temporary folder, so no assets are needed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/Timing.h"
#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Textures.h"
#include "engine/content/TmxCache.h"
#include "engine/core/Ref.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"
#include "engine/scene/TileMap.h"

using namespace stage;

namespace {

constexpr int kMapColumns = 60, kMapRows = 20;

std::string scratchDir() {
  static std::string dir = [] {
    auto path = std::filesystem::temp_directory_path() / ("quenz-content-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  return dir;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string csvLayer(const std::vector<uint32_t>& gids) {
  std::string text;
  for (size_t i = 0; i < gids.size(); ++i) text += (i ? (i % kMapColumns ? "," : ",\n") : "") + std::to_string(gids[i]);
  return text;
}

// Ground filling the lower rows, a wall layer over half the cells, sparse props.
std::string writeMap() {
  Image tiles(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) tiles.set(x, y, Color(x, y, (x ^ y) & 255, 255));
  tiles.save(scratchDir() + "tiles.png");
  std::string layers;
  for (int layer = 0; layer < 3; ++layer) {
    std::vector<uint32_t> gids(kMapColumns * kMapRows);
    for (size_t i = 0; i < gids.size(); ++i) {
      bool filled = layer == 0 || (layer == 1 && i % 2 == 0) || (layer == 2 && i % 7 == 0);
      gids[i] = filled ? 1 + static_cast<uint32_t>((i * 7 + layer) % 64) : 0;
    }
    layers += "<layer name=\"layer" + std::to_string(layer) + "\" width=\"60\" height=\"20\"><data encoding=\"csv\">" +
              csvLayer(gids) + "</data></layer>\n";
  }
  std::string path = scratchDir() + "chain.tmx";
  writeFile(path, "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"60\" height=\"20\" tilewidth=\"32\" "
                  "tileheight=\"32\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"64\" "
                  "columns=\"8\"><image source=\"tiles.png\" width=\"256\" height=\"256\"/></tileset>\n" + layers +
                  "<objectgroup name=\"ground\"><object x=\"0\" y=\"512\" width=\"1920\" height=\"128\"/></objectgroup>"
                  "</map>\n");
  return path;
}

constexpr int kSheetSide = 2048, kSheetFrames = 300, kCell = 113, kCellsPerRow = kSheetSide / kCell;

// A sheet of soft-edged, shaded blobs (what sprite art compresses like), every
// third frame stored rotated, as format 2.
std::string writeSheet() {
  Image art(kSheetSide, kSheetSide);
  std::string frames;
  for (int f = 0; f < kSheetFrames; ++f) {
    int left = (f % kCellsPerRow) * kCell, top = (f / kCellsPerRow) * kCell;
    int width = 60 + f % 50, height = 100 - f % 40;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        float dx = (x - width / 2.0f) / (width / 2.0f), dy = (y - height / 2.0f) / (height / 2.0f);
        float edge = std::max(0.0f, 1 - (dx * dx + dy * dy));
        art.set(left + x, top + y, Color(static_cast<uint8_t>(f * 37 + x * 2), static_cast<uint8_t>(y * 2 + f),
                                         static_cast<uint8_t>(255 * edge), static_cast<uint8_t>(255 * std::min(1.0f, edge * 3))));
      }
    bool rotated = f % 3 == 0;
    int w = rotated ? height : width, h = rotated ? width : height;
    char entry[512];
    std::snprintf(entry, sizeof entry,
                  "<key>frame%03d.png</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string>"
                  "<key>offset</key><string>{1,-1}</string><key>rotated</key><%s/><key>sourceColorRect</key>"
                  "<string>{{2,3},{%d,%d}}</string><key>sourceSize</key><string>{%d,%d}</string></dict>\n",
                  f, left, top, w, h, rotated ? "true" : "false", w, h, w + 4, h + 6);
    frames += entry;
  }
  art.save(scratchDir() + "sheet.png");
  std::string path = scratchDir() + "sheet.plist";
  writeFile(path, "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n" + frames +
                      "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
                      "<string>sheet.png</string><key>size</key><string>{2048,2048}</string></dict></dict></plist>\n");
  return path;
}

// The generated inputs, written on first use.
const std::string& mapPath() {
  static const std::string path = writeMap();
  return path;
}

const std::string& sheetPath() {
  static const std::string path = writeSheet();
  return path;
}

// Microseconds per iteration of each repetition (of each load for the sheet and
// its decode), to take the median of.
std::vector<double> cachedSamples, coldSamples, sheetSamples, decodeSamples, uploadSamples, drawSamples;
// Each sheet load over the decode timed beside it.
std::vector<double> sheetRatioSamples;

// Chains maps into strip the way the run does: the newest goes right of the
// previous one, and the one before that is removed.
struct Strip {
  Node* root = Node::create();
  std::vector<Node*> maps;
  float nextX = 0;

  Strip() { root->retain(); }
  ~Strip() { root->release(); }
  void chain(const std::string& path) {
    TileMap* map = TileMap::create(path);
    map->setAnchorPoint({0, 0});
    map->setPosition(nextX, 0);
    nextX += map->getContentSize().width;
    root->addChild(map);
    maps.push_back(map);
    if (maps.size() > 2) {
      maps.front()->removeFromParent(true);
      maps.erase(maps.begin());
    }
    ReleasePool::drain();
  }
};

void BM_MapChainCached(benchmark::State& state) {
  const std::string& path = mapPath();
  Strip strip;
  strip.chain(path);
  bench::timeLoop(state, cachedSamples, [&] { strip.chain(path); });
}
BENCHMARK(BM_MapChainCached)->Iterations(300)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_MapChainCold(benchmark::State& state) {
  const std::string& path = mapPath();
  Strip strip;
  bench::timeLoop(state, coldSamples, [&] {
    TmxCache::shared().clear();
    Textures::shared().removeAll();
    strip.chain(path);
  });
}
BENCHMARK(BM_MapChainCold)->Iterations(50)->Repetitions(5)->Unit(benchmark::kMillisecond);

// What a run frame asks of the maps: two run maps of the strip and five
// background planes, 1280x640 of them on screen, into the render queue.
void BM_MapDraw(benchmark::State& state) {
  Ref<Node> root(Node::create());
  for (int i = 0; i < 7; ++i) {
    TileMap* map = TileMap::create(mapPath());
    map->setPosition(i < 2 ? i * 1920.0f - 600 : -300.0f * i, 0);
    root->addChild(map);
  }
  RenderQueue queue;
  bench::timeLoop(state, drawSamples, [&] {
    queue.clear();
    root->visit(queue, Affine::identity(), true);
  });
  benchmark::DoNotOptimize(queue.vertexCount());
}
BENCHMARK(BM_MapDraw)->Iterations(500)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void dropLoadedSheets() {
  SpriteFrames::shared().removeAll();
  Textures::shared().removeAll();
  ReleasePool::drain();
}

// The sheet load and its PNG's decode alone, timed in turns (which goes first
// alternates) so that both meet the same machine load; what either made is
// dropped outside the timing.
void BM_SheetLoad(benchmark::State& state) {
  const std::string& path = sheetPath();
  const std::string png = Files::directoryOf(path) + "sheet.png";
  int round = 0;
  for (auto _ : state) {
    dropLoadedSheets();
    std::optional<DecodedImage> decoded;
    auto decode = [&] { return bench::secondsOf([&] { decoded = ImageDecoder::load(png); }); };
    auto load = [&] { return bench::secondsOf([&] { SpriteFrames::shared().addSpriteFramesWithFile(path); }); };
    bool decodeFirst = round++ % 2 == 0;
    double decodeTime = decodeFirst ? decode() : 0;
    double sheetTime = load();
    if (!decodeFirst) decodeTime = decode();
    sheetSamples.push_back(sheetTime * 1e6);
    decodeSamples.push_back(decodeTime * 1e6);
    sheetRatioSamples.push_back(sheetTime / decodeTime);
  }
  dropLoadedSheets();
}
BENCHMARK(BM_SheetLoad)->Iterations(5)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_SheetUpload(benchmark::State& state) {
  std::optional<DecodedImage> image = ImageDecoder::load(Files::directoryOf(sheetPath()) + "sheet.png");
  bench::timeLoop(state, uploadSamples, [&] {
    Ref<Texture> texture(
        Texture::createKeepingRGBA(image->pixels, image->width, image->height, image->pitch, image->owner, 1));
    ReleasePool::drain();
    benchmark::DoNotOptimize(texture.get());
  });
}
BENCHMARK(BM_SheetUpload)->Iterations(5)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A fixed threshold turns off glibc's adaptive one, which would let a loop
  // that frees what it decoded reuse warm memory while the sheet load (whose
  // texture lives on) takes fresh pages: every large buffer is fresh in both.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  std::unique_ptr<Renderer> renderer = Renderer::createSoftware(1280, 640);
  return bench::runThenReport(argc, argv, [] {
    if (!drawSamples.empty()) std::printf("map_draw: %.1f us per frame for 7 maps of 3 layers, 1280x640 on screen\n", bench::median(drawSamples));
    if (!coldSamples.empty()) std::printf("map_chain_cold_ms: %.3f ms (file read, parse, texture, build)\n", bench::median(coldSamples) / 1000);
    if (!cachedSamples.empty()) bench::reportBudget("map_chain_cached_ms", bench::median(cachedSamples) / 1000, "ms", 0.25);
    if (!sheetRatioSamples.empty()) {
      double sheet = bench::median(sheetSamples), decode = bench::median(decodeSamples);
      std::printf("sheet_load: %.3f ms, png decode alone %.3f ms, texture upload %.3f ms (%.0f%% of the load)\n", sheet / 1000,
                  decode / 1000, bench::median(uploadSamples) / 1000, 100 * bench::median(uploadSamples) / sheet);
      bench::reportBudget("sheet_load_ratio", bench::median(sheetRatioSamples), "x", 1.5);
    }
    if (!std::getenv("QUENZ_KEEP_BENCH_FILES")) std::filesystem::remove_all(scratchDir());
  });
}
