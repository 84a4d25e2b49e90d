/*
 * Draws a star texture and writes it twice: as a PNG of its own and, compressed and base64
 * encoded, inside a property list of particle settings. The same bytes serve both, so the file and
 * the embedded copy match. The settings come from a table of keys and numbers, and each number's
 * value decides whether it is written as an integer or a real.
 */
#include "tools/assetgen/data/ParticleBuilder.h"

#include <utility>
#include <vector>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Kit.h"
#include "tools/assetgen/data/Encoding.h"
#include "tools/assetgen/data/XmlWriter.h"

namespace assetgen {

namespace {

// Lengths are pixels at the content scale, the way the particle reader expects them.
const std::vector<std::pair<const char*, double>> kNumbers = {
    {"maxParticles", 36},
    {"duration", 0.2},
    {"emitterType", 0},
    {"particleLifespan", 0.7},
    {"particleLifespanVariance", 0.25},
    {"angle", 90},
    {"angleVariance", 180},
    {"sourcePositionx", 0},
    {"sourcePositiony", 0},
    {"sourcePositionVariancex", 12},
    {"sourcePositionVariancey", 12},
    {"speed", 340},
    {"speedVariance", 120},
    {"gravityx", 0},
    {"gravityy", -420},
    {"radialAcceleration", -120},
    {"radialAccelVariance", 0},
    {"tangentialAcceleration", 0},
    {"tangentialAccelVariance", 80},
    {"maxRadius", 0},
    {"maxRadiusVariance", 0},
    {"minRadius", 0},
    {"rotatePerSecond", 0},
    {"rotatePerSecondVariance", 0},
    {"startParticleSize", 44},
    {"startParticleSizeVariance", 16},
    {"finishParticleSize", 12},
    {"finishParticleSizeVariance", 6},
    {"rotationStart", 0},
    {"rotationStartVariance", 180},
    {"rotationEnd", 360},
    {"rotationEndVariance", 180},
    {"startColorRed", 1},
    {"startColorGreen", 0.92},
    {"startColorBlue", 0.4},
    {"startColorAlpha", 1},
    {"startColorVarianceRed", 0},
    {"startColorVarianceGreen", 0.08},
    {"startColorVarianceBlue", 0.3},
    {"startColorVarianceAlpha", 0},
    {"finishColorRed", 1},
    {"finishColorGreen", 0.62},
    {"finishColorBlue", 0.2},
    {"finishColorAlpha", 0},
    {"finishColorVarianceRed", 0},
    {"finishColorVarianceGreen", 0},
    {"finishColorVarianceBlue", 0},
    {"finishColorVarianceAlpha", 0},
    {"blendFuncSource", 770},  // source alpha
    {"blendFuncDestination", 1},  // one: the stars add light
};

// True when the cast to long loses nothing: 36 and -420 pass, while 0.7 becomes 0 and fails. The
// value has to fit in a long, as the cast is undefined otherwise.
bool whole(double value) { return value == static_cast<double>(static_cast<long>(value)); }

}  // namespace

std::string ParticleBuilder::starPng(int scale) {
  const double size = 32;
  Canvas canvas(size, size, scale);
  cairo_t* cr = canvas.context();
  // Painted back to front: the glow, the star over it, then the gloss on top. The star is white;
  // the gold lies in the start and finish colours of the table.
  kit::glow(cr, size / 2, size / 2, size / 2, {1, 1, 1}, 0.5);
  kit::star(cr, size / 2, size / 2 + 1, size * 0.42, size * 0.19, 5);
  kit::setColour(cr, {1, 1, 1});
  cairo_fill(cr);
  kit::gloss(cr, size * 0.42, size * 0.4, size * 0.12, size * 0.08, 0.9);
  return canvas.png();
}

std::string ParticleBuilder::plist(const std::string& texturePng) {
  XmlWriter xml;
  xml.doctype("plist", "-//Apple//DTD PLIST 1.0//EN", "http://www.apple.com/DTDs/PropertyList-1.0.dtd");
  xml.start("plist");
  xml.attribute("version", "1.0");
  xml.start("dict");
  // A property list dictionary is a flat run of key and value elements, so each key must be
  // followed directly by its value. Entries are written in table order.
  for (const auto& [key, value] : kNumbers) {
    xml.element("key", key);
    char text[32];
    // The format and the element name below depend on the same test and must agree: maxParticles
    // becomes the integer 36, duration the real 0.2. A whole number meant as a real, such as
    // startColorAlpha, is written as an integer too.
    std::snprintf(text, sizeof text, whole(value) ? "%.0f" : "%g", value);
    xml.element(whole(value) ? "integer" : "real", text);
  }
  xml.element("key", "textureFileName");
  // Must stay the name under which write() stores the texture.
  xml.element("string", "pstar.png");
  xml.element("key", "textureImageData");
  // Base64 is needed because XML text cannot hold raw bytes. Compression comes first, so a reader
  // has to undo the two in reverse order.
  xml.element("string", Encoding::base64(Encoding::deflate(texturePng, true)));
  return xml.finish();
}

bool ParticleBuilder::write(const AssetContext& context) {
  std::string png = starPng(context.scale);
  // If the texture cannot be written, the && stops before the property list is built, and the
  // result is false.
  return writeAsset(context, "quenz/pstar.png", png) && writeAsset(context, "quenz/pstar.plist", plist(png));
}

}  // namespace assetgen
