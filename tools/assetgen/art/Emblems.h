#pragma once
// Symbols several subjects draw: coins, the wheel, the snowflake and the nine
// props' icons, each fitting a circle of radius r about (cx, cy).
#include <cairo.h>

#include "tools/assetgen/Palette.h"

namespace assetgen {

// A gold coin; `turn` (cosine of its spin) narrows it as it turns edge-on.
void coinShape(cairo_t* cr, double cx, double cy, double r, double turn = 1);
void wheelShape(cairo_t* cr, double cx, double cy, double r, double turn, Rgb rim);
void snowflake(cairo_t* cr, double cx, double cy, double r);
// The symbol of prop id 1..9 (big god, magnet, two jump, big wheel, speed, eat
// gold, ice bound, iron skin, revive).
void propIcon(cairo_t* cr, int id, double cx, double cy, double r);

}  // namespace assetgen
