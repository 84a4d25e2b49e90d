// quenz-assetgen OUTDIR: writes every asset the game loads into OUTDIR.
#include <cstdio>

#include "tools/assetgen/art/ArtGenerator.h"
#include "tools/assetgen/audio/AudioGenerator.h"
#include "tools/assetgen/data/DataGenerator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quenz-assetgen OUTDIR\n");
    return 2;
  }
  assetgen::AssetContext context{argv[1], 2};
  bool ok = assetgen::generateArt(context) && assetgen::generateData(context) && assetgen::generateAudio(context);
  return ok ? 0 : 1;
}
