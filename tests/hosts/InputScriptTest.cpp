/*
 * Parses input scripts from text and checks the events they yield, frame by frame, and the errors
 * for lines that do not fit. A script line is a frame number, a kind and that kind's arguments.
 * Events are looked up by frame through eventsAt, so the lines need not be in frame order.
 */
#include "hosts/InputScript.h"

#include <gtest/gtest.h>

using quenz::InputEvent;
using quenz::InputScript;
using Kind = InputEvent::Kind;

TEST(InputScript, ReadsEveryKindAndGroupsByFrame) {
  InputScript script;
  std::string error;
  // Thirteen lines give ten events: the two comments and the blank line yield none. One line ends
  // in \r\n, and its carriage return must not spoil the last number.
  ASSERT_TRUE(script.parse("# a tap and the keys\n"
                           "10 down 100 200\n"
                           "\n"
                           "12 move 110.5 190\n"
                           "14 up 120 180\r\n"
                           "5 back\n"
                           "  # indented comment\n"
                           "20 menu\n"
                           "10 key space\n"
                           "30 background\n"
                           "31 foreground\n"
                           "40 pad dpup down\n"
                           "41 pad a up\n",
                           error))
      << error;
  ASSERT_EQ(script.events().size(), 10u);
  // "5 back" is the fourth event in the text but comes first, since events are ordered by frame.
  EXPECT_EQ(script.events().front().kind, Kind::Back);

  auto frame10 = script.eventsAt(10);
  // Events of the same frame keep their order in the text, although later frames stand between
  // these two.
  ASSERT_EQ(frame10.size(), 2u);
  EXPECT_EQ(frame10[0].kind, Kind::Down);
  EXPECT_FLOAT_EQ(frame10[0].x, 100);
  EXPECT_FLOAT_EQ(frame10[0].y, 200);
  EXPECT_EQ(frame10[1].kind, Kind::Key);
  EXPECT_EQ(frame10[1].name, "space");

  EXPECT_FLOAT_EQ(script.eventsAt(12)[0].x, 110.5f);
  EXPECT_EQ(script.eventsAt(14)[0].kind, Kind::Up);
  EXPECT_EQ(script.eventsAt(20)[0].kind, Kind::Menu);
  EXPECT_EQ(script.eventsAt(30)[0].kind, Kind::Background);
  EXPECT_EQ(script.eventsAt(31)[0].kind, Kind::Foreground);
  EXPECT_EQ(script.eventsAt(40)[0].kind, Kind::Pad);
  EXPECT_EQ(script.eventsAt(40)[0].name, "dpup");
  EXPECT_TRUE(script.eventsAt(40)[0].pressed);
  EXPECT_FALSE(script.eventsAt(41)[0].pressed);
  EXPECT_TRUE(script.eventsAt(11).empty());
  EXPECT_TRUE(script.eventsAt(99).empty());
}

TEST(InputScript, RefusesBadLinesNamingTheLine) {
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"down 1 2", "line 1"},
      {"0 back", "line 1"},
      {"-3 back", "line 1"},
      {"5 jump", "line 1"},
      {"5", "line 1"},
      {"# ok\n5 down 10", "line 2"},
      {"5 move x y", "line 1"},
      {"5 key", "line 1"},
      {"5 back now", "line 1"},
      {"5 up 1 2 3", "line 1"},
      {"5 pad a", "line 1"},
      {"5 pad a pressed", "line 1"},
      {"5 pad trigger down", "line 1"},
      {"5 pad a down now", "line 1"},
  };
  for (const auto& [text, where] : bad) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.parse(text, error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
  }
}

TEST(InputScript, MissingFileIsAnError) {
  InputScript script;
  std::string error;
  EXPECT_FALSE(script.load("/nonexistent/script.txt", error));
  EXPECT_FALSE(error.empty());
}
