/*
 * Turns the command-line words into a HostOptions record by looking each flag up in one table. The
 * table's value setters go through the small parsers above it, which report failure by returning
 * false. parse() walks the words once, stops at the first error and checks dependencies between
 * flags at the end. The record may be partly filled after a failure, so use it only when parse()
 * returns true.
 */
#include "hosts/HostOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

namespace quenz {
namespace {

// ---- Value parsers: each answers false on a malformed or out-of-range value.

bool parseLong(const std::string& text, long min, long max, long& out) {
  // Empty text must stop here: strtol would return 0 with end on the terminator, which passes the
  // test below as a valid 0.
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so it is reset first. Text
  // without digits leaves end at its start and trailing characters leave end on them, so both "x"
  // and "12x" fail the end test. out is written only on success.
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < min || value > max) return false;
  out = value;
  return true;
}

// The cap of 1 << 30 (1073741824) fits an int, so the cast cannot change the value.
bool parseInt(const std::string& text, int min, int& out) {
  long value = 0;
  if (!parseLong(text, min, 1 << 30, value)) return false;
  out = static_cast<int>(value);
  return true;
}

// "1280x720" splits at index 4 into 1280 and 720. A second x, as in "1x2x3", lands in the height
// part and fails there. Each side must be 1 to 16384; width may already be overwritten when the
// height is refused.
bool parseWindow(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return parseInt(text.substr(0, x), 1, width) && parseInt(text.substr(x + 1), 1, height) && width <= 16384 &&
         height <= 16384;
}

// Appends, so a repeated --screenshot-at adds to the earlier list, and nothing is added when one
// item is bad.
bool parseFrameList(const std::string& text, std::vector<int>& frames) {
  std::stringstream stream(text);
  std::string item;
  std::vector<int> parsed;
  while (std::getline(stream, item, ',')) {
    int frame = 0;
    if (!parseInt(item, 1, frame)) return false;
    parsed.push_back(frame);
  }
  // getline gives no last empty item for "10,", so the trailing comma is tested separately.
  // parsed.empty() comes first because back() on an empty text is undefined.
  if (parsed.empty() || text.back() == ',') return false;
  frames.insert(frames.end(), parsed.begin(), parsed.end());
  return true;
}

// The first colon splits, so the file name may hold more: "120:a:b.json" gives frame 120 and file
// "a:b.json". An empty file name is refused.
bool parseDumpTree(const std::string& text, std::vector<std::pair<int, std::string>>& dumps) {
  size_t colon = text.find(':');
  int frame = 0;
  if (colon == std::string::npos || colon + 1 == text.size() || !parseInt(text.substr(0, colon), 1, frame))
    return false;
  dumps.emplace_back(frame, text.substr(colon + 1));
  return true;
}

// month must be 1 to 12, since it indexes the table. 2000 and 2024 are leap years, 1900 is not.
int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// "YYYY-MM-DD HH:MM:SS" naming a moment that exists (no 30 February).
bool isDateTime(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  // A full match reads six numbers and leaves nothing for tail, so sscanf returns 6; one extra
  // character makes it 7. The length test refuses shorter forms such as "2024-1-5 9:00:00".
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return false;
  // The month is checked before daysInMonth() uses it as an index.
  if (y < 1970 || mo < 1 || mo > 12) return false;
  return d >= 1 && d <= daysInMonth(y, mo) && h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
}

bool nonEmpty(const std::string& text, std::string& out) {
  out = text;
  return !text.empty();
}

// ---- The flag table

using ValueSetter = std::function<bool(const std::string&, HostOptions&)>;
using SwitchSetter = std::function<void(HostOptions&)>;

// One row of the table. Exactly one setter is filled: parse() tells a switch from a flag with a
// value by withValue being null, then calls asSwitch without checking it.
struct Flag {
  const char* name;
  ValueSetter withValue;  // null for a switch
  SwitchSetter asSwitch;
};

// Built on first use and kept until the program ends, so the pointers findFlag() returns stay
// valid.
const std::vector<Flag>& flags() {
  static const std::vector<Flag> table = {
      {"--headless", nullptr, [](HostOptions& o) { o.headless = true; }},
      {"--draw-all", nullptr, [](HostOptions& o) { o.drawAll = true; }},
      {"--strict", nullptr, [](HostOptions& o) { o.strict = true; }},
      {"--show-fps", nullptr, [](HostOptions& o) { o.showFps = true; }},
      {"--autoplay", nullptr, [](HostOptions& o) { o.launch.autoplay = true; }},
      {"--ui-gallery", nullptr, [](HostOptions& o) { o.launch.uiGallery = true; }},
      {"--help", nullptr, [](HostOptions& o) { o.help = true; }},
      {"--version", nullptr, [](HostOptions& o) { o.version = true; }},
      {"--replay", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.replay); }, nullptr},
      {"--inspect", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.inspect); }, nullptr},
      {"--window", [](const std::string& v, HostOptions& o) { return parseWindow(v, o.windowWidth, o.windowHeight); },
       nullptr},
      {"--frames", [](const std::string& v, HostOptions& o) { return parseInt(v, 1, o.frames); }, nullptr},
      {"--script", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.script); }, nullptr},
      {"--screenshot-every", [](const std::string& v, HostOptions& o) { return parseInt(v, 1, o.screenshotEvery); },
       nullptr},
      {"--screenshot-at", [](const std::string& v, HostOptions& o) { return parseFrameList(v, o.screenshotAt); },
       nullptr},
      {"--out", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.outDir); }, nullptr},
      {"--dump-tree", [](const std::string& v, HostOptions& o) { return parseDumpTree(v, o.dumpTrees); }, nullptr},
      {"--data", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.dataDir); }, nullptr},
      {"--assets", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.assetsDir); }, nullptr},
      {"--seed",
       [](const std::string& v, HostOptions& o) {
         // The local keeps o.seed unset on a bad value; the upper bound is 2147483647.
         long seed = 0;
         if (!parseLong(v, 0, 0x7fffffffL, seed)) return false;
         o.seed = seed;
         return true;
       },
       nullptr},
      {"--record-audio", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.recordAudio); }, nullptr},
      {"--now",
       [](const std::string& v, HostOptions& o) {
         o.launch.now = v;
         return isDateTime(v);
       },
       nullptr},
      {"--lang", [](const std::string& v, HostOptions& o) { return nonEmpty(v, o.launch.lang); }, nullptr},
      {"--renderer",
       [](const std::string& v, HostOptions& o) {
         o.sdlSoftware = v == "sdl-software";
         return o.sdlSoftware || v == "soft";
       },
       nullptr},
      {"--run", [](const std::string& v, HostOptions& o) { return parseInt(v, 1, o.launch.runRole) && o.launch.runRole <= 4; },
       nullptr},
  };
  return table;
}

