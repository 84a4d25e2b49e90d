#pragma once
// One run as it was played, enough to play it again exactly and to show it as a
// ghost: the role, the seed drawn at its start, the props, prop levels and role
// level it started with, every input with its run frame, the hero's place every
// few frames, and how it ended. Stored as a small file: a text header line with
// the format's version, then the record as zlib-compressed text lines, so a
// ten-minute run takes a few tens of kilobytes.
#include <array>
#include <string>
#include <vector>

struct ReplayInput {
  // b, m, e, c: a touch began, moved, ended or was cancelled (id, x, y in points);
  // k: a named key (name); B, M: the back and menu keys; P: the run paused as
  // the program went to the background.
  char kind = 'b';
  int frame = 0;
  int id = 0;
  float x = 0, y = 0;
  std::string name;
};

struct ReplayPoint {
  int frame = 0;
  // The scene the hero ran in (counted from the run's start); x, y the centre of
  // its body in the map strip's points.
  int scene = 0;
  int x = 0, y = 0;
};

class RunReplay {
 public:
  static constexpr int kVersion = 1;
  static constexpr int kPropCount = 9;
  // The hero's place is kept every this many frames.
  static constexpr int kTrackStep = 6;

  int role = 1;
  long seed = 0;
  int roleLevel = 1;
  // The start page was pressed by the program (--run), not by an input.
  bool startedItself = false;
  // By prop id 1 to 9 (index id - 1).
  std::array<int, kPropCount> items{};
  std::array<int, kPropCount> propLevels{};
  std::vector<ReplayInput> inputs;
  std::vector<ReplayPoint> track;
  // How the run ended.
  int frames = 0;
  int distance = 0;
  int gold = 0;

  // The file's bytes.
  std::string serialize() const;
  // Reads bytes; false with a one-line reason (wrong version, damaged data).
  static bool parse(const std::string& bytes, RunReplay& out, std::string& error);
  // Writes the file (through a temporary name, so a crash leaves the old one).
  bool save(const std::string& path) const;
  static bool load(const std::string& path, RunReplay& out, std::string& error);
  // "run: role=R seed=S distance=D gold=G frames=F"
  std::string summary() const;
  // The ghost's place at frame (interpolated); false before the first or after the last point.
  bool placeAt(int frame, ReplayPoint& out) const;

 private:
  std::string body() const;
  bool readBody(const std::string& text, std::string& error);
  // One line of the body; counts the start and result lines in fields.
  bool readLine(const std::string& line, int& fields);
};
