/*
 * Builds particle systems from fixture files, steps them by hand at sixty updates a second, and
 * checks how many particles live, when a system ends and where its particles are drawn. Positions
 * are not read from the system itself: it is drawn into a fresh render queue and the centres are
 * worked out from the vertices. The gravity fixture is a short burst of 0.1 s and the radius
 * fixture emits without end; in both a particle lives 0.5 s, which fixes the run times chosen
 * below.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/ParticleSystem.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/engine/content/TextTestSupport.h"

using namespace stage;

namespace {

class ParticleSystemTest : public texttest::TextFixture {
 protected:
  // Rounds to the nearest whole number of steps: 0.1 s is 6 updates. Without the added half, a
  // product that float arithmetic leaves just under 6 would be cut to 5.
  static void run(ParticleSystem& system, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) system.update(1 / 60.0f);
  }
  // The centre of every particle quad drawn.
  static std::vector<Vec2> centres(ParticleSystem& system) {
    RenderQueue queue;
    system.visit(queue, Affine::identity(), true);
    std::vector<Vec2> result;
    // Every four vertices form one quad. The midpoint of vertices 0 and 3, which are opposite
    // corners, is the centre whatever the quad's size or rotation: corners (0, 0) and (4, 4) give
    // (2, 2).
    for (size_t i = 0; i + 3 < queue.vertexCount(); i += 4) {
      const RenderQueue::Vertex* v = queue.vertices() + i;
      result.push_back({(v[0].x + v[3].x) / 2, (v[0].y + v[3].y) / 2});
    }
    return result;
  }
};

}  // namespace

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAndRemovesItselfWhenDone) {
  Ref<Node> parent = Node::create();
  Ref<ParticleSystem> burst = ParticleSystem::create("gravity.plist");
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->debugLabel(), "gravity.plist");
  burst->setAutoRemoveOnFinish(true);
  parent->addChild(burst.get());
  run(*burst, 0.1f);  // 80 a second for 0.1 s
  EXPECT_FALSE(burst->isActive());
  // 80 x 0.1 = 8, with one particle of leeway for how emission falls on the update steps.
  EXPECT_NEAR(static_cast<double>(burst->getParticleCount()), 8, 1);
  run(*burst, 0.3f);
  EXPECT_GT(burst->getParticleCount(), 0u);  // they live 0.5 s
  EXPECT_EQ(burst->getParent(), parent.get());
  // 0.6 s have now passed. The last particles were born by 0.1 s and live 0.5 s, so none is left.
  // The system has dropped out of its parent, but the Ref held here keeps it alive for the check
  // that follows.
  run(*burst, 0.2f);
  EXPECT_TRUE(burst->isFinished());
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, AnEndlessSystemKeepsItsPopulation) {
  Ref<ParticleSystem> ring = ParticleSystem::create("radius.plist");
  ASSERT_TRUE(ring);
  // Three seconds is six lifetimes, long enough for births and deaths to balance.
  run(*ring, 3);
  EXPECT_TRUE(ring->isActive());
  EXPECT_NEAR(static_cast<double>(ring->getParticleCount()), 30, 1);  // 60 a second, living 0.5 s
  for (Vec2 c : centres(*ring)) {  // they spiral from 40 points in to 4 around the emitter
    EXPECT_LE(c.length(), 40.5f);
    EXPECT_GE(c.length(), 3.5f);
  }
  ring->stopSystem();
  // Stopping ends emission only, so the living particles need longer than their 0.5 s to
  // disappear.
  run(*ring, 0.6f);
  EXPECT_TRUE(ring->isFinished());
}

TEST_F(ParticleSystemTest, TexturesComeFromTheFileOrTheEmbeddedImage) {
  Ref<ParticleSystem> sparks = ParticleSystem::create("gravity.plist");
  Ref<ParticleSystem> ring = ParticleSystem::create("radius.plist");
  ASSERT_TRUE(sparks && ring);
  EXPECT_EQ(sparks->getTexture(), Textures::shared().textureForKey("spark.png"));
  EXPECT_EQ(ring->getTexture()->getPixelsWide(), 6);  // spark.png would be 8
  // Some particles have to be emitted first, otherwise there would be nothing to draw and no batch
  // whose blend mode could be read.
  run(*sparks, 0.05f);
  RenderQueue queue;
  sparks->visit(queue, Affine::identity(), true);
  ASSERT_FALSE(queue.batches().empty());
  EXPECT_EQ(queue.batches()[0].blend, BlendMode::Additive);
  EXPECT_EQ(ParticleSystem::create("radius.plist")->getTexture(), ring->getTexture());  // parsed once
}

TEST_F(ParticleSystemTest, RunsTheSameForTheSameSeedAndLeavesTheGamesRandomAlone) {
  srand48(7);
  long expected = lrand48();
  // Seeding again with 7 puts the global generator back before the number just drawn. If creating
  // or running the systems takes even one number from it, the later lrand48() no longer returns
  // the expected one.
  srand48(7);
  Ref<ParticleSystem> a = ParticleSystem::create("gravity.plist");
  Ref<ParticleSystem> b = ParticleSystem::create("gravity.plist");
  a->setSeed(99);
  b->setSeed(99);
  run(*a, 0.3f);
  run(*b, 0.3f);
  EXPECT_EQ(lrand48(), expected);
  std::vector<Vec2> ca = centres(*a), cb = centres(*b);
  ASSERT_FALSE(ca.empty());
  ASSERT_EQ(ca.size(), cb.size());
  for (size_t i = 0; i < ca.size(); ++i) EXPECT_TRUE(ca[i].nearlyEquals(cb[i]));
  // The two systems now get different seeds, 99 and 100, and start over, so their first particles
  // must lie apart.
  b->setSeed(100);
  b->resetSystem();
  a->resetSystem();
  a->setSeed(99);
  run(*a, 0.3f);
  run(*b, 0.3f);
  EXPECT_FALSE(centres(*a)[0].nearlyEquals(centres(*b)[0]));
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitterGroupedOnesFollow) {
  struct Case {
    ParticleSystem::PositionType type;
    bool follows;
  } cases[] = {{ParticleSystem::PositionType::Free, false},
               {ParticleSystem::PositionType::Relative, false},
               {ParticleSystem::PositionType::Grouped, true}};
  for (const Case& c : cases) {
    Ref<ParticleSystem> system = ParticleSystem::create("gravity.plist");
    system->setPositionType(c.type);
    system->setPosition(20, 20);
    run(*system, 0.1f);
    float before = centres(*system)[0].x;
    // No update runs between the two measurements, so any change comes from moving the emitter
    // alone. It moves from 20 to 70: a grouped particle shifts by those 50, a free or relative one
    // by 0.
    system->setPosition(70, 20);
    float after = centres(*system)[0].x;
    EXPECT_NEAR(after - before, c.follows ? 50 : 0, 0.01) << static_cast<int>(c.type);
  }
}

TEST_F(ParticleSystemTest, AMissingOrDamagedFileGivesNoSystem) {
  // A damaged list, a file that does not exist, and a font file that is no particle list at all.
  for (const char* file : {"broken-particles.plist", "absent.plist", "twopage.fnt"}) {
    contenttest::LogCapture log;
    EXPECT_EQ(ParticleSystem::create(file), nullptr) << file;
    EXPECT_EQ(log.lines.size(), 1u) << file;
  }
}
