/*
 * Parses particle plists, some from fixtures and some assembled in place, and checks the resulting
 * configuration or its refusal. The parser takes the text, a content scale and a name: lengths are
 * divided by the scale, while times, angles, colours and counts are left alone, and the name marks
 * the log lines. A list needs a positive maxParticles and a positive particleLifespan to be
 * accepted, so the assembled lists start from those two and add the entry under test. The refusal
 * cases break one thing at a time on that base.
 */
#include <gtest/gtest.h>

#include "engine/content/ParticleConfig.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/engine/content/TextTestSupport.h"

using namespace stage;
using texttest::fixture;

namespace {

// A particle list with the given entries (raw plist XML) inside its dictionary.
std::string particleList(const std::string& entries) {
  return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

}  // namespace

TEST(ParticleConfig, ReadsGravityModeWithLengthsInPoints) {
  // Reading one file at two scales shows which values are lengths: speed goes from 100 to 50 and
  // startSize from 16 to 8, while maxParticles stays 40 and angleVariance stays 10.
  for (float scale : {1.0f, 2.0f}) {
    auto c = ParticleConfig::parse(fixture("gravity.plist"), scale, "gravity.plist");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(c->maxParticles, 40);
    EXPECT_FLOAT_EQ(c->duration, 0.1f);
    // 40 particles at most, each living 0.5 s, give 40 / 0.5 = 80 a second, whatever the scale.
    EXPECT_FLOAT_EQ(c->emissionRate(), 80);
    EXPECT_FLOAT_EQ(c->angleVariance, 10);
    EXPECT_FLOAT_EQ(c->speed, 100 / scale);
    EXPECT_FLOAT_EQ(c->gravity.y, -50 / scale);
    EXPECT_FLOAT_EQ(c->tangentialAcceleration, 10 / scale);
    EXPECT_FLOAT_EQ(c->startSize, 16 / scale);
    EXPECT_FLOAT_EQ(c->finishSize, 4 / scale);
    EXPECT_FLOAT_EQ(c->sourcePositionVariance.x, 4 / scale);
    EXPECT_FLOAT_EQ(c->startColor.g, 0.8f);
    EXPECT_FLOAT_EQ(c->finishColor.a, 0);
    EXPECT_FLOAT_EQ(c->rotationEnd, 90);
    EXPECT_TRUE(c->isAdditive());
    EXPECT_EQ(c->textureFileName, "spark.png");
    EXPECT_TRUE(c->textureImageBytes.empty());
    // valuesRead is a sequence of name and value pairs rather than a map, so the entry has to be
    // searched for. It holds the value after scaling: 20 at scale 1, 10 at scale 2.
    auto found = std::find_if(c->valuesRead.begin(), c->valuesRead.end(),
                              [](const auto& kv) { return kv.first == "speedVariance"; });
    // Must stop the test on failure, because the next check dereferences the iterator.
    ASSERT_NE(found, c->valuesRead.end());
    EXPECT_DOUBLE_EQ(found->second, 20 / scale);
  }
}

TEST(ParticleConfig, ReadsRadiusModeAndInflatesTheEmbeddedImage) {
  auto c = ParticleConfig::parse(fixture("radius.plist"), 1, "radius.plist");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->mode, ParticleConfig::Mode::Radius);
  EXPECT_FLOAT_EQ(c->duration, ParticleConfig::kDurationForever);
  EXPECT_FLOAT_EQ(c->maxRadius, 40);
  EXPECT_FLOAT_EQ(c->minRadius, 4);
  EXPECT_FLOAT_EQ(c->rotatePerSecond, 180);
  EXPECT_FALSE(c->isAdditive());
  // A PNG file opens with an 8 byte signature whose bytes 1 to 3 are the letters PNG. The size
  // check comes first because substr throws when it starts beyond the end.
  ASSERT_GT(c->textureImageBytes.size(), 8u);
  EXPECT_EQ(c->textureImageBytes.substr(1, 3), "PNG");
}

