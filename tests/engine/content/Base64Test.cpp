#include "engine/content/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Base64Case {
  const char* text;
  std::optional<std::string> bytes;
};

// White space and padding may fall anywhere, also inside a group of four, and
// the decoder's quick path for whole groups must agree with its slow path.
TEST(Base64, DecodesWhatWritersProduceAndRefusesTheRest) {
  const Base64Case cases[] = {
      {"", std::string()},
      {"TWFu", std::string("Man")},
      {"TWFuTWFu", std::string("ManMan")},
      {"TW\nFu", std::string("Man")},
      {"  TWFu\r\n\tTWE=", std::string("ManMa")},
      {"TWE", std::string("Ma")},
      {"TQ==", std::string("M")},
      {"TQ", std::string("M")},
      {"AP8A/w==", std::string("\x00\xff\x00\xff", 4)},
      {"T", std::nullopt},
      {"TWFuT", std::nullopt},
      {"TW@u", std::nullopt},
      {"TWFu-WFu", std::nullopt},
  };
  for (const Base64Case& c : cases) EXPECT_EQ(stage::Base64::decode(c.text), c.bytes) << '"' << c.text << '"';
}

}  // namespace
