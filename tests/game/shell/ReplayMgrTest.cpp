// The replay manager around a real run: recording keeps the hero's track, a
// run played back keeps none.
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ReplayMgr.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/game/shell/BoardFixture.h"

namespace {

using ReplayMgrTest = BoardFixture;

}  // namespace

TEST_F(ReplayMgrTest, KeepsTheHerosTrackOnlyWhileRecording) {
  ReplayMgr* replays = ReplayMgr::getInstance();
  startRun(1);
  steps(RunReplay::kTrackStep * 5);
  ASSERT_TRUE(replays->isRecording());
  RunReplay recorded = replays->getCurrent();
  EXPECT_GE(recorded.track.size(), 4u);
  TempDir dir;
  std::string path = dir.file("run.replay");
  ASSERT_TRUE(recorded.save(path));
  std::string error;
  ASSERT_TRUE(replays->loadPlayback(path, error)) << error;
  startRun(1);
  steps(RunReplay::kTrackStep * 5);
  EXPECT_TRUE(replays->getCurrent().track.empty());
}
