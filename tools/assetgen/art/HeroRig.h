#pragma once
// The four heroes as posable puppets: a body, a head and two jointed legs and
// arms, drawn for a pose, so an animation is real motion rather than a moved
// picture. Each role has its own silhouette and colours (1 spiky hair and
// scarf, 2 hooded with long headband tails, 3 robe and pointed hat, 4 stocky
// with a round helmet and big gloves); role 5 is the golden god form and role 6
// the rocket pilot, who belongs to no role (white flight suit, a full helmet
// with a dark visor, so no face shows). The hero faces right.
#include <cairo.h>

#include "tools/assetgen/Palette.h"

namespace assetgen {

enum class Face { Happy, Determined, Hurt, Frozen, Shout, Sleepy };

// Joint angles in degrees: 0 points a limb straight down, positive swings it forward.
struct HeroPose {
  double lean = 8;   // the body's forward tilt
  double rise = 0;   // the hips' height above standing, points (negative crouches)
  double hipFront = 0, kneeFront = 0, hipBack = 0, kneeBack = 0;
  double shoulderFront = 0, elbowFront = 40, shoulderBack = 0, elbowBack = 40;
  double headTilt = 0;
  double spin = 0;     // the whole hero turns about its middle
  double flutter = 0;  // phase of the scarf, tails and hat tip, radians
  Face face = Face::Happy;
  bool showHead = true;
};

class HeroRig {
 public:
  explicit HeroRig(int role);

  // Draws the hero with the midpoint between its feet (standing) at (x, y).
  void draw(cairo_t* cr, double x, double y, const HeroPose& pose) const;
  // Draws only the head, centred on (x, y) at the given size factor.
  void drawHead(cairo_t* cr, double x, double y, double size, const HeroPose& pose) const;
  // The colour that names the role in the interface.
  Rgb colour() const { return look_.body; }

  // Standing height in points, feet to top of the head gear.
  static constexpr double kHeight = 72;

 private:
  struct Look {
    Rgb body, trim, skin, hair, legs, shoes;
    double limb;      // limb thickness
    double legScale;  // longer or shorter legs
    double bodyWidth;
  };
  void drawLeg(cairo_t* cr, double hip, double knee, bool front) const;
  void drawArm(cairo_t* cr, double shoulder, double elbow, bool front) const;
  void drawTorso(cairo_t* cr, const HeroPose& pose) const;
  void drawHeadAt(cairo_t* cr, const HeroPose& pose) const;
  void drawHair(cairo_t* cr, double r, const HeroPose& pose) const;
  void drawHelmet(cairo_t* cr, double r) const;
  void drawFace(cairo_t* cr, double r, Face face) const;
  void drawTails(cairo_t* cr, const HeroPose& pose) const;
  void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Rgb colour,
            double width) const;

  int role_;
  Look look_;
};

}  // namespace assetgen
