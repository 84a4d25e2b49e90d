// Laying out 100 bitmap-font labels whose texts change every frame (scores,
// counters, a wrapped line), as the head-up panel and the menus do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/Budget.h"
#include "bench/Timing.h"
#include "engine/content/BitmapFont.h"
#include "engine/core/RefCounted.h"
#include "engine/scene/BitmapLabel.h"

using namespace stage;

namespace {

constexpr int kLabels = 100;
std::vector<double> frameSamples;

// A font of the printable ASCII characters on one page, with a few kerning pairs,
// at content scale 2 like the generated fonts.
Ref<BitmapFont> makeFont() {
  // The header and page lines must come first. At scale 2 the declared sizes are pixels of a
  // double-density page.
  std::string text = "info face=\"Bench\" size=32\ncommon lineHeight=40 base=32 scaleW=512 scaleH=512 pages=1\n"
                     "page id=0 file=\"bench.png\"\n";
  // Lays the 95 characters out 16 to a row in cells of 32x40 pixels. 'A' (65) is cell 33, so
  // column 1, row 2: x=32, y=80. The six rows end at y=240, well inside the 512x512 page.
  for (int c = 32; c < 127; ++c) {
    int cell = c - 32;
    text += "char id=" + std::to_string(c) + " x=" + std::to_string(cell % 16 * 32) + " y=" +
            std::to_string(cell / 16 * 40) + " width=24 height=32 xoffset=1 yoffset=4 xadvance=26 page=0\n";
  }
  for (const char* pair : {"AV", "VA", "To", "Te", "11"})
    text += "kerning first=" + std::to_string(pair[0]) + " second=" + std::to_string(pair[1]) + " amount=-3\n";
  return Ref<BitmapFont>::adopt(BitmapFont::parse(text, 2, "bench.fnt"));
}

// Gives four kinds of text by index, so 100 labels hold 25 of each. The "Best" number moves only
// every third frame, because frame / 3 is an integer division.
std::string labelText(int frame, int index) {
  switch (index % 4) {
    case 0: return std::to_string(frame * 13 + index);
    case 1: return "Gold x" + std::to_string((frame + index) % 1000);
    case 2: return "Best " + std::to_string(frame / 3 + index) + " m";
    default: return "Run " + std::to_string(frame) + " metres to the next Gate, keep Tapping!";
  }
}

void BM_LayoutChangingLabels(benchmark::State& state) {
  Ref<BitmapFont> font = makeFont();
  std::vector<Ref<BitmapLabel>> labels;
  // Only the long "Run" labels get a width of 160, so that they wrap. The alignment cycles by
  // three against four kinds of text, so each kind meets every alignment.
  for (int i = 0; i < kLabels; ++i)
    labels.emplace_back(BitmapLabel::createWithFont(labelText(0, i), font.get(), i % 4 == 3 ? 160 : 0,
                                                    static_cast<TextHAlign>(i % 3)));
  // Empties the pool before the clock starts; the labels live on through the references in the
  // vector.
  ReleasePool::drain();
  // Raised before use, so the first timed frame already differs from the texts the labels were
  // made with: label 0 goes from "0" to "13".
  int frame = 0;
  bench::timeLoop(state, frameSamples, [&] {
    ++frame;
    for (int i = 0; i < kLabels; ++i) labels[i]->setString(labelText(frame, i));
  });
}
BENCHMARK(BM_LayoutChangingLabels)->Iterations(2000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runThenReport(argc, argv, [] {
    // There are no samples when a filter leaves the benchmark out, and then nothing is reported.
    if (!frameSamples.empty()) bench::reportBudget("bmfont_layout_frame_us", bench::median(frameSamples), "us", 1000);
  });
}
