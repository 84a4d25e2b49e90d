// The main of every test program: GoogleTest's, with the engine shut down after
// the last test, so that the deferred releases are carried out while everything
// they use is still there (and no object left in the queue reads as a leak).
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"

namespace {

class EngineShutdown : public ::testing::Environment {
 public:
  void TearDown() override { stage::Director::shared().shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new EngineShutdown());
  return RUN_ALL_TESTS();
}
