/*
 * Turns a particle property list into a checked ParticleConfig. A ValueReader fetches each number,
 * scales lengths and records what it found, while three read functions fill the fields group by
 * group. Validation comes after reading, so the fields can hold unusable values until fault() has
 * passed them. Unknown keys are looked for last, because the record of read keys decides what
 * counts as known.
 */
#include "engine/content/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Base64.h"
#include "engine/content/Files.h"
#include "engine/content/Inflate.h"
#include "engine/content/Plist.h"
#include "engine/content/PlistValue.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

constexpr int kMaxParticles = 100000;
// 16 MiB, the limit for an embedded image after inflating; it does not apply to one stored
// uncompressed.
constexpr size_t kMaxImageBytes = 16u << 20;

// Reads numbers out of the top dictionary, noting each one it found and the
// first value that is not finite.
class ValueReader {
 public:
  ValueReader(const PlistValue& root, float contentScale, ParticleConfig& config)
      : root_(root), scale_(contentScale), config_(config) {}

  // The number under key (divided by the content scale when it is a length), or
  // fallback when the key is absent.
  float number(const std::string& key, float fallback = 0, bool length = false) {
    const PlistValue& v = root_[key];
    // An absent key is not recorded, so valuesRead lists only what the file really held.
    if (v.isNull()) return fallback;
    double value = v.asDouble(fallback);
    // A bad value does not stop the reading: the first such key is remembered for fault() and the
    // fallback is used. The limit of 1e9 also keeps the later casts to int within range.
    if (!std::isfinite(value) || std::fabs(value) > 1e9) {
      if (badKey_.empty()) badKey_ = key;
      return fallback;
    }
    // With a content scale of 2, a length of 64 is both recorded and returned as 32.
    if (length) value /= scale_;
    config_.valuesRead.emplace_back(key, value);
    return static_cast<float>(value);
  }
  float length(const std::string& key) { return number(key, 0, true); }
  // The raw number under key, without noting it.
  double peek(const std::string& key) const { return root_[key].asDouble(0); }
  // Either spelling of a key (files differ on "Accel" and "Acceleration").
  float length(const std::string& key, const std::string& other) {
    // When a file has both spellings the first wins and the second goes unrecorded; kOtherKeys
    // lists both, so neither brings a warning.
    return root_.has(key) ? length(key) : length(other);
  }
  ColorF color(const std::string& prefix) {
    // A braced list is evaluated from left to right, so the keys are recorded in the order red,
    // green, blue, alpha.
    return {number(prefix + "Red"), number(prefix + "Green"), number(prefix + "Blue"), number(prefix + "Alpha")};
  }
  Vec2 lengthPair(const std::string& prefix) { return {length(prefix + "x"), length(prefix + "y")}; }
  const std::string& badKey() const { return badKey_; }

 private:
  const PlistValue& root_;
  float scale_;
  ParticleConfig& config_;
  std::string badKey_;
};

void readEmitter(ValueReader& r, ParticleConfig& c) {
  // The fraction is cut off, so 0.5 becomes 0 and is refused later, as is a missing key.
  c.maxParticles = static_cast<int>(r.number("maxParticles", 0));
  c.duration = r.number("duration", ParticleConfig::kDurationForever);
  c.angle = r.number("angle");
  c.angleVariance = r.number("angleVariance");
  c.lifespan = r.number("particleLifespan");
  c.lifespanVariance = r.number("particleLifespanVariance");
  c.sourcePosition = r.lengthPair("sourcePosition");
  c.sourcePositionVariance = r.lengthPair("sourcePositionVariance");
  // The cast accepts any number, such as 7; fault() then refuses what is neither Gravity nor
  // Radius. A missing key gives 0, Gravity.
  c.mode = static_cast<ParticleConfig::Mode>(static_cast<int>(r.number("emitterType")));
  c.blendSource = static_cast<int>(r.number("blendFuncSource", 0x302));
  c.blendDestination = static_cast<int>(r.number("blendFuncDestination", 0x303));
}

void readLooks(ValueReader& r, ParticleConfig& c) {
  c.startSize = r.length("startParticleSize");
  c.startSizeVariance = r.length("startParticleSizeVariance");
  // The marker -1 must escape scaling: at a content scale of 2 it would become -0.5 and no longer
  // equal the constant. peek() looks at it without recording the key twice.
  bool keepSize = r.peek("finishParticleSize") == ParticleConfig::kStartSizeEqualsFinishSize;
  c.finishSize = keepSize ? r.number("finishParticleSize") : r.length("finishParticleSize");
  c.finishSizeVariance = r.length("finishParticleSizeVariance");
  c.startColor = r.color("startColor");
  c.startColorVariance = r.color("startColorVariance");
  c.finishColor = r.color("finishColor");
  c.finishColorVariance = r.color("finishColorVariance");
  c.rotationStart = r.number("rotationStart");
  c.rotationStartVariance = r.number("rotationStartVariance");
  c.rotationEnd = r.number("rotationEnd");
  c.rotationEndVariance = r.number("rotationEndVariance");
}

// Both modes' keys: a file keeps the other mode's values, and the inspector shows them.
void readMotion(ValueReader& r, ParticleConfig& c) {
  c.gravity = r.lengthPair("gravity");
  c.speed = r.length("speed");
  c.speedVariance = r.length("speedVariance");
  c.radialAcceleration = r.length("radialAcceleration");
  c.radialAccelerationVariance = r.length("radialAccelVariance", "radialAccelerationVariance");
  c.tangentialAcceleration = r.length("tangentialAcceleration");
  c.tangentialAccelerationVariance = r.length("tangentialAccelVariance", "tangentialAccelerationVariance");
  c.maxRadius = r.length("maxRadius");
  c.maxRadiusVariance = r.length("maxRadiusVariance");
  c.minRadius = r.length("minRadius");
  c.minRadiusVariance = r.length("minRadiusVariance");
  c.rotatePerSecond = r.number("rotatePerSecond");
  c.rotatePerSecondVariance = r.number("rotatePerSecondVariance");
  c.rotationIsDir = r.number("rotationIsDir") != 0;
  c.yCoordFlipped = static_cast<int>(r.number("yCoordFlipped"));
}