const Flag* findFlag(const std::string& name) {
  for (const Flag& flag : flags())
    if (name == flag.name) return &flag;
  return nullptr;
}

// Checks the flags that only make sense together.
bool checkCombinations(const HostOptions& options, std::string& error) {
  bool saves = options.screenshotEvery > 0 || !options.screenshotAt.empty();
  if (saves && options.outDir.empty()) {
    error = "--screenshot-every and --screenshot-at need --out DIR";
    return false;
  }
  return true;
}

}  // namespace

bool HostOptions::parse(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    // Tells no value from an empty one: "--out=" holds an empty text and is refused, while a bare
    // "--out" takes the next word.
    std::optional<std::string> value;
    // "--frames=30" becomes name "--frames" and value "30". Only the first = splits, so
    // "--out=a=b" gives "a=b".
    if (size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const Flag* flag = findFlag(name);
    if (!flag) {
      error = "unknown flag " + quote(name);
      return false;
    }
    if (!flag->withValue) {
      if (value) {
        error = name + " takes no value";
        return false;
      }
      flag->asSwitch(options);
      continue;
    }
    if (!value) {
      if (i + 1 == args.size()) {
        error = name + " needs a value";
        return false;
      }
      // The next word is the value whatever it looks like, even another flag; ++i keeps the loop
      // from reading it again.
      value = args[++i];
    }
    if (!flag->withValue(*value, options)) {
      error = "bad value for " + name + ": " + quote(*value);
      return false;
    }
  }
  // Checked after the last word, so --out may stand before or after the screenshot flags.
  return checkCombinations(options, error);
}

std::string HostOptions::quote(const std::string& text) {
  constexpr size_t kQuotedChars = 80;
  if (text.size() <= kQuotedChars) return "'" + text + "'";
  return "'" + text.substr(0, kQuotedChars) + "...'";
}

const char* HostOptions::usage() {
  // The defaults quoted here (1280x720, 600 frames) repeat the initial values in HostOptions, so
  // the two must change together.
  return "usage: quenz [--window WxH] [--data DIR] [--assets DIR] [game flags]\n"
         "       quenz --headless [--frames N] [--window WxH] [--script FILE]\n"
         "             [--screenshot-every K] [--screenshot-at F1,F2,...] [--out DIR]\n"
         "             [--dump-tree FRAME:FILE]... [--seed N] [--record-audio FILE] [--draw-all] [--strict]\n"
         "             [--renderer soft|sdl-software] [--show-fps]\n"
         "       quenz --inspect FILE\n"
         "       quenz --version\n"
         "game flags: [--now \"YYYY-MM-DD HH:MM:SS\"] [--lang NAME] [--run ROLE] [--autoplay] [--ui-gallery]\n"
         "  --window WxH            window size in pixels (default 1280x720)\n"
         "  --frames N              headless: logic frames to run (default 600)\n"
         "  --script FILE           headless: input lines 'FRAME down|move|up X Y', 'FRAME back|menu',\n"
         "                          'FRAME background|foreground', 'FRAME key NAME' (pixels, y down)\n"
         "  --screenshot-every K    headless: save DIR/frame-NNNNNN.png every K frames\n"
         "  --screenshot-at LIST    headless: save those frames\n"
         "  --dump-tree FRAME:FILE  headless: write the node tree as JSON after FRAME (repeatable)\n"
         "  --data DIR              writable directory (saves, log, screenshots)\n"
         "  --assets DIR            asset root (default: the generated assets of the build)\n"
         "  --seed N                seed lrand48 with srand48(N)\n"
         "  --record-audio FILE     headless: write every audio call with its frame to FILE\n"
         "  --replay FILE           play a recorded run back (headless or in the window), then exit\n"
         "  --draw-all              headless: draw every frame, not only the saved ones\n"
         "  --renderer NAME         headless: soft (stage's software renderer, default) or sdl-software\n"
         "  --strict                headless: exit 3 when the summary counts an error\n"
         "  --show-fps              window: show the frame rate at the left edge, below the portrait (F3 toggles it)\n";
}

std::string HostOptions::versionText(const std::string& assetRoot) {
  return std::string("quenz ") + QUENZ_VERSION + "\nassets: " + assetRoot + "\n";
}

}  // namespace quenz
