#pragma once
// The drawing kit every picture is made with, so all art shares one look: shapes
// filled with a soft gradient lit from the upper left and ringed with the dark
// ink outline, glossy highlights, glows for friendly things, warning rims for
// dangerous ones, and outlined text in real fonts. Coordinates are points, y down.
//
// Index
//   Colours        mix, lighter, darker, setColour
//   Paths          roundedRect, ellipse, star, spikyCircle, polygon, heart
//   Paint          shade, shadeRadial, shadeFlat, shadeUnion, outline, gloss, glow, warningRim, dropShadow
//   Interface      panel, speechBubble
//   Text           textWidth, text, caption
#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"

namespace assetgen::kit {

struct Point {
  double x, y;
};

// ---- Colours
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb colour, double amount = palette::kHighlightMix);
Rgb darker(Rgb colour, double amount = palette::kShadeMix);
void setColour(cairo_t* cr, Rgb colour, double alpha = 1.0);

// ---- Paths (each starts a new sub-path; none paints)
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips; `turn` rotates it (radians, 0 = a tip straight up).
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// A disc with `count` sharp teeth of length `tooth` beyond radius r.
void spikyCircle(cairo_t* cr, double cx, double cy, double r, double tooth, int count, double turn = 0);
void polygon(cairo_t* cr, const std::vector<Point>& points);
void heart(cairo_t* cr, double cx, double cy, double size);

// ---- Paint (consume the current path)
// Gradient fill (light upper left, shade lower right) and the ink outline.
void shade(cairo_t* cr, Rgb base, double outlineWidth = palette::kOutlinePoints);
// Round, glossy fill: a radial gradient whose bright spot sits upper left.
void shadeRadial(cairo_t* cr, Rgb base, double outlineWidth = palette::kOutlinePoints);
// Flat colour fill with the outline (small details).
void shadeFlat(cairo_t* cr, Rgb base, double outlineWidth = palette::kOutlinePoints);
void outline(cairo_t* cr, double width = palette::kOutlinePoints);
// Like shade, for a path of overlapping pieces (clouds, puffs): one outline round the whole.
void shadeUnion(cairo_t* cr, Rgb base, double outlineWidth = palette::kOutlinePoints);
// A soft white highlight ellipse, the shine on a lit surface.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A radial halo that fades out: the sign of something friendly to pick up.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha = 0.8);
// A red-orange toothed rim behind a hazard: danger reads by shape as well as colour.
void warningRim(cairo_t* cr, double cx, double cy, double r, int teeth, double turn = 0);
// A soft dark ellipse under something standing on the ground.
void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

// ---- Interface pieces
// A rounded board: a coloured rim round a light face, the ink outline round both.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb face = palette::kUiPanel,
           Rgb rim = palette::kUiPanelEdge);
// A speech bubble whose tail points left from its lower-left part (towards a hero beside it).
void speechBubble(cairo_t* cr, double x, double y, double w, double h);

// ---- Text (Chinese in WenQuanYi Micro Hei, Latin in DejaVu Sans Bold)
double textWidth(cairo_t* cr, const std::string& utf8, double size);
// Outlined text centred on cx with its baseline at y; the fill shades from white to `fill`.
void text(cairo_t* cr, const std::string& utf8, double cx, double y, double size, Rgb fill,
          Rgb ink = palette::kInk);
// A Chinese line with a smaller English line beneath, the pair centred on (cx, cy).
void caption(cairo_t* cr, const std::string& chinese, const std::string& english, double cx, double cy,
             double size, Rgb fill);

}  // namespace assetgen::kit
