/*
 * Queues the builders of all data assets as separate jobs and runs them together, returning their
 * joint result.
 */
#include "tools/assetgen/data/DataGenerator.h"

#include "tools/assetgen/ParallelJobs.h"
#include "tools/assetgen/data/BackgroundBuilder.h"
#include "tools/assetgen/data/BitmapFontBuilder.h"
#include "tools/assetgen/data/ConfigDocuments.h"
#include "tools/assetgen/data/GoldPatternBuilder.h"
#include "tools/assetgen/data/ParticleBuilder.h"
#include "tools/assetgen/data/RunMapBuilder.h"

namespace assetgen {

bool generateData(const AssetContext& context) {
  ParallelJobs jobs;
  // These documents share one job, and the particles are skipped if the configuration fails.
  jobs.add([&] { return ConfigDocuments::write(context) && ParticleBuilder::write(context); });
  // The fonts share one set of FreeType faces, so they are drawn one after another.
  jobs.add([&] {
    bool ok = true;
    // The write stands before "&& ok" so that a failed font does not keep the following ones from
    // being drawn, while the failure is still remembered.
    for (const BitmapFontDef& font : BitmapFontBuilder::gameFonts()) ok = BitmapFontBuilder::write(context, font) && ok;
    return ok;
  });
  for (int scene = 1; scene <= RunMapBuilder::kScenes; ++scene) {
    // The number is captured by value, because the job may run after the loop has moved on. The
    // context can stay a reference, as it outlives run().
    jobs.add([&context, scene] { return RunMapBuilder::write(context, scene); });
    jobs.add([&context, scene] { return BackgroundBuilder::writePlane(context, scene, true); });
    jobs.add([&context, scene] { return BackgroundBuilder::writePlane(context, scene, false); });
  }
  for (int n = 1; n <= BackgroundBuilder::kBackdrops; ++n) {
    jobs.add([&context, n] { return BackgroundBuilder::writeBackdrop(context, n); });
  }
  for (int n = GoldPatternBuilder::kFirst; n <= GoldPatternBuilder::kLast; ++n) {
    jobs.add([&context, n] { return GoldPatternBuilder::write(context, n); });
  }
  return jobs.run();
}

}  // namespace assetgen
