/*
 * Reads property lists into typed values, from a fixture that holds the various types and from
 * short texts written in place. Lookups can be chained without checks, because a missing key or a
 * wrong type yields a null value and the final conversion then returns its default. Damaged input
 * is refused as a whole, with one log line.
 */
#include <gtest/gtest.h>

#include "engine/content/Plist.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;

TEST(Plist, ReadsEveryValueType) {
  std::optional<PlistValue> list = Plist::load(contenttest::fixtures() + "alltypes.plist");
  ASSERT_TRUE(list);
  const PlistValue& root = *list;
  ASSERT_TRUE(root.isDict());
  EXPECT_EQ(root["name"].asString(), "star & burst");
  EXPECT_EQ(root["count"].type(), PlistValue::Type::Integer);
  EXPECT_EQ(root["count"].asInt(), -42);
  EXPECT_DOUBLE_EQ(root["speed"].asDouble(), 12.5);
  // Reading a real as an integer gives 12 for 12.5, not 13.
  EXPECT_EQ(root["speed"].asInt(), 12);
  EXPECT_TRUE(root["on"].asBool());
  // Passing true as the default proves that the false comes from the stored value.
  EXPECT_FALSE(root["off"].asBool(true));
  EXPECT_EQ(root["when"].type(), PlistValue::Type::Date);
  EXPECT_EQ(root["when"].asString(), "2026-12-30T05:00:00Z");
  EXPECT_EQ(root["blob"].type(), PlistValue::Type::Data);
  EXPECT_EQ(root["blob"].asString(), "hello world");
  // The entry is text, and a number is parsed out of it on request.
  EXPECT_FLOAT_EQ(root["numberText"].asFloat(), 7.25f);
  EXPECT_EQ(root["list"].array().size(), 3u);
  EXPECT_EQ(root["list"].at(1)["inner"].asString(), "deep");
  EXPECT_TRUE(root["list"].at(2).isArray());
  EXPECT_TRUE(root["empty"].isDict());
}

TEST(Plist, MissingEntriesAndWrongTypesGiveTheDefault) {
  std::optional<PlistValue> list = Plist::parse("<plist><dict><key>s</key><string>abc</string></dict></plist>");
  ASSERT_TRUE(list);
  EXPECT_TRUE((*list)["nope"].isNull());
  EXPECT_EQ((*list)["nope"]["deeper"].asInt(5), 5);
  // "abc" is present but is no number, so the default is returned just as for a missing key.
  EXPECT_EQ((*list)["s"].asInt(9), 9);
  EXPECT_EQ((*list)["s"].at(3).asString("x"), "x");
  EXPECT_FALSE((*list)["s"].has("s"));
  // A leading zero does not mean octal: 010 is ten, where octal would give 8.
  EXPECT_EQ(Plist::parse("<plist><integer>010</integer></plist>")->asInt(), 10);
}

TEST(Plist, DamagedListsGiveNothingAndOneLogLine) {
  const char* cases[] = {
      "",
      "<plist><dict><key>a</key><string>b</string>",          // truncated
      "<plist><dict><key>a</key></dict></plist>",             // key without value
      "<plist><dict><string>b</string></dict></plist>",       // value without key
      "<plist><integer>twelve</integer></plist>",
      "<plist><real>x</real></plist>",
      "<plist><real>nan</real></plist>",
      "<plist><data>@@@@</data></plist>",
      "<plist><integer>99999999999999999999999</integer></plist>",
      "<plist><widget/></plist>",
      "<plist><string/><string/></plist>",                    // two top values
      "<plist></plist>",
      "\x89PNG\r\n\x1a\n binary",
      "bplist00\xd1\x01\x02",
  };
  for (const char* text : cases)
    contenttest::expectRefused([&] { return Plist::parse(text, "case"); }, text, "Plist::parse,error,case");
}
