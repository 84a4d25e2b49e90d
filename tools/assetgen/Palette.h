#pragma once
// The one palette and line style every generated picture uses, so the game reads
// as one bright cartoon world: clean dark outlines, soft shading, light from the
// upper left.
#include <cstdint>

namespace assetgen {

struct Rgb {
  double r, g, b;
};

constexpr Rgb rgb(uint32_t hex) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

namespace palette {
// Outlines are this dark ink, kOutlinePoints wide (times the content scale in pixels).
constexpr Rgb kInk = rgb(0x2a1e3a);
constexpr double kOutlinePoints = 1.5;
// Light comes from the upper left: highlights up-left, shade down-right.
constexpr double kLightAngleDegrees = 135.0;
constexpr double kHighlightMix = 0.35;  // toward white
constexpr double kShadeMix = 0.30;      // toward ink

constexpr Rgb kSky = rgb(0x7fd3ff);
constexpr Rgb kSkyTop = rgb(0x3f9fe8);
constexpr Rgb kGrass = rgb(0x5cc83a);
constexpr Rgb kGrassDark = rgb(0x3a9a2a);
constexpr Rgb kSoil = rgb(0xb0703a);
constexpr Rgb kSoilDark = rgb(0x7a4a26);
constexpr Rgb kSand = rgb(0xf0c070);
constexpr Rgb kSnow = rgb(0xf2f8ff);
constexpr Rgb kIce = rgb(0x9fe6ff);
constexpr Rgb kNight = rgb(0x232a5a);
constexpr Rgb kGold = rgb(0xffcc33);
constexpr Rgb kGoldDark = rgb(0xd08a10);
constexpr Rgb kDanger = rgb(0xe8433a);
constexpr Rgb kFriendly = rgb(0x43c96a);
constexpr Rgb kUiPanel = rgb(0xfff3d6);
constexpr Rgb kUiPanelEdge = rgb(0xc98a4a);
constexpr Rgb kUiButton = rgb(0xffa934);
constexpr Rgb kUiButtonGreen = rgb(0x4fcf5a);
constexpr Rgb kUiButtonRed = rgb(0xf0584a);
constexpr Rgb kText = rgb(0xffffff);
// Fire and hazards: the hot core, the warning yellow and the flame orange.
constexpr Rgb kFireCore = rgb(0xfff08a);
constexpr Rgb kWarning = rgb(0xffd23a);
constexpr Rgb kFlame = rgb(0xff7a1a);
// Sparkles and glints on gold and light.
constexpr Rgb kSparkle = rgb(0xfff6c0);
// Steel (saw blades, the shield) and the plum of bar frames and the dial.
constexpr Rgb kSteel = rgb(0xc8ccd8);
constexpr Rgb kPlum = rgb(0x5a4a6a);
// The four heroes' body colours.
constexpr Rgb kRole1 = rgb(0xff7a2f);
constexpr Rgb kRole2 = rgb(0x3f8cff);
constexpr Rgb kRole3 = rgb(0xb45cff);
constexpr Rgb kRole4 = rgb(0x2fc2a6);
}  // namespace palette

}  // namespace assetgen