TEST(ParticleConfig, ReadsEveryKeyInBothModesAndWarnsAboutKeysTheFormatLacks) {
  // emitterType 1 selects radius mode, yet the list also carries speed and gravityy, which belong
  // to gravity mode. All keys but sparkle are known to the reader, so exactly one warning is due.
  const std::string bothModes = particleList(
      "<key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>1</real>"
      "<key>emitterType</key><integer>1</integer><key>speed</key><real>30</real><key>gravityy</key><real>-5</real>"
      "<key>maxRadius</key><real>20</real><key>configName</key><string>sparks</string>"
      "<key>rotationIsDir</key><integer>1</integer><key>yCoordFlipped</key><integer>-1</integer>"
      "<key>sparkle</key><real>3</real>");
  // Has to exist before the parse, or the warning would be logged with nothing listening.
  contenttest::LogCapture log;
  auto c = ParticleConfig::parse(bothModes, 1, "both.plist");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->mode, ParticleConfig::Mode::Radius);
  EXPECT_FLOAT_EQ(c->speed, 30);  // a gravity key, kept in radius mode
  EXPECT_FLOAT_EQ(c->gravity.y, -5);
  EXPECT_FLOAT_EQ(c->maxRadius, 20);
  EXPECT_EQ(c->configName, "sparks");
  EXPECT_TRUE(c->rotationIsDir);
  EXPECT_EQ(c->yCoordFlipped, -1);
  ASSERT_EQ(c->warnings.size(), 1u);
  EXPECT_NE(c->warnings[0].find("'sparkle' is not a key"), std::string::npos);
  // The same warning is delivered twice, once in the configuration for callers and once in the log
  // under the name passed to parse.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("ParticleConfig::parse,warning,both.plist"), std::string::npos);
  // The editors' files have no key the reader leaves out.
  for (const char* file : {"gravity.plist", "radius.plist"}) EXPECT_TRUE(ParticleConfig::parse(fixture(file), 1, file)->warnings.empty());
}

TEST(ParticleConfig, KeepsStartSizeWhenFinishSizeIsMinusOne) {
  // Scale 2 is what makes this telling. startParticleSize 10 becomes 5, but the -1 is a marker and
  // not a length: divided as well, it would be -0.5 and no longer be recognised.
  auto c = ParticleConfig::parse(
      particleList("<key>maxParticles</key><integer>5</integer><key>particleLifespan</key><real>1</real>"
                   "<key>startParticleSize</key><real>10</real><key>finishParticleSize</key><real>-1</real>"),
      2, "keep.plist");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->startSize, 5);
  EXPECT_FLOAT_EQ(c->finishSize, ParticleConfig::kStartSizeEqualsFinishSize);
}

TEST(ParticleConfig, DamagedOrTruncatedFilesGiveNothingAndOneLogLine) {
  // Each of these two entries is valid, and both are required. Used alone, either one gives a list
  // that lacks the other; used together, they are the sound base to which one bad entry is added.
  const std::string life = "<key>particleLifespan</key><real>1</real>";
  const std::string max = "<key>maxParticles</key><integer>10</integer>";
  const std::string good = fixture("radius.plist");
  const std::string inputs[] = {
      "",
      "<plist><array/></plist>",                                           // not a dictionary
      particleList(life),                                                  // no maxParticles
      particleList(life + "<key>maxParticles</key><integer>-3</integer>"),  // negative count
      particleList(max),                                                   // no lifespan
      particleList(max + "<key>particleLifespan</key><real>0</real>"),    // zero lifespan
      particleList(max + life + "<key>emitterType</key><integer>7</integer>"),      // unknown type
      particleList(max + life + "<key>speed</key><string>nan</string>"),            // not finite
      particleList(max + life + "<key>duration</key><real>-5</real>"),              // negative duration
      particleList(max + life + "<key>textureImageData</key><string>H4sI!!</string>"),  // bad base64
      particleList(max + life + "<key>textureImageData</key><string>H4sIAAAAAAAA</string>"),  // cut gzip
      good.substr(0, good.size() / 2),                                     // truncated
  };
  for (const std::string& input : inputs) {
    int lines = 0;
    // The sink holds a reference to this pass's counter, so it has to be removed before the pass
    // ends. The checks in between are EXPECTs for that reason: an ASSERT would leave the test
    // early and skip the removal.
    int sink = Log::addSink([&](std::string_view) { ++lines; });
    EXPECT_FALSE(ParticleConfig::parse(input, 1, "bad.plist")) << input;
    EXPECT_EQ(lines, 1) << input;
    Log::removeSink(sink);
  }
}
