/*
 * Turns a run into a file and back, and finds the hero's place at a given frame. save() writes
 * what serialize() makes: a plain header line and the compressed text of body(). load() checks the
 * file and passes its bytes to parse(), which checks the header, unpacks the text and lets
 * readBody() hand each line to readLine(). body() and readLine() must agree on the form of every
 * line, and parse() accepts files of the current kVersion only.
 */
#include "game/shell/RunReplay.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char kMagic[] = "quenz-replay";
// A replay is small; anything larger is not one (and is not read into memory whole).
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr uLongf kMaxBodyBytes = 64u << 20;

bool inflate(const std::string& packed, size_t bodySize, std::string& body) {
  // The size is the one the file's header states, so it is checked before memory is taken for it.
  if (bodySize > kMaxBodyBytes) return false;
  body.resize(bodySize);
  uLongf size = static_cast<uLongf>(bodySize);
  int result = uncompress(reinterpret_cast<Bytef*>(body.data()), &size,
                          reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()));
  // uncompress() sets size to the bytes it really wrote; data that unpacks to less than the header
  // promised is refused.
  return result == Z_OK && size == bodySize;
}

// These letters must match the kinds listed at ReplayInput; a line with another kind makes the
// whole replay fail to load.
bool isInputKind(char kind) { return std::string("bmeckBMP").find(kind) != std::string::npos; }

template <size_t N>
bool readCounts(std::istringstream& in, std::array<int, N>& values) {
  for (int& value : values)
    if (!(in >> value) || value < 0) return false;
  return true;
}

}  // namespace

std::string RunReplay::body() const {
  std::ostringstream out;
  out << "role " << role << "\nseed " << seed << "\nlevel " << roleLevel << "\nstart " << (startedItself ? 1 : 0)
      << "\nitems";
  for (int count : items) out << ' ' << count;
  out << "\nlevels";
  for (int level : propLevels) out << ' ' << level;
  out << "\nresult " << frames << ' ' << distance << ' ' << gold << '\n';
  char number[64];
  for (const ReplayInput& input : inputs) {
    // Positions are rounded to hundredths of a point, as in "i 120 b 0 310.50 88.00". The name
    // goes last because it may be absent.
    std::snprintf(number, sizeof number, "i %d %c %d %.2f %.2f", input.frame, input.kind, input.id, input.x, input.y);
    out << number;
    if (!input.name.empty()) out << ' ' << input.name;
    out << '\n';
  }
  for (const ReplayPoint& point : track)
    out << "t " << point.frame << ' ' << point.scene << ' ' << point.x << ' ' << point.y << '\n';
  return out.str();
}

