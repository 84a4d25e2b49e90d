/*
 * Feeds fixture files to the inspector and compares the JSON it returns, field by field, with what
 * each file is known to hold; one test calls the image decoder directly and checks pixels. Most
 * tests go through one helper that joins the fixture folder to a relative path, checks the exit
 * code and parses the text, so the test body only indexes into the result. Where the file name
 * itself is under test, fixture contents are copied into a scratch folder under misleading names.
 * Some expected numbers, such as the 128x128 size warning, come from fixtures that the sprite
 * sheet and plist tests read too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/ImageDecoder.h"
#include "engine/content/Files.h"
#include "engine/content/Inspector.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;
using nlohmann::json;

namespace {

// The exit code starts at -1, which matches neither 0 nor 1, so a call that never stores a code
// fails the comparison. The check is an EXPECT because gtest's ASSERT macros return without a
// value and cannot be used in a function that returns json. Text that is not valid JSON makes
// json::parse throw, which also fails the test.
json inspect(const std::string& relative, int expectedExit = 0) {
  int exitCode = -1;
  std::string text = Inspector::inspectJson(contenttest::fixtures() + relative, &exitCode);
  EXPECT_EQ(exitCode, expectedExit) << text;
  return json::parse(text);
}

}  // namespace

TEST(Inspector, MapShowsTilesetsLayersWithFlipsAndObjectsAsTheGameSeesThem) {
  json map = inspect("maps/external.tmx");
  EXPECT_EQ(map["kind"], "tmx");
  EXPECT_EQ(map["orientation"], "orthogonal");
  EXPECT_EQ(map["width"], 4);
  EXPECT_EQ(map["tileSize"]["width"], 32);
  EXPECT_EQ(map["tilesets"][0]["firstGid"], 1);
  // The image path is expected as a relative path, not joined with the fixture folder.
  EXPECT_EQ(map["tilesets"][0]["image"], "../tiles.png");
  EXPECT_EQ(map["tilesets"][0]["tileCount"], 4);
  const json& layer = map["layers"][0];
  // The gids come as rows, one of four entries here to match the width of 4; a 0 is an empty cell.
  EXPECT_EQ(layer["gids"][0], json({1, 2, 0, 2}));
  EXPECT_EQ(layer["flipped"].size(), 4u);
  // The fourth cell of the first row is listed above as plain gid 2, although TMX stores flips in
  // the high bits of the gid. The inspector splits the two: the tile number goes to the gids, the
  // flip goes here with its cell position.
  EXPECT_EQ(layer["flipped"][0], json({{"x", 3}, {"y", 0}, {"horizontal", true}, {"vertical", false}, {"diagonal", false}}));
  const json& floor = map["objectGroups"][0]["objects"][0];
  EXPECT_EQ(floor["name"], "floor");
  EXPECT_EQ(floor["y"], 0);
  EXPECT_EQ(floor["properties"]["speed"], "fast");
}

TEST(Inspector, SheetTilesetListAndImageKinds) {
  json sheet = inspect("sheets/format3.plist");
  EXPECT_EQ(sheet["kind"], "spritesheet");
  EXPECT_EQ(sheet["format"], 3);
  EXPECT_EQ(sheet["texturePixels"]["width"], 64);
  // The size has to be settled first, because indexing a non-const json array past its end quietly
  // adds null entries instead of failing.
  ASSERT_EQ(sheet["frames"].size(), 2u);
  EXPECT_EQ(sheet["frames"][1]["name"], "turned.png");
  EXPECT_EQ(sheet["frames"][1]["rotated"], true);
  EXPECT_EQ(sheet["frames"][1]["aliases"][0], "turned_alias.png");

  EXPECT_EQ(inspect("maps/sets/tiles.tsx")["name"], "outer");
  json list = inspect("alltypes.plist");
  EXPECT_EQ(list["kind"], "plist");
  EXPECT_EQ(list["value"]["count"], -42);
  // Binary data is reported as its length: the blob in this fixture is "hello world", 11 bytes.
  EXPECT_EQ(list["value"]["blob"]["dataBytes"], 11);

  json png = inspect("images/quad.png");
  // Comparing the whole object also fails on an extra key, which checking width and height one by
  // one would miss.
  EXPECT_EQ(png["pixels"], json({{"width", 64}, {"height", 64}}));
  EXPECT_EQ(inspect("images/orange.jpg")["pixels"]["width"], 12);
}

TEST(Inspector, FailuresGiveTheLoadersMessageAndExitCodeOne) {
  struct Case {
    const char* file;
    const char* message;
  };
  // Each message is a fragment to be found in the error text, so the wording around it may change.
  // The cases fail at different points: layer data, image decoding, XML parsing, reading the file,
  // and finding a loader for the extension.
  for (Case c : {Case{"maps/damaged-zlib.tmx", "damaged zlib layer data"}, Case{"images/damaged.png", "ImageDecoder::decode,error"},
                 Case{"sheets/damaged-truncated.plist", "Premature end of data"}, Case{"missing.tmx", "cannot read"},
                 Case{"maps/tiles.unknown", "no loader reads .unknown"}}) {
    // A failure still has to give parseable JSON, with exit code 1 in place of the helper's
    // default 0.
    json error = inspect(c.file, 1);
    // Stops here if the key is missing, since get<std::string>() on the resulting null would throw
    // before the file name could be printed.
    ASSERT_TRUE(error.contains("error")) << c.file;
    EXPECT_NE(error["error"].get<std::string>().find(c.message), std::string::npos) << error.dump();
  }
}

TEST(Inspector, AnotherModuleCanClaimFilesOfAKnownExtension) {
  // The three parts are the extensions, a test on the path, and the reader that builds the JSON.
  // The path test accepts only names containing "alltypes", which is why format0.plist below, with
  // the same extension, still comes out as a spritesheet.
  Inspector::registerKind({".plist",
                           [](const std::string& path) { return path.find("alltypes") != std::string::npos; },
                           [](const std::string&) { return std::optional<json>(json{{"kind", "particles"}}); }});
  EXPECT_EQ(inspect("alltypes.plist")["kind"], "particles");
  EXPECT_EQ(inspect("sheets/format0.plist")["kind"], "spritesheet");
}

TEST(ImageDecoder, DecodesPngAndJpegToRgba) {
  std::optional<DecodedImage> png = ImageDecoder::load(contenttest::fixtures() + "images/quad.png");
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 64);
  // Top-left quarter red, top-right green, bottom-left blue.
  auto pixel = [&](int x, int y) { return std::vector<uint8_t>(png->at(x, y), png->at(x, y) + 4); };
  EXPECT_EQ(pixel(0, 0), (std::vector<uint8_t>{255, 0, 0, 255}));
  // Each quarter of the 64 pixel image is 32 wide, so x = 40 lies in the right half while y = 0
  // stays in the top row.
  EXPECT_EQ(pixel(40, 0), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(pixel(0, 40), (std::vector<uint8_t>{0, 0, 255, 255}));
  std::optional<DecodedImage> jpeg = ImageDecoder::load(contenttest::fixtures() + "images/orange.jpg");
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->height, 6);
  // (11, 5) is the last pixel of the 12 by 6 image. JPEG is lossy, so the colour channels get a
  // small tolerance; it stores no alpha, so alpha must be exactly 255.
  EXPECT_NEAR(jpeg->at(11, 5)[0], 255, 3);
  EXPECT_NEAR(jpeg->at(11, 5)[1], 128, 4);
  EXPECT_EQ(jpeg->at(11, 5)[3], 255);
}

TEST(Inspector, ChoosesTheLoaderByContentWhateverTheName) {
  contenttest::ScratchDir dir;
  // format0.plist names sheet.png relative to its own folder, so the image has to lie beside the
  // copy written as sheet.xml.
  dir.write("sheet.png", *Files::shared().readText(contenttest::fixtures() + "sheets/sheet.png"));
  std::string text = *Files::shared().readText(std::string(QUENZ_TEST_FIXTURES) + "/text/twopage.fnt");
  std::string binary = *Files::shared().readText(std::string(QUENZ_TEST_FIXTURES) + "/text/twopage-binary.fnt");
  struct Case {
    std::string file;
    std::string contents;
    const char* kind;
  } cases[] = {
      {"font.txt", text, "bitmapFont"},
      {"font.dat", binary, "bitmapFont"},
      {"level.xml", *Files::shared().readText(contenttest::fixtures() + "maps/layer-csv.tmx"), "tmx"},
      {"sheet.xml", *Files::shared().readText(contenttest::fixtures() + "sheets/format0.plist"), "spritesheet"},
      {"picture.bin", *Files::shared().readText(contenttest::fixtures() + "images/quad.png"), "image"},
  };
  // Each row pairs real contents with an extension that says nothing of the kind. Both the text
  // and the binary form of the font must be recognised as bitmapFont.
  for (const Case& c : cases) {
    int exitCode = -1;
    json result = json::parse(Inspector::inspectJson(dir.write(c.file, c.contents), &exitCode));
    EXPECT_EQ(result["kind"], c.kind) << c.file << " " << result.dump();
  }
  EXPECT_EQ(Inspector::contentOf(contenttest::fixtures() + "maps/obj.tx"), "tx");
}

TEST(Inspector, EveryKindSaysItsScaleAndUnitAndListsTheLoadsWarnings) {
  for (const char* file : {"maps/features.tmx", "maps/sets/tiles.tsx", "maps/obj.tx", "sheets/format3-mesh.plist", "images/quad.png"}) {
    json result = inspect(file);
    EXPECT_EQ(result["contentScale"], 1) << file;
    EXPECT_EQ(result["lengthUnit"], "points") << file;
    // A key that is missing reads as null, which is not an array, so a kind that leaves out its
    // warnings fails here.
    EXPECT_TRUE(result["warnings"].is_array()) << file;
  }
  json map = inspect("maps/features.tmx");
  ASSERT_EQ(map["warnings"].size(), 2u);
  EXPECT_NE(map["warnings"][0].get<std::string>().find("nowhere.png"), std::string::npos);
  // The sheet declares a 128x128 texture but its image is 64x64; inspecting it must bring up that
  // mismatch.
  EXPECT_NE(inspect("sheets/format3-mesh.plist")["warnings"][0].get<std::string>().find("128x128"), std::string::npos);
}

TEST(Inspector, AMapShowsEveryLayerKindObjectShapeAndTheObjectsOwnPropertiesApart) {
  json map = inspect("maps/features.tmx");
  EXPECT_EQ(map["backgroundColor"], "#ff102030");
  // A property of class type appears as a nested object, while its class name is kept in
  // propertyTypes under the same property name.
  EXPECT_EQ(map["properties"]["spawn"]["where"]["x"], 3);
  EXPECT_EQ(map["propertyTypes"]["spawn"]["class"], "Spawn");
  std::vector<std::string> kinds;
  for (const json& layer : map["layers"]) kinds.push_back(layer["kind"]);
  // The order of the kinds matters as much as their number: the checks below reach the layers by
  // index, 0 for the tiles and 4 for the second object layer.
  EXPECT_EQ(kinds, std::vector<std::string>({"tiles", "objects", "image", "image", "objects"}));
  // The layer sits inside a group but is listed in the flat array, with the group's name as a
  // field.
  EXPECT_EQ(map["layers"][0]["group"], "outer");
  EXPECT_EQ(map["layers"][0]["tint"], "#ff804040");
  const json& objects = map["layers"][4]["objects"];
  EXPECT_EQ(objects[3]["shape"], "polygon");
  EXPECT_EQ(objects[3]["points"][2], json({{"x", 16}, {"y", -8}}));
  EXPECT_EQ(objects[5]["text"]["text"], "Hello");
  EXPECT_EQ(objects[6]["flipHorizontal"], true);
  const json& spawn = objects[7];
  EXPECT_EQ(spawn["properties"], json({{"hp", 9}, {"kind", "slime"}}));  // no loader fields among them
  EXPECT_EQ(spawn["propertyTypes"]["hp"], "int");
  EXPECT_EQ(map["tilesets"][0]["tiles"][0]["animation"][1]["durationMs"], 200);

  json tx = inspect("maps/obj.tx");
  EXPECT_EQ(tx["object"]["shape"], "ellipse");
  EXPECT_EQ(tx["object"]["width"], 8);
  EXPECT_EQ(tx["object"]["properties"]["kind"], "slime");
}
