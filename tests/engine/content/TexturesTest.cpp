/*
 * Checks the shared texture cache: lookup by path, eviction, refused images, content scale,
 * greyscale copies and decoding ahead. The cache hands out plain pointers and is the same object
 * for all callers, so pointer equality proves a hit, and a texture that must outlive
 * removeUnused() needs a Ref of its own.
 */
#include <gtest/gtest.h>

#include "engine/content/Files.h"
#include "engine/content/Textures.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/Renderer.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;

using TexturesTest = contenttest::ContentFixture;

TEST_F(TexturesTest, CachesByFullPathAndDropsOnlyUnusedTextures) {
  Texture* quad = Textures::shared().addImage("images/quad.png");
  ASSERT_TRUE(quad);
  // The relative and the full path lead to one entry, so the same pointer comes back.
  EXPECT_EQ(Textures::shared().addImage(contenttest::fixtures() + "images/quad.png"), quad);
  EXPECT_EQ(Textures::shared().textureForKey("images/quad.png"), quad);
  EXPECT_EQ(quad->getPixelsWide(), 64);
  Texture* jpeg = Textures::shared().addImage("images/orange.jpg");
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->getContentSize(), Size(12, 6));
  // References still waiting in the pool would count as use, so they are let go before
  // removeUnused() runs.
  ReleasePool::drain();

  Ref<Texture> held(quad);
  Textures::shared().removeUnused();
  EXPECT_EQ(Textures::shared().size(), 1u);
  EXPECT_EQ(Textures::shared().textureForKey("images/quad.png"), quad);
  EXPECT_EQ(Textures::shared().textureForKey("images/orange.jpg"), nullptr);
  // Assigning an empty Ref gives up the last outside reference, and the next sweep drops the quad.
  held = Ref<Texture>();
  Textures::shared().removeUnused();
  EXPECT_EQ(Textures::shared().size(), 0u);
}

TEST_F(TexturesTest, MissingOrDamagedImagesGiveNullAndOneLogLine) {
  // An absent file, a damaged one, a file that is no image and a path that leaves the asset root
  // all end the same way, and none leaves an entry behind.
  for (const char* path : {"images/none.png", "images/damaged.png", "sheets/format0.plist", "../outside.png"})
    contenttest::expectRefused([&] { return Textures::shared().addImage(path); }, path, ",error,");
  EXPECT_EQ(Textures::shared().size(), 0u);
}

TEST_F(TexturesTest, ContentScaleMakesSizesPoints) {
  Files::shared().setContentScale(2);
  Texture* quad = Textures::shared().addImage("images/quad.png");
  ASSERT_TRUE(quad);
  // 64 pixels at scale 2 are 32 points; the pixel size stays as it was.
  EXPECT_EQ(quad->getContentSize(), Size(32, 32));
  EXPECT_EQ(quad->getPixelsWide(), 64);
}

TEST_F(TexturesTest, GreyscaleCopyIsMadeOnceAndKeepsAlpha) {
  Texture* quad = Textures::shared().addImage("images/quad.png");
  Texture* grey = Textures::shared().greyscaleOf(quad);
  ASSERT_TRUE(grey);
  EXPECT_EQ(Textures::shared().greyscaleOf(quad), grey);
  Image pixels = grey->readPixels();
  Color red = pixels.at(0, 0);
  EXPECT_EQ(red.r, red.g);
  EXPECT_EQ(red.g, red.b);
  EXPECT_NEAR(red.r, 76, 2);  // 0.299 * 255
  EXPECT_EQ(red.a, 255);
  EXPECT_EQ(Textures::shared().greyscaleOf(nullptr), nullptr);
}

// Decoded on helper threads, a damaged or missing image still logs its one line
// when the loading asks for it, between the loads before and after it, and the
// images around it load as they would.
TEST_F(TexturesTest, PrefetchedImagesLoadInTheOrderAskedWithTheirOwnLogLines) {
  const std::vector<std::string> order = {"images/quad.png", "images/damaged.png", "images/orange.jpg",
                                          "images/none.png"};
  Textures::shared().prefetch(order);
  Textures::shared().prefetch(order);  // asking again starts nothing twice
  // The capture opens after prefetch(), so both lines it collects are logged while the addImage()
  // calls below run.
  LogCapture log;
  std::vector<size_t> linesAfter;
  std::vector<bool> loaded;
  for (const std::string& path : order) {
    loaded.push_back(Textures::shared().addImage(path) != nullptr);
    // Running totals: after the quad 0 lines, after the damaged image 1, after the jpeg still 1,
    // after the missing file 2.
    linesAfter.push_back(log.lines.size());
  }
  EXPECT_EQ(loaded, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(linesAfter, (std::vector<size_t>{0, 1, 1, 2}));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("damaged.png"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("none.png"), std::string::npos) << log.lines[1];
  EXPECT_EQ(Textures::shared().addImage("images/quad.png")->getPixelsWide(), 64);
  // Asked for again, the damaged image is decoded again and logs again.
  contenttest::expectRefused([] { return Textures::shared().addImage("images/damaged.png"); }, "again", ",error,");
}
