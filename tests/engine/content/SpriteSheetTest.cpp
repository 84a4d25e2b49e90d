/*
 * Parses sprite sheets on their own, without the frame cache, and checks frames, metadata,
 * warnings and refusals. The four plist formats write the same frames differently and must lead to
 * equal results, apart from rotation, which the two older ones cannot express. Measures are
 * divided by the global content scale as they are read, and texture paths are resolved against the
 * folder of the sheet. A damaged sheet yields no result and one log line.
 */
#include <gtest/gtest.h>

#include "engine/content/Files.h"
#include "engine/content/SpriteSheet.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;

namespace {

std::string sheetPath(const std::string& name) { return contenttest::fixtures() + "sheets/" + name; }

// Searches in order and returns nullptr if the name is absent. The pointer leads into the sheet's
// own frame list, so it must not be used after the sheet is gone; a temporary sheet will do only
// within a single expression.
const SheetFrame* frameNamed(const SpriteSheet& sheet, const std::string& name) {
  for (const SheetFrame& frame : sheet.frames)
    if (frame.name == name) return &frame;
  return nullptr;
}

}  // namespace

TEST(SpriteSheet, EveryFormatReadsTheSameFrames) {
  struct Case {
    const char* file;
    int format;
    bool turned;  // the format can say a frame is rotated
  };
  for (Case c : {Case{"format0.plist", 0, false}, Case{"format1.plist", 1, false}, Case{"format2.plist", 2, true},
                 Case{"format3.plist", 3, true}}) {
    std::optional<SpriteSheet> sheet = SpriteSheet::load(sheetPath(c.file));
    ASSERT_TRUE(sheet) << c.file;
    EXPECT_EQ(sheet->format, c.format);
    EXPECT_EQ(sheet->texturePath, sheetPath("sheet.png")) << c.file;
    EXPECT_EQ(sheet->textureSize, Size(64, 64));
    const SheetFrame* plain = frameNamed(*sheet, "plain.png");
    ASSERT_TRUE(plain) << c.file;
    EXPECT_EQ(plain->rect, Rect(0, 0, 16, 8));
    EXPECT_EQ(plain->originalSize, Size(16, 8));
    EXPECT_FALSE(plain->rotated);
    // Checked only where the sheet has such a frame: the plain one is required of all four files,
    // the trimmed and turned ones are not.
    if (const SheetFrame* trimmed = frameNamed(*sheet, "trimmed.png")) {
      EXPECT_EQ(trimmed->rect, Rect(16, 0, 10, 12)) << c.file;
      EXPECT_EQ(trimmed->offset, Vec2(2, -3)) << c.file;
      EXPECT_EQ(trimmed->originalSize, Size(20, 24)) << c.file;
    }
    if (const SheetFrame* turned = frameNamed(*sheet, "turned.png")) {
      EXPECT_EQ(turned->rect, Rect(32, 0, 30, 14)) << c.file;
      // Formats 0 and 1 have no way to mark rotation, so the same frame must come out as not
      // rotated there.
      EXPECT_EQ(turned->rotated, c.turned) << c.file;
      EXPECT_EQ(turned->offset, Vec2(0, 1));
      EXPECT_EQ(turned->originalSize, Size(32, 16));
    }
  }
}

TEST(SpriteSheet, FormatThreeKeepsAliasesAndAnchors) {
  std::optional<SpriteSheet> sheet = SpriteSheet::load(sheetPath("format3.plist"));
  ASSERT_TRUE(sheet);
  const SheetFrame* turned = frameNamed(*sheet, "turned.png");
  ASSERT_TRUE(turned);
  // The aliases keep their order, and both belong to the one frame instead of becoming frames of
  // their own.
  EXPECT_EQ(turned->aliases, (std::vector<std::string>{"turned_alias.png", "second.png"}));
  ASSERT_TRUE(turned->anchor);
  EXPECT_EQ(*turned->anchor, Vec2(0.25f, 0.75f));
  // Without an anchor in the sheet the field stays empty, so a caller can tell "not given" from
  // any real anchor.
  EXPECT_FALSE(frameNamed(*sheet, "plain.png")->anchor);
}

