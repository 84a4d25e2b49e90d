#include "hosts/InputScript.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "hosts/HostOptions.h"

namespace quenz {
namespace {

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
  size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

// The whole stream into text, refusing a line or a total over the limits.
bool readBounded(std::istream& in, std::string& text, std::string& error) {
  char chunk[1 << 16];
  size_t lineBytes = 0;
  int line = 1;
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    size_t got = static_cast<size_t>(in.gcount());
    for (size_t i = 0; i < got; ++i) {
      lineBytes = chunk[i] == '\n' ? 0 : lineBytes + 1;
      if (chunk[i] == '\n') ++line;
      if (lineBytes > InputScript::kMaxLineBytes) {
        error = "line " + std::to_string(line) + ": longer than " + std::to_string(InputScript::kMaxLineBytes) + " bytes";
        return false;
      }
    }
    if (text.size() + got > InputScript::kMaxScriptBytes) {
      error = "longer than " + std::to_string(InputScript::kMaxScriptBytes >> 20) + " MiB";
      return false;
    }
    text.append(chunk, got);
  }
  return true;
}

}  // namespace

bool InputScript::parseLine(const std::string& line, InputEvent& event, std::string& reason) const {
  std::istringstream in(line);
  std::string word;
  if (!(in >> event.frame) || event.frame < 1) {
    reason = "expected a frame number of 1 or more";
    return false;
  }
  auto found = (in >> word) ? kinds().find(word) : kinds().end();
  if (found == kinds().end()) {
    reason = "unknown event " + HostOptions::quote(word);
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
  if (in >> word) {
    reason = "unexpected " + HostOptions::quote(word);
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
  if (SDL_GameControllerGetButtonFromString(event.name.c_str()) == SDL_CONTROLLER_BUTTON_INVALID) {
    reason = "unknown pad button " + HostOptions::quote(event.name);
    return false;
  }
  event.pressed = state == "down";
  return true;
}

bool InputScript::parse(const std::string& text, std::string& error) {
  std::vector<InputEvent> parsed;
  std::istringstream lines(text);
  std::string line;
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
  std::stable_sort(parsed.begin(), parsed.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  events_ = std::move(parsed);
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    error = HostOptions::quote(path) + " is a directory, not a script file";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + HostOptions::quote(path);
    return false;
  }
  std::string text;
  return readBounded(file, text, error) && parse(text, error);
}

std::vector<InputEvent> InputScript::eventsAt(int frame) const {
  auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                [](const InputEvent& e, int f) { return e.frame < f; });
  auto last = std::upper_bound(first, events_.end(), frame, [](int f, const InputEvent& e) { return f < e.frame; });
  return {first, last};
}

}  // namespace quenz
