/*
 * Loads sheets into the shared frame cache and looks frames up there, directly and through the
 * sprite factory. A loaded sheet files its frames under their names and aliases and ties them to a
 * texture, either the one the sheet names or one passed by the caller. The factory asks the cache
 * first and falls back to an image file. The cache is shared by the whole process, and the tests
 * count on starting with it empty.
 */
#include <gtest/gtest.h>

#include "engine/content/Files.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Sprites.h"
#include "engine/content/Textures.h"
#include "engine/core/RefCounted.h"
#include "engine/platform/Renderer.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;

namespace {

class SpriteFramesTest : public contenttest::ContentFixture {
 protected:
  SpriteFrames& frames = SpriteFrames::shared();
};

}  // namespace

TEST_F(SpriteFramesTest, SheetFramesAreFoundByNameWithTheirTrimAndRotation) {
  ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/format2.plist"));
  SpriteFrame* turned = frames.getSpriteFrame("turned.png");
  ASSERT_TRUE(turned);
  EXPECT_TRUE(turned->isRotated());
  // The rectangle has the upright size, 30 by 14 trimmed from 32 by 16, although the frame lies
  // turned in the texture.
  EXPECT_EQ(turned->getRect(), Rect(32, 0, 30, 14));
  EXPECT_EQ(turned->getOriginalSize(), Size(32, 16));
  EXPECT_EQ(turned->getName(), "turned.png");
  EXPECT_EQ(turned->getTexture(), Textures::shared().textureForKey("sheets/sheet.png"));
  SpriteFrame* trimmed = frames.getSpriteFrame("trimmed.png");
  EXPECT_EQ(trimmed->getOffset(), Vec2(2, -3));
  EXPECT_EQ(frames.getSpriteFrame("nothing.png"), nullptr);

  // The same sheet again adds nothing and keeps the frames.
  size_t count = frames.size();
  // The first load used a relative path and this one the full path, so the cache has to see that
  // both mean the same file. Comparing pointers below shows that the frames were kept and not
  // built anew.
  EXPECT_TRUE(frames.addSpriteFramesWithFile(contenttest::fixtures() + "sheets/format2.plist"));
  EXPECT_EQ(frames.size(), count);
  EXPECT_EQ(frames.getSpriteFrame("turned.png"), turned);
}

TEST_F(SpriteFramesTest, AliasesNameTheSameFrameAndTheAnchorReachesTheSprite) {
  ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/format3.plist"));
  SpriteFrame* turned = frames.getSpriteFrame("turned.png");
  EXPECT_EQ(frames.getSpriteFrame("turned_alias.png"), turned);
  EXPECT_EQ(frames.getSpriteFrame("second.png"), turned);
  Sprite* sprite = Sprites::create("second.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.25f, 0.75f));
}

TEST_F(SpriteFramesTest, AGivenTextureReplacesTheOneTheSheetNames) {
  // The width of 64 is that of quad.png, which shows that the path given here wins over the
  // bare.png this sheet would use by default. The second call does the same with a texture already
  // loaded.
  ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/bare.plist", "images/quad.png"));
  EXPECT_EQ(frames.getSpriteFrame("dot.png")->getTexture()->getPixelsWide(), 64);
  Texture* sheetTexture = Textures::shared().addImage("sheets/sheet.png");
  ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/format0.plist", sheetTexture));
  EXPECT_EQ(frames.getSpriteFrame("trimmed.png")->getTexture(), sheetTexture);
}

TEST_F(SpriteFramesTest, ContentScaleTwoGivesPointRectangles) {
  // Has to come before the sheet is loaded, since the rectangles are turned into points while
  // reading.
  Files::shared().setContentScale(2);
  ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/format2.plist"));
  SpriteFrame* trimmed = frames.getSpriteFrame("trimmed.png");
  EXPECT_EQ(trimmed->getRect(), Rect(8, 0, 5, 6));
  EXPECT_EQ(trimmed->getTexture()->getContentSize(), Size(32, 32));
  // A sprite takes the untrimmed size, 20 by 24 halved to 10 by 12, and not the 5 by 6 of the
  // trimmed rectangle.
  EXPECT_EQ(Sprites::create("trimmed.png")->getContentSize(), Size(10, 12));
}

TEST_F(SpriteFramesTest, DamagedSheetsAndMissingTexturesAddNothing) {
  contenttest::ScratchDir dir;
  // The sheet's text is sound, but the copy lies in a folder without its image, so the load fails
  // on the texture alone. The frames already read must not stay behind in the cache.
  std::string noTexture = dir.write("lonely.plist", *Files::shared().readText("sheets/bare.plist"));
  for (std::string path : {std::string("sheets/damaged-rect.plist"), std::string("sheets/none.plist"), noTexture})
    contenttest::expectRefused([&] { return frames.addSpriteFramesWithFile(path); }, path, ",error,");
  EXPECT_EQ(frames.size(), 0u);
  EXPECT_FALSE(frames.isSheetLoaded(noTexture));
}

TEST_F(SpriteFramesTest, SpriteFactoryTakesAFrameFirstThenAnImageFile) {
  ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/format1.plist"));
  // Files the 16 by 8 frame under a name that is also a 64 by 64 image on disk, so the size of the
  // sprite tells which source was used. Once the name is removed from the cache, the same call
  // reaches the image.
  frames.addSpriteFrame(frames.getSpriteFrame("plain.png"), "images/quad.png");
  Sprite* framed = Sprites::create("images/quad.png");
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->getContentSize(), Size(16, 8));  // the frame of that name wins
  frames.removeSpriteFrame("images/quad.png");
  Sprite* filed = Sprites::create("images/quad.png");
  ASSERT_TRUE(filed);
  EXPECT_EQ(filed->getContentSize(), Size(64, 64));
  for (const char* name : {"ghost.png", "images/damaged.png"})
    contenttest::expectRefused([&] { return Sprites::create(name); }, name, ",error,");
}
