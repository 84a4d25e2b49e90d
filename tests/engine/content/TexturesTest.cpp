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
  EXPECT_EQ(Textures::shared().addImage(contenttest::fixtures() + "images/quad.png"), quad);
  EXPECT_EQ(Textures::shared().textureForKey("images/quad.png"), quad);
  EXPECT_EQ(quad->getPixelsWide(), 64);
  Texture* jpeg = Textures::shared().addImage("images/orange.jpg");
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->getContentSize(), Size(12, 6));
  ReleasePool::drain();

  Ref<Texture> held(quad);
  Textures::shared().removeUnused();
  EXPECT_EQ(Textures::shared().size(), 1u);
  EXPECT_EQ(Textures::shared().textureForKey("images/quad.png"), quad);
  EXPECT_EQ(Textures::shared().textureForKey("images/orange.jpg"), nullptr);
  held = Ref<Texture>();
  Textures::shared().removeUnused();
  EXPECT_EQ(Textures::shared().size(), 0u);
}

TEST_F(TexturesTest, MissingOrDamagedImagesGiveNullAndOneLogLine) {
  for (const char* path : {"images/none.png", "images/damaged.png", "sheets/format0.plist", "../outside.png"})
    contenttest::expectRefused([&] { return Textures::shared().addImage(path); }, path, ",error,");
  EXPECT_EQ(Textures::shared().size(), 0u);
}

TEST_F(TexturesTest, ContentScaleMakesSizesPoints) {
  Files::shared().setContentScale(2);
  Texture* quad = Textures::shared().addImage("images/quad.png");
  ASSERT_TRUE(quad);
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