// Keys read as text, and the numeric keys not read above (spelled both ways).
const char* const kOtherKeys[] = {"textureFileName", "textureImageData", "configName", "radialAccelerationVariance",
                                  "tangentialAccelerationVariance", "radialAccelVariance", "tangentialAccelVariance"};

// Warns about every key that is neither read nor part of the format.
void warnUnknownKeys(const PlistValue& root, const std::string& name, ParticleConfig& c) {
  for (const auto& item : root.dict()) {
    const std::string& key = item.first;
    // Relies on the read functions having run on this dictionary; before that, nearly every key
    // would look unknown.
    bool read = std::any_of(c.valuesRead.begin(), c.valuesRead.end(), [&](const auto& entry) { return entry.first == key; });
    bool other = std::find(std::begin(kOtherKeys), std::end(kOtherKeys), key) != std::end(kOtherKeys);
    if (read || other) continue;
    c.warnings.push_back("'" + key + "' is not a key of the particle format; it is ignored");
    Log::format("ParticleConfig::parse,warning,%s: %s", name.c_str(), c.warnings.back().c_str());
  }
}

// The embedded image: base64 text of a gzip (or zlib) stream, or of the PNG itself.
bool decodeImage(const std::string& text, std::string& bytes) {
  std::optional<std::string> raw = Base64::decode(text);
  if (!raw || raw->empty()) return false;
  const auto b0 = static_cast<uint8_t>((*raw)[0]);
  // A gzip stream starts with 1f 8b, and a zlib stream with the usual 32K window starts with 78. A
  // PNG starts with 89, so it is passed on as it is. The size test guards the access to the second
  // byte.
  bool compressed = (b0 == 0x1f && raw->size() > 1 && static_cast<uint8_t>((*raw)[1]) == 0x8b) || b0 == 0x78;
  if (!compressed) return bytes = std::move(*raw), true;
  std::optional<std::string> inflated = Inflate::decompress(*raw, kMaxImageBytes);
  // An empty result counts as a failure, so textureImageBytes is empty only when the file embeds
  // no image.
  if (!inflated || inflated->empty()) return false;
  bytes = std::move(*inflated);
  return true;
}

// The first fault of an otherwise read configuration, or null when it is sound.
const char* fault(const ParticleConfig& c, const ValueReader& r) {
  // Asked first, because a bad value was replaced by its fallback: an infinite maxParticles reads
  // as 0 and would otherwise be reported as missing.
  if (!r.badKey().empty()) return "a value is not a finite number";
  if (c.maxParticles <= 0 || c.maxParticles > kMaxParticles) return "maxParticles missing or out of range";
  // Zero is refused too, since emissionRate() divides by the lifespan.
  if (!(c.lifespan > 0)) return "particleLifespan must be positive";
  if (c.mode != ParticleConfig::Mode::Gravity && c.mode != ParticleConfig::Mode::Radius) return "unknown emitterType";
  // The comparison can be exact, as -1 has an exact float form; -2 or -0.5 is refused.
  if (c.duration < 0 && c.duration != ParticleConfig::kDurationForever) return "negative duration";
  return nullptr;
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root, float contentScale,
                                                        const std::string& name) {
  if (!root.isDict()) {
    Log::format("ParticleConfig::parse,error,%s: not a dictionary", name.c_str());
    return std::nullopt;
  }
  ParticleConfig c;
  // A scale that is zero, negative or not finite counts as 1, so the reader's division stays
  // defined.
  float scale = contentScale > 0 && std::isfinite(contentScale) ? contentScale : 1;
  // The reader keeps references to root and c and writes its record straight into c.
  ValueReader r(root, scale, c);
  readEmitter(r, c);
  readLooks(r, c);
  readMotion(r, c);
  const char* problem = fault(c, r);
  c.textureFileName = root["textureFileName"].asString();
  c.configName = root["configName"].asString();
  std::string embedded = root["textureImageData"].asString();
  // The image is decoded only when the numbers passed, so an earlier problem is the one reported.
  if (!problem && !embedded.empty() && !decodeImage(embedded, c.textureImageBytes))
    problem = "textureImageData does not decode";
  if (!problem) {
    warnUnknownKeys(root, name, c);
    return c;
  }
  // Names the offending key after the message, which happens only for a value that is not finite
  // or is too large.
  std::string key = r.badKey().empty() ? "" : " (" + r.badKey() + ")";
  Log::format("ParticleConfig::parse,error,%s: %s%s", name.c_str(), problem, key.c_str());
  return std::nullopt;
}

std::string ParticleConfig::textureFilePath(const std::string& listPath) const {
  // Without this test an empty name would leave just the directory to be looked up.
  if (textureFileName.empty()) return {};
  std::string file = Files::directoryOf(listPath) + textureFileName;
  return Files::shared().exists(file) ? file : std::string();
}

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view bytes, float contentScale,
                                                    const std::string& name) {
  std::optional<PlistValue> root = Plist::parse(bytes, name);
  // name went to Plist::parse() as well; no line is logged here for bytes that do not parse.
  if (!root) return std::nullopt;
  return fromPlist(*root, contentScale, name);
}

}  // namespace stage
