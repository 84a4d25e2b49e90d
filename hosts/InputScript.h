#pragma once
// Scripted input for a headless run: one event per line, "FRAME KIND [ARGS]".
//   FRAME down X Y | FRAME move X Y | FRAME up X Y   the mouse finger, window pixels, y downwards
//   FRAME back | FRAME menu                          the host keys
//   FRAME background | FRAME foreground              the application call-ins
//   FRAME key NAME                                   any other key, by name
//   FRAME pad BUTTON down|up                         a controller button (SDL's names: a, b, x,
//                                                    start, leftshoulder, dpup, ...)
// Blank lines and lines starting with '#' are skipped. Events keep their file
// order within a frame; frames may come in any order.
#include <sstream>
#include <string>
#include <vector>

namespace quenz {

struct InputEvent {
  enum class Kind { Down, Move, Up, Back, Menu, Background, Foreground, Key, Pad };
  int frame = 0;
  Kind kind = Kind::Down;
  float x = 0, y = 0;
  // The key name of Kind::Key, the button name of Kind::Pad.
  std::string name;
  // Kind::Pad: pressed (down) or let go (up).
  bool pressed = false;
};

class InputScript {
 public:
  // Parses text; false with error "line N: reason" on the first bad line.
  bool parse(const std::string& text, std::string& error);
  // Reads and parses a file; a file that cannot be read is an error too.
  bool load(const std::string& path, std::string& error);
  // The events of one frame, in file order.
  std::vector<InputEvent> eventsAt(int frame) const;
  const std::vector<InputEvent>& events() const { return events_; }

 private:
  bool parseLine(const std::string& line, InputEvent& event, std::string& reason) const;
  static bool parsePad(std::istringstream& in, InputEvent& event, std::string& reason);

  std::vector<InputEvent> events_;
};

}  // namespace quenz
