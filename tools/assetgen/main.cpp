// quenz-assetgen: writes every asset the game loads, or checks a written tree.
//   quenz-assetgen OUTDIR                           write the whole tree into OUTDIR
//   quenz-assetgen --check DIR [--parts a,b]        check DIR (parts: data, art, audio; all by default)
//   quenz-assetgen --contact-sheet FILE [DIR]       one review picture of DIR (the build's tree by default)
//   quenz-assetgen --icons DIR NAME                 the program's icon in the hicolor sizes under DIR
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/runtime/Director.h"
#include "tools/assetgen/check/AssetChecker.h"
#include "tools/assetgen/art/AppIcon.h"
#include "tools/assetgen/art/ArtGenerator.h"
#include "tools/assetgen/art/ContactSheet.h"
#include "tools/assetgen/audio/AudioGenerator.h"
#include "tools/assetgen/data/DataGenerator.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: quenz-assetgen OUTDIR\n"
               "       quenz-assetgen --check DIR [--parts data,art,audio]\n"
               "       quenz-assetgen --contact-sheet FILE [DIR]\n"
               "       quenz-assetgen --icons DIR NAME\n");
  return 2;
}

// The three parts run side by side; each spreads its own work further.
int generate(const char* outdir) {
  assetgen::AssetContext context{outdir, 2};
  bool art = true, data = true, audio = true;
  std::thread artThread([&] { art = assetgen::generateArt(context); });
  std::thread audioThread([&] { audio = assetgen::generateAudio(context); });
  data = assetgen::generateData(context);
  artThread.join();
  audioThread.join();
  return art && data && audio ? 0 : 1;
}

std::set<std::string> parseParts(const std::string& list) {
  std::set<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.insert(part);
  return parts;
}

int check(const char* dir, std::set<std::string> parts) {
  assetgen::CheckReport report;
  assetgen::AssetChecker(dir, std::move(parts)).run(report);
  std::printf("%s\n", report.summary().c_str());
  return report.problemCount() == 0 ? 0 : 1;
}

// Carries out what the command line asks for; returns the exit status.
int run(int argc, char** argv) {
  if (argc == 2 && argv[1][0] != '-') return generate(argv[1]);
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--contact-sheet") == 0) {
    return assetgen::writeContactSheet(argc == 4 ? argv[3] : QUENZ_ASSET_ROOT, argv[2]) ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "--icons") == 0) return assetgen::writeAppIcons(argv[2], argv[3]) ? 0 : 1;
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return check(argv[2], assetgen::AssetChecker::allParts());
  if (argc == 5 && std::strcmp(argv[1], "--check") == 0 && std::strcmp(argv[3], "--parts") == 0) {
    return check(argv[2], parseParts(argv[4]));
  }
  return usage();
}

}  // namespace

// Ends as the game does, through the engine's shutdown: the textures and frames
// the checks loaded are released before the program returns.
int main(int argc, char** argv) {
  int status = run(argc, argv);
  stage::Director::shared().shutdown();
  return status;
}
