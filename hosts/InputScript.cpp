/*
 * Parses a script into a list of events sorted by frame and looks up the events of one frame.
 * load() reads the file and parse() takes it line by line; parseLine() reads frame, kind and
 * arguments, leaving pad arguments to parsePad(). The list is replaced only when the whole text
 * parses, so a failed call leaves the earlier events.
 */
#include "hosts/InputScript.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace quenz {
namespace {

// takesPoint asks for X and Y after the kind; key and pad arguments are handled separately in
// parseLine().
struct KindInfo {
  InputEvent::Kind kind;
  bool takesPoint;
};

const std::map<std::string, KindInfo>& kinds() {
  using K = InputEvent::Kind;
  static const std::map<std::string, KindInfo> table = {
      {"down", {K::Down, true}},        {"move", {K::Move, true}},
      {"up", {K::Up, true}},            {"back", {K::Back, false}},
      {"menu", {K::Menu, false}},       {"background", {K::Background, false}},
      {"foreground", {K::Foreground, false}}, {"key", {K::Key, false}},
      {"pad", {K::Pad, false}},
  };
  return table;
}

bool isBlankOrComment(const std::string& line) {
  // \r counts as blank, so empty lines of a CRLF file are skipped too.
  size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

}  // namespace

bool InputScript::parseLine(const std::string& line, InputEvent& event, std::string& reason) const {
  std::istringstream in(line);
  std::string word;
  if (!(in >> event.frame) || event.frame < 1) {
    reason = "expected a frame number of 1 or more";
    return false;
  }
  // A line with only a frame leaves word empty and is reported as unknown event ''.
  auto found = (in >> word) ? kinds().find(word) : kinds().end();
  if (found == kinds().end()) {
    reason = "unknown event '" + word + "'";
    return false;
  }
  event.kind = found->second.kind;
  if (found->second.takesPoint && !(in >> event.x >> event.y)) {
    reason = word + " needs X Y";
    return false;
  }
  if (event.kind == InputEvent::Kind::Key && !(in >> event.name)) {
    reason = "key needs a NAME";
    return false;
  }
  if (event.kind == InputEvent::Kind::Pad && !parsePad(in, event, reason)) return false;
  // Anything left over is an error, so "5 back 10" fails with unexpected '10'.
  if (in >> word) {
    reason = "unexpected '" + word + "'";
    return false;
  }
  return true;
}

bool InputScript::parsePad(std::istringstream& in, InputEvent& event, std::string& reason) {
  std::string state;
  if (!(in >> event.name >> state) || (state != "down" && state != "up")) {
    reason = "pad needs BUTTON down|up";
    return false;
  }
  // Asking SDL at parse time lets a misspelt button be reported with its line number.
  if (SDL_GameControllerGetButtonFromString(event.name.c_str()) == SDL_CONTROLLER_BUTTON_INVALID) {
    reason = "unknown pad button '" + event.name + "'";
    return false;
  }
  event.pressed = state == "down";
  return true;
}

bool InputScript::parse(const std::string& text, std::string& error) {
  std::vector<InputEvent> parsed;
  std::istringstream lines(text);
  std::string line;
  // Skipped lines count too, so the number matches the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (isBlankOrComment(line)) continue;
    InputEvent event;
    std::string reason;
    if (!parseLine(line, event, reason)) {
      error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
    parsed.push_back(std::move(event));
  }
  // Frames 5, 3, 5 become 3, 5, 5. The stable sort keeps the two 5s in file order, and eventsAt()
  // needs sorted frames for its binary searches.
  std::stable_sort(parsed.begin(), parsed.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  events_ = std::move(parsed);
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return parse(text.str(), error);
}

std::vector<InputEvent> InputScript::eventsAt(int frame) const {
  // With frames 3, 5, 5, asking for 5 returns two events and asking for 4 an empty list.
  auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                [](const InputEvent& e, int f) { return e.frame < f; });
  auto last = std::upper_bound(first, events_.end(), frame, [](int f, const InputEvent& e) { return f < e.frame; });
  return {first, last};
}

}  // namespace quenz
