/*
 * Loads sprite sheets and animation settings in a fixed order and reports what the animations
 * cannot find or play. sheet() puts frames into the shared frame cache, and animation() looks its
 * frames up there and stores its timing in animations_. Order therefore matters twice: a sheet
 * must come before the animations that use it, and rolls() and flarePoints() must follow the whole
 * load because they read the stored animations.
 */
#include "tools/assetgen/check/SheetCheck.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/content/Files.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/SpriteSheet.h"
#include "engine/platform/Texture.h"
#include "engine/content/XmlDocument.h"

namespace assetgen {

namespace {

using Order = std::vector<std::pair<std::string, std::vector<std::string>>>;

// An entry naming a .plist is a sheet; any other names a folder and its animations.
const Order& startUpOrder() {
  // The sequence is part of the check: an animation placed before the sheet with its frames is
  // reported. A folder may appear more than once, as "quenz/role/" does, so that some of its
  // animations come after a later sheet.
  static const Order order = {
      {"quenz/quenzdata.plist", {}},
      {"quenz/anim/", {"anim1", "anim1_dead", "anim1_dead2", "anim2", "attackanim1", "attackanim2", "attackanim1blow",
                       "icebounddead"}},
      {"quenz/role/",
       {"role1_run", "role1_roll1", "role1_roll2", "role1_roll3", "role1_drop1", "role1_drop2", "role1_drop3",
        "role1_drop4", "role1_underattack", "role1_icebound", "role2_run", "role3_run", "role4_run", "role2_drop1",
        "role2_drop2", "role2_drop3", "role2_roll1", "role2_roll2", "role2_underattack", "role2_icebound",
        "role3_drop1", "role3_drop2", "role3_drop3", "role3_roll1", "role3_roll2", "role3_underattack",
        "role3_icebound", "role4_drop1", "role4_drop2", "role4_drop3", "role4_roll1", "role4_roll2",
        "role4_underattack", "role4_icebound", "role2_skill", "role3_attack", "role3_dart", "role4_skill",
        "role4_attack", "iceboundbody", "ironskin"}},
      {"quenz/item/", {"gold", "sawroll", "sawdestroy", "sawfullroll", "fireball"}},
      {"quenz/goddata.plist", {}},
      {"quenz/role/", {"godrun", "godtail"}},
      {"quenz/bossdata.plist", {}},
      {"quenz/anim/", {"boss1", "boss1attack", "boss2", "bossfire", "bossflare", "uplevel", "role2_sit", "role3_sit",
                       "role4_sit"}},
  };
  return order;
}

// Names whose loops value must be -1. An animation that is neither listed here nor a roll may have
// -1 or any positive count.
const std::set<std::string>& loopingAnimations() {
  static const std::set<std::string> names = {
      "role1_run", "role2_run", "role3_run", "role4_run", "role1_drop1", "role1_drop2", "role1_drop3",
      "role1_drop4", "role2_drop1", "role2_drop2", "role2_drop3", "role3_drop1", "role3_drop2", "role3_drop3",
      "role4_drop1", "role4_drop2", "role4_drop3", "gold", "sawroll", "sawfullroll", "fireball"};
  return names;
}

// One inner list per hero. rolls() adds up the durations in a list, so its animations are taken as
// played one after another.
const std::vector<std::vector<std::string>>& heroRolls() {
  static const std::vector<std::vector<std::string>> rolls = {{"role1_roll1", "role1_roll2", "role1_roll3"},
                                                              {"role2_roll1", "role2_roll2"},
                                                              {"role3_roll1", "role3_roll2"},
                                                              {"role4_roll1", "role4_roll2"}};
  return rolls;
}

const char* const kSingleFrames[] = {
    "roleproxy.png", "role1dust.png", "iceboundtail.png", "eatgoldtail.png", "gold.png", "addhp.png",
    "godruneffect.png", "bigwheeleffect.png", "eatgoldeffect.png", "iceboundeffect.png", "skillmask.png",
    "fireball_1.png", "iceboundbody1.png", "fireballeffect.png", "attackanim1blow_pole.png", "icebounddead2.png",
    "propbiggod.png", "propmagnet.png", "proptwojump.png", "propbigwheel.png", "propspeed.png", "propeatgold.png",
    "propicebound.png", "propironskin.png", "proprevive.png"};

// The hero rises for 29 steps at 60 a second; the rolls may be off by a tenth of a second.
constexpr double kRiseSeconds = 29.0 / 60, kRollTolerance = 0.1;

bool endsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Turns the children of the root element into name and text pairs. An unreadable file gives an
// empty map, which callers take as the sign to stop. If a name occurs twice, emplace keeps the
// first value.
std::map<std::string, std::string> SheetCheck::settings(const std::string& path) {
  std::map<std::string, std::string> values;
  std::optional<std::string> bytes = stage::Files::shared().readText(path);
  stage::XmlDocument doc = bytes ? stage::XmlDocument::parse(*bytes) : stage::XmlDocument();
  report_.checked();
  if (!doc || !doc.root()) {
    report_.problem(path, "missing or not well-formed XML");
    return values;
  }
  for (const stage::XmlDocument::Element& child : doc.root().children()) values.emplace(child.name(), child.text());
  return values;
}

void SheetCheck::sheet(const std::string& plist) {
  report_.checked();
  // The sheet is read here for its own list of frame names and texture path; the call below loads
  // it again into the shared cache, where hasFrame() and the animations find the frames.
  std::optional<stage::SpriteSheet> sheet = stage::SpriteSheet::load(plist);
  if (!sheet) {
    report_.problem(plist, "missing or not a sprite sheet the engine reads");
    return;
  }
  if (!stage::SpriteFrames::shared().addSpriteFramesWithFile(plist)) {
    report_.problem(plist, "its texture " + sheet->texturePath + " does not load");
    return;
  }
  if (sheet->frames.empty()) report_.problem(plist, "holds no frames");
  for (const stage::SheetFrame& entry : sheet->frames) {
    stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(entry.name);
    stage::Texture* texture = frame ? frame->getTexture() : nullptr;
    if (!texture) continue;
    if (texture->getPixelsWide() > 4096 || texture->getPixelsHigh() > 4096) {
      report_.problem(sheet->texturePath, "is larger than 4096 x 4096");
      return;
    }
    stage::Rect rect = frame->getRect();
    // A rotated frame lies on its side in the texture while its rectangle keeps the upright size,
    // so the sides are swapped. A rotated frame of 40 x 100 covers 100 x 40 of the texture.
    double w = frame->isRotated() ? rect.size.height : rect.size.width;
    double h = frame->isRotated() ? rect.size.width : rect.size.height;
    stage::Size size = texture->getContentSize();
    // Measured in the texture's content size, not in pixels like the limit above, with a quarter
    // of a unit allowed for rounding.
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.origin.x + w > size.width + 0.25 ||
        rect.origin.y + h > size.height + 0.25) {
      report_.problem(plist, "frame " + entry.name + " lies outside its texture");
    }
  }
}

bool SheetCheck::hasFrame(const std::string& name) const {
  return stage::SpriteFrames::shared().getSpriteFrame(name) != nullptr;
}

void SheetCheck::animation(const std::string& folder, const std::string& name) {
  // Folder, file and animation share a name: "quenz/role/" and "role1_run" give
  // "quenz/role/role1_run/role1_run", to which the extensions are added.
  std::string base = folder + name + "/" + name;
  std::string path = base + ".xml";
  std::map<std::string, std::string> values = settings(path);
  if (values.empty()) return;
  for (const char* key : {"start", "end", "prefix", "postfix", "frameTime", "loops", "scale"}) {
    if (!values.count(key)) report_.problem(path, std::string("lacks \"") + key + "\"");
  }
  for (const char* companion : {".plist", ".png"}) {
    if (!stage::Files::shared().exists(base + companion)) report_.problem(base + companion, "missing (named beside " + path + ")");
  }
  AnimationInfo info;
  // The subscript yields an empty text for an absent key, and that converts to 0. A file without
  // "frameTime" is thus reported as lacking it and again for a frame time that is not positive.
  int start = std::atoi(values["start"].c_str()), end = std::atoi(values["end"].c_str());
  info.loops = std::atoi(values["loops"].c_str());
  info.frameTime = std::strtod(values["frameTime"].c_str(), nullptr);
  if (end < start || info.frameTime <= 0) report_.problem(path, "its frames or frame time make no animation");
  // The limit of 1000 frames bounds the loop when the end value is damaged: start 1 and end 5000
  // tests frames 1 to 1000.
  for (int n = start; n <= end && n - start < 1000; ++n) {
    // The number is written without leading zeros: prefix "role1_run", 1 and postfix ".png" give
    // role1_run1.png.
    std::string frame = values["prefix"] + std::to_string(n) + values["postfix"];
    if (!hasFrame(frame)) report_.problem(path, "frame " + frame + " is in no sheet loaded before it");
    // Added even when no sheet holds it, so rolls() works with the declared number of frames.
    info.frames.push_back(frame);
  }
  // "firstFrame" is optional: absent or empty, it is not tested.
  if (!values["firstFrame"].empty() && !hasFrame(values["firstFrame"])) {
    report_.problem(path, "its first frame " + values["firstFrame"] + " is in no sheet");
  }
  loops(path, name, info.loops);
  animations_.emplace(name, info);
}

void SheetCheck::loops(const std::string& path, const std::string& name, int loops) {
  // The underscore matters. "sawroll" and "sawfullroll" are not rolls by this test and, being in
  // the looping list, must have -1.
  bool roll = name.find("_roll") != std::string::npos;
  if (roll && loops < 1) report_.problem(path, "a roll plays a finite number of times; loops is " + std::to_string(loops));
  if (!roll && loopingAnimations().count(name) && loops != -1) report_.problem(path, "this animation loops for ever (-1)");
  // Applies to every animation, so a roll with 0 loops gets two problems, while a roll with -1
  // gets only the one above.
  if (loops == 0 || loops < -1) report_.problem(path, "loops " + std::to_string(loops) + " is neither -1 nor a count");
}

void SheetCheck::loadOrder(const Order& order) {
  for (const auto& [entry, names] : order) {
    if (endsWith(entry, ".plist")) {
      sheet(entry);
    } else {
      for (const std::string& name : names) animation(entry, name);
    }
  }
}

void SheetCheck::gameResources() {
  loadOrder(startUpOrder());
  // Read directly from the file because the frame must be in this very sheet; the shared cache
  // would also find it in another one. If the sheet does not load, the empty list leads to the
  // same problem report.
  std::optional<stage::SpriteSheet> main = stage::SpriteSheet::load("quenz/quenzdata.plist");
  bool batchFrame = false;
  for (const stage::SheetFrame& frame : main ? main->frames : std::vector<stage::SheetFrame>{}) {
    batchFrame = batchFrame || frame.name == "role1_run1.png";
  }
  if (!batchFrame) report_.problem("quenz/quenzdata.plist", "lacks role1_run1.png (the run's sprite batch is made from its texture)");
  singleFrames();
  rolls();
  flarePoints();
}

void SheetCheck::splash() {
  // The sheet stands first, since the three animations look their frames up in the cache.
  loadOrder({{"splash/splashres.plist", {}}, {"splash/", {"uiloadinga", "star", "splashbird"}}});
}

void SheetCheck::singleFrames() {
  for (const char* name : kSingleFrames) {
    report_.checked();
    if (!hasFrame(name)) report_.problem(std::string("frame ") + name, "in no sheet loaded at start-up");
  }
}

void SheetCheck::rolls() {
  for (const std::vector<std::string>& names : heroRolls()) {
    double total = 0;
    for (const std::string& name : names) {
      auto found = animations_.find(name);
      if (found == animations_.end()) return;
      // Seconds per frame times frames times plays. Two rolls of 6 frames at 0.04 s, each played
      // once, make 0.48 s, close to the rise of about 0.483 s; totals from about 0.383 to 0.583 s
      // pass. A loops value below 1 counts as one play here, as loops() has already reported it.
      total += found->second.frameTime * static_cast<double>(found->second.frames.size()) * std::max(1, found->second.loops);
    }
    if (std::fabs(total - kRiseSeconds) > kRollTolerance) {
      report_.problem(names.front(), "the rolls last " + std::to_string(total) + " s; the hero rises for 0.48 s");
    }
  }
}

void SheetCheck::flarePoints() {
  // Bosses 2 and 3 shoot from (131, 263) of "boss1", bosses 4 and 5 from (122, 151) of "boss2".
  const std::pair<const char*, stage::Size> points[] = {{"boss1", {131, 263}}, {"boss2", {122, 151}}};
  for (const auto& [name, point] : points) {
    auto found = animations_.find(name);
    if (found == animations_.end()) continue;
    for (const std::string& name : found->second.frames) {
      stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(name);
      // The point must lie strictly inside, so each "boss1" frame has to be wider than 131 and
      // higher than 263. A frame absent from the cache is skipped, because animation() has
      // reported it.
      if (frame && (point.width >= frame->getOriginalSize().width || point.height >= frame->getOriginalSize().height)) {
        // The inner name is the frame and hides the animation's name, which is why the message
        // takes the latter from found.
        report_.problem(name, std::string("the flare point of ") + found->first + " lies outside the frame");
      }
    }
  }
}

}  // namespace assetgen