std::string RunReplay::serialize() const {
  std::string text = body();
  // compressBound() gives the largest size the packed text can have. compress2() then puts the
  // real size in packedSize, and the string is cut to it.
  uLongf packedSize = compressBound(static_cast<uLong>(text.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
            static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
  packed.resize(packedSize);
  return std::string(kMagic) + ' ' + std::to_string(kVersion) + ' ' + std::to_string(text.size()) + '\n' + packed;
}

bool RunReplay::parse(const std::string& bytes, RunReplay& out, std::string& error) {
  size_t newline = bytes.find('\n');
  // At most 64 bytes are looked at, so a large file without a line break is not copied just to
  // test its header.
  std::istringstream header(bytes.substr(0, std::min(newline, size_t{64})));
  std::string magic;
  int version = 0;
  size_t bodySize = 0;
  if (newline == std::string::npos || !(header >> magic >> version >> bodySize) || magic != kMagic) {
    error = "not a replay file";
    return false;
  }
  if (version != kVersion) {
    error = "replay version " + std::to_string(version) + " (this program reads version " +
            std::to_string(kVersion) + ")";
    return false;
  }
  std::string text;
  if (!inflate(bytes.substr(newline + 1), bodySize, text)) {
    error = "the replay's data is damaged";
    return false;
  }
  // Reading into a fresh replay leaves out untouched when a line turns out to be damaged.
  RunReplay replay;
  if (!replay.readBody(text, error)) return false;
  out = std::move(replay);
  return true;
}

bool RunReplay::readLine(const std::string& line, int& fields) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  if (word == "i") {
    ReplayInput input;
    if (!(in >> input.frame >> input.kind >> input.id >> input.x >> input.y) || !isInputKind(input.kind) ||
        input.frame < 0)
      return false;
    in >> input.name;
    // The name was read after the check above, so a line without one is still good and leaves it
    // empty.
    inputs.push_back(std::move(input));
    return true;
  }
  if (word == "t") {
    ReplayPoint point;
    if (!(in >> point.frame >> point.scene >> point.x >> point.y)) return false;
    track.push_back(point);
    return true;
  }
  // Input and track lines have returned by now, so only the start and result lines are counted; an
  // unknown word is refused at the end.
  ++fields;
  if (word == "role") return (in >> role) && role >= 1 && role <= 4;
  if (word == "seed") return static_cast<bool>(in >> seed);
  if (word == "level") return static_cast<bool>(in >> roleLevel);
  // Reading a bool from a stream takes 0 or 1 and fails on other numbers.
  if (word == "start") return static_cast<bool>(in >> startedItself);
  if (word == "items") return readCounts(in, items);
  if (word == "levels") return readCounts(in, propLevels);
  if (word == "result") return static_cast<bool>(in >> frames >> distance >> gold);
  return false;
}

bool RunReplay::readBody(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int fields = 0;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!readLine(line, fields)) {
      error = "the replay's line " + std::to_string(number) + " is damaged";
      return false;
    }
  }
  // role, seed, level, start, items, levels and result, once each.
  if (fields != 7) {
    error = "the replay lacks its start or its result";
    return false;
  }
  return true;
}

bool RunReplay::save(const std::string& path) const {
  // A failure here is not tested at once: without the folder the file below cannot be opened, and
  // save() returns false there.
  std::error_code code;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), code);
  std::string temporary = path + ".tmp";
  {
    // The inner block closes the file before it is renamed.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << serialize();
    if (!file.good()) return false;
  }
  std::filesystem::rename(temporary, path, code);
  return !code;
}

bool RunReplay::load(const std::string& path, RunReplay& out, std::string& error) {
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    error = "no replay file " + path;
    return false;
  }
  // If the size cannot be read, file_size() returns the largest possible value, so that case is
  // refused here too.
  if (std::filesystem::file_size(path, code) > kMaxFileBytes) {
    error = path + " is too large for a replay";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(file), {}};
  if (!parse(bytes, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

std::string RunReplay::summary() const {
  return "run: role=" + std::to_string(role) + " seed=" + std::to_string(seed) + " distance=" +
         std::to_string(distance) + " gold=" + std::to_string(gold) + " frames=" + std::to_string(frames);
}

bool RunReplay::placeAt(int frame, ReplayPoint& out) const {
  // The binary search needs the track in rising frame order. It finds the first point at or after
  // frame.
  auto after = std::lower_bound(track.begin(), track.end(), frame,
                                [](const ReplayPoint& p, int f) { return p.frame < f; });
  if (after == track.end() || (after == track.begin() && after->frame != frame)) return false;
  if (after->frame == frame || after == track.begin()) {
    out = *after;
    return true;
  }
  const ReplayPoint& before = *(after - 1);
  out = *after;
  // Positions in two different scenes cannot be blended, so the later point is given as it is,
  // with its own frame number rather than the one asked for.
  if (before.scene != after->scene) return true;
  // The frame lies strictly between the two points here, so the divisor is above 0. With points at
  // frames 12 and 18 and x of 100 and 130, frame 15 gives t = 0.5 and x = 115.
  float t = static_cast<float>(frame - before.frame) / static_cast<float>(after->frame - before.frame);
  out.frame = frame;
  out.x = before.x + static_cast<int>((after->x - before.x) * t);
  out.y = before.y + static_cast<int>((after->y - before.y) * t);
  return true;
}
