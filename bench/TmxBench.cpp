// tmx_zstd_ratio: parsing a 100x100 map of four tile layers stored as base64 +
// zstd against the same map stored as CSV, the two parsed in turns from memory
// (no file reads), the medians of nine repetitions compared.
#include <benchmark/benchmark.h>

#include <zstd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/Timing.h"
#include "engine/content/TmxParser.h"

using namespace stage;

namespace {

constexpr int kSide = 100;
constexpr int kLayers = 4;

// Mean microseconds per parse, one entry in each list per repetition.
std::vector<double> csvSamples, zstdSamples;

// Packs each three bytes into 24 bits and writes them as four 6-bit characters. A short last group
// is filled with zero bits and padded with '=': the single byte "A" (0x41) gives "QQ==".
std::string base64(const std::string& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended into the bits
    // above it.
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

// A layer of ground-like rows: empty sky, then tiles of 64 kinds, some flipped.
std::vector<uint32_t> layerGids(int layer) {
  std::vector<uint32_t> gids(kSide * kSide, 0);
  // Seeding by layer makes the layer come out the same each time it is built, so the CSV and zstd
  // maps hold identical tiles.
  srand48(layer + 1);
  // The sky is 30 rows deep in layer 0 and 10 deeper in each further layer, down to 60 in layer 3.
  // Tile ids run from 1 to 64, as 0 means an empty cell, and about one in eight carries the top
  // bit, TMX's horizontal flip flag.
  for (int row = 30 + layer * 10; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      gids[row * kSide + column] = static_cast<uint32_t>(1 + lrand48() % 64) | (lrand48() % 8 == 0 ? 0x80000000u : 0);
  return gids;
}

std::string layerData(const std::vector<uint32_t>& gids, bool zstd) {
  if (!zstd) {
    std::string csv;
    for (size_t i = 0; i < gids.size(); ++i) csv += std::to_string(gids[i]) + (i + 1 < gids.size() ? "," : "");
    return "<data encoding=\"csv\">" + csv + "</data>";
  }
  // TMX stores each id as four little-endian bytes, so copying the array as it lies in memory
  // relies on a little-endian host. One layer is 40,000 bytes before compression.
  std::string raw(reinterpret_cast<const char*>(gids.data()), gids.size() * 4);
  // ZSTD_compressBound gives the worst-case size, so the output has room; the resize then trims
  // the string to the bytes really written.
  std::string packed(ZSTD_compressBound(raw.size()), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), raw.data(), raw.size(), 3));
  return "<data encoding=\"base64\" compression=\"zstd\">" + base64(packed) + "</data>";
}

// The sizes written out here have to agree with kSide, and tilecount with the 64 ids that
// layerGids() draws. Both forms differ only in their data elements.
std::string mapText(bool zstd) {
  std::string text = "<map version=\"1.8\" orientation=\"orthogonal\" width=\"100\" height=\"100\" tilewidth=\"32\" "
                     "tileheight=\"32\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\" "
                     "tilecount=\"64\" columns=\"8\"><image source=\"t.png\" width=\"256\" height=\"256\"/></tileset>";
  for (int layer = 0; layer < kLayers; ++layer)
    text += "<layer name=\"l" + std::to_string(layer) + "\" width=\"100\" height=\"100\">" + layerData(layerGids(layer), zstd) + "</layer>";
  return text + "</map>";
}

// Built on the first call and kept for the life of the program, so every parse reads the same
// string and main() can report its size.
const std::string& csvMap() {
  static const std::string text = mapText(false);
  return text;
}

const std::string& zstdMap() {
  static const std::string text = mapText(true);
  return text;
}

// Checking the layer count keeps a failed or partial parse from passing as a fast one, and
// DoNotOptimize keeps the compiler from dropping the unused result.
void parseOnce(benchmark::State& state, const std::string& text) {
  auto map = TmxParser::parse(text, "", "bench.tmx");
  if (!map || map->layers.size() != kLayers) state.SkipWithError("the map did not parse");
  benchmark::DoNotOptimize(map);
}

// Each iteration parses both forms, one after the other, so that both meet the
// same state of the machine; each repetition gives one sample of each.
void BM_tmx_parse(benchmark::State& state) {
  double csv = 0, zstd = 0;
  for (auto _ : state) {
    csv += bench::secondsOf([&] { parseOnce(state, csvMap()); });
    zstd += bench::secondsOf([&] { parseOnce(state, zstdMap()); });
  }
  // Guards the divisions below when no iteration ran.
  if (state.iterations() == 0) return;
  // Turns summed seconds into microseconds per parse: 0.02 s over 10 iterations gives 2000.
  csvSamples.push_back(csv * 1e6 / static_cast<double>(state.iterations()));
  zstdSamples.push_back(zstd * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_tmx_parse)->Iterations(10)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return bench::runThenReport(argc, argv, [] {
    // The medians are in microseconds, hence the division by 1000 for the printed milliseconds.
    // Both are 0 when the benchmark was filtered out, and the check below then skips the ratio. A
    // ratio under 1 means the zstd form parsed faster.
    double csv = bench::median(csvSamples), zstd = bench::median(zstdSamples);
    std::printf("tmx_parse: csv %.3f ms, base64+zstd %.3f ms (%zu and %zu bytes)\n", csv / 1000, zstd / 1000,
                csvMap().size(), zstdMap().size());
    if (csv > 0 && zstd > 0) bench::reportBudget("tmx_zstd_ratio", zstd / csv, "x", 1);
  });
}