TEST(SpriteSheet, KeepsTheMetadataSourceColourRectanglesAndPolygonMeshes) {
  std::optional<SpriteSheet> mesh = SpriteSheet::load(sheetPath("format3-mesh.plist"));
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->pixelFormat, "RGBA8888");
  EXPECT_TRUE(mesh->premultipliedAlpha);
  // The two texture names are kept separately, one without an extension and one with it.
  EXPECT_EQ(mesh->textureFileName, "sheet");
  EXPECT_EQ(mesh->realTextureFileName, "sheet.png");
  EXPECT_EQ(mesh->smartUpdate, "$TexturePacker:SmartUpdate:0123$");
  const SheetFrame& frame = mesh->frames.at(0);
  // Each three numbers are indices into the vertices and make one triangle; 0 1 2 and 0 2 3
  // together cover the 16 by 8 rectangle. Each of the four vertices has its own texture
  // coordinate.
  EXPECT_EQ(frame.triangles, std::vector<int>({0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(frame.vertices, std::vector<Vec2>({{0, 0}, {16, 0}, {16, 8}, {0, 8}}));
  EXPECT_EQ(frame.verticesUV.size(), 4u);

  std::optional<SpriteSheet> format2 = SpriteSheet::load(sheetPath("format2.plist"));
  ASSERT_TRUE(format2);
  // This agrees with the offset (2, -3). A 10 by 12 rectangle centred in 20 by 24 would start at
  // (5, 6); two to the right gives 7, and three down gives 9, because the offset counts upwards
  // and the rectangle downwards.
  EXPECT_EQ(frameNamed(*format2, "trimmed.png")->sourceColorRect, Rect(7, 9, 10, 12));
  EXPECT_FALSE(frameNamed(*SpriteSheet::load(sheetPath("format0.plist")), "plain.png")->sourceColorRect);
}

TEST(SpriteSheet, ATextureOfAnotherSizeThanDeclaredIsAWarning) {
  std::optional<SpriteSheet> sheet = SpriteSheet::load(sheetPath("format3-mesh.plist"));
  ASSERT_TRUE(sheet);
  // Set up after the load, so that it records only what the two checks log.
  contenttest::LogCapture log;
  // The argument is the real size of the image and the sheet declares 128x128, so this call warns
  // while the next one, with matching sizes, adds nothing.
  sheet->checkTextureSize(Size(64, 64), "mesh");
  sheet->checkTextureSize(Size(128, 128), "mesh");
  ASSERT_EQ(sheet->warnings.size(), 1u);
  EXPECT_NE(sheet->warnings[0].find("128x128, but the image is 64x64"), std::string::npos) << sheet->warnings[0];
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("SpriteSheet::load,warning,mesh"), std::string::npos);
}

TEST(SpriteSheet, TextureDefaultsToThePngBesideTheSheet) {
  std::optional<SpriteSheet> sheet = SpriteSheet::load(sheetPath("bare.plist"));
  ASSERT_TRUE(sheet);
  // The sheet names no texture, so the path is its own with the extension changed to png.
  EXPECT_EQ(sheet->texturePath, sheetPath("bare.png"));
  EXPECT_EQ(sheet->frames.at(0).originalSize, Size(8, 8));
}

TEST(SpriteSheet, ContentScaleTwoHalvesRectanglesOffsetsAndSizes) {
  Files::shared().setContentScale(2);
  std::optional<SpriteSheet> sheet = SpriteSheet::load(sheetPath("format2.plist"));
  // The scale is shared by the whole process. It is put back before the first ASSERT, which could
  // otherwise end the test early and leave later tests reading at scale 2.
  Files::shared().setContentScale(1);
  ASSERT_TRUE(sheet);
  const SheetFrame* trimmed = frameNamed(*sheet, "trimmed.png");
  EXPECT_EQ(trimmed->rect, Rect(8, 0, 5, 6));
  // Halving keeps fractions: -3 becomes -1.5 and is not rounded to a whole point.
  EXPECT_EQ(trimmed->offset, Vec2(1, -1.5f));
  EXPECT_EQ(trimmed->originalSize, Size(10, 12));
  EXPECT_EQ(sheet->textureSize, Size(32, 32));
}

TEST(SpriteSheet, DamagedSheetsGiveNothingAndOneLogLine) {
  for (const char* name : {"damaged-rect.plist", "damaged-format.plist", "damaged-truncated.plist", "damaged-notsheet.plist"})
    contenttest::expectRefused([&] { return SpriteSheet::load(sheetPath(name)); }, name, sheetPath(name));
  // Well-formed as a plist, but the frame is a string where a dictionary is needed.
  const char* notADictionary = "<plist><dict><key>frames</key><dict><key>a</key><string/></dict></dict></plist>";
  contenttest::expectRefused([&] { return SpriteSheet::parse(notADictionary, "x"); }, "string frame", "SpriteSheet::load,error,x");
  std::string mesh = *Files::shared().readText(sheetPath("format3-mesh.plist"));
  // Each pair turns the sound mesh sheet into a damaged one: index 9 where only vertices 0 to 3
  // exist, five indices that do not fill whole triangles, and a coordinate that is no number. The
  // last search text runs on into the verticesUV key so that it matches the vertex list that
  // stands right before it.
  for (auto [from, to] : {std::pair{"0 1 2 0 2 3", "0 1 2 0 2 9"}, std::pair{"0 1 2 0 2 3", "0 1 2 0 2"},
                          std::pair{"0 0 16 0 16 8 0 8</string><key>verticesUV", "0 0 16 x</string><key>verticesUV"}}) {
    std::string damaged = mesh;
    // The fixture must keep these exact texts: if one is not found, find returns npos and replace
    // throws.
    damaged.replace(damaged.find(from), std::string(from).size(), to);
    contenttest::expectRefused([&] { return SpriteSheet::parse(damaged, "mesh"); }, to, "SpriteSheet::load,error,mesh");
  }
}
