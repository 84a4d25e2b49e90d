/*
 * Draws a jointed cartoon figure with cairo from the angles in a pose. The constructor fixes
 * colours and proportions for a role, and the drawing methods read them without changing them, so
 * one rig can draw many poses. draw moves the origin to the hips and paints back to front: tails,
 * back arm, back leg, front leg, torso, head, front arm. The part methods rely on that origin,
 * with up being negative y and the figure facing positive x. drawHead paints a head alone through
 * the same drawHeadAt.
 */
#include "tools/assetgen/art/HeroRig.h"

#include <cmath>

#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

constexpr double kDeg = M_PI / 180;
constexpr double kUpperLeg = 11;
constexpr double kLowerLeg = 11;
constexpr double kTorso = 20;
constexpr double kHeadRadius = 13;
constexpr double kUpperArm = 9;
constexpr double kForearm = 9;

// Angles are measured from straight down, and positive ones swing towards +x, the way the figure
// faces: 0 degrees adds to y, 90 degrees adds to x.
Point along(Point from, double degrees, double length) {
  return {from.x + std::sin(degrees * kDeg) * length, from.y + std::cos(degrees * kDeg) * length};
}

}  // namespace

// A number outside 2..6 takes the look of role 1, while role_ keeps the number as given, and the
// drawing methods branch on role_. The values fill look_ by position, so a new field in that
// struct means checking each row here.
HeroRig::HeroRig(int role) : role_(role) {
  switch (role) {
    case 2:
      look_ = {palette::kRole2, rgb(0xe8433a), rgb(0xffd9b0), rgb(0x1f3f8f), rgb(0x23347a), rgb(0x2a2a48), 5.5, 1.12, 17};
      break;
    case 3:
      look_ = {palette::kRole3, rgb(0xffcc33), rgb(0xffe0c0), rgb(0x6a2fb0), rgb(0x4a2a80), rgb(0x6b3a1a), 5.5, 0.86, 22};
      break;
    case 4:
      look_ = {palette::kRole4, rgb(0xffa934), rgb(0xf5c9a0), rgb(0xc8d4e0), rgb(0x1f7f70), rgb(0x3a3a50), 7.5, 0.82, 27};
      break;
    case 5:
      look_ = {palette::kGold, rgb(0xffffff), rgb(0xffe9a8), rgb(0xfff3b0), palette::kGoldDark, rgb(0xffffff), 6, 1.0, 20};
      break;
    case 6:
      look_ = {rgb(0xe9edf3), palette::kGold, rgb(0x5a6478), rgb(0xf6f8fb), rgb(0xb8c0cc), rgb(0x3a3f52), 6, 1.0, 20};
      break;
    default:
      look_ = {palette::kRole1, rgb(0xffe14a), rgb(0xffd6a8), rgb(0xd8401f), rgb(0x3a4a9a), rgb(0xf4f4f4), 6, 1.0, 19};
      break;
  }
}

// A two-segment limb with a dark outline drawn as one stroke beneath the colour.
void HeroRig::limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, Rgb colour,
                   double width) const {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  setColour(cr, palette::kInk);
  // Twice the outline width, since half of it is hidden on either side of the centre line. The
  // path is preserved from stroke to stroke and used up by the last one.
  cairo_set_line_width(cr, width + 2 * palette::kOutlinePoints);
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  // A lighter line along the lit side.
  cairo_save(cr);
  cairo_translate(cr, -width * 0.18, -width * 0.18);
  setColour(cr, lighter(colour, 0.3), 0.7);
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void HeroRig::drawLeg(cairo_t* cr, double hip, double knee, bool front) const {
  Rgb colour = front ? look_.legs : darker(look_.legs, 0.25);
  double scale = look_.legScale;
  Point hipPoint{front ? 2.0 : -2.0, 0};
  Point kneePoint = along(hipPoint, hip, kUpperLeg * scale);
  // The knee is subtracted, so a positive bend moves the shin backwards: hip 42 and knee 8 leave
  // the shin at 34.
  double shin = hip - knee;
  Point foot = along(kneePoint, shin, kLowerLeg * scale);
  // Role 1 has bare legs, so the limb is painted in skin and the shorts go over it afterwards,
  // wider by 2.5 and along 55 percent of the thigh.
  Rgb skinOrCloth = role_ == 1 ? look_.skin : colour;
  limb(cr, hipPoint.x, hipPoint.y, kneePoint.x, kneePoint.y, foot.x, foot.y,
       front ? skinOrCloth : darker(skinOrCloth, 0.25), look_.limb);
  if (role_ == 1) {
    // Shorts over the thigh.
    Point mid = along(hipPoint, hip, kUpperLeg * scale * 0.55);
    limb(cr, hipPoint.x, hipPoint.y, mid.x, mid.y, mid.x, mid.y, colour, look_.limb + 2.5);
  }
  cairo_save(cr);
  cairo_translate(cr, foot.x, foot.y);
  // The sign is turned because cairo's positive rotation carries "down" towards -x, while a
  // positive limb angle carries it towards +x. With the shin at 0 the shoe lies flat, its toe
  // pointing forward.
  cairo_rotate(cr, -shin * kDeg);
  Rgb shoe = front ? look_.shoes : darker(look_.shoes, 0.2);
  ellipse(cr, 3, 1, 5.5, 3.4);
  shade(cr, shoe);
  if (role_ == 1) {
    cairo_rectangle(cr, -1.5, 1.8, 9.5, 1.4);
    setColour(cr, palette::kDanger);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void HeroRig::drawArm(cairo_t* cr, double shoulder, double elbow, bool front) const {
  Rgb sleeve = front ? look_.body : darker(look_.body, 0.25);
  Point top{front ? 2.0 : -2.0, -kTorso + 4};
  Point elbowPoint = along(top, shoulder, kUpperArm);
  // Here the elbow is added, unlike the knee in drawLeg, so a positive value bends the forearm
  // forward: shoulder -50 and elbow 75 give 25.
  Point hand = along(elbowPoint, shoulder + elbow, kForearm);
  bool sleeved = role_ == 3 || role_ == 4 || role_ == 6;
  Rgb forearm = sleeved ? sleeve : (front ? look_.skin : darker(look_.skin, 0.2));
  // limb expects two segments. Repeating the end point leaves one, so upper arm and forearm can
  // have their own colour and width.
  limb(cr, top.x, top.y, elbowPoint.x, elbowPoint.y, elbowPoint.x, elbowPoint.y, sleeve, look_.limb);
  limb(cr, elbowPoint.x, elbowPoint.y, hand.x, hand.y, hand.x, hand.y, forearm, look_.limb * 0.9);
  double glove = role_ == 4 ? 5.2 : 3.4;
  Rgb hands = role_ == 4 ? look_.trim : (role_ == 2 ? rgb(0x2a2a48) : look_.skin);
  // The hand comes last to cover the end of the forearm. Role 4 gets a larger one in its trim
  // colour.
  cairo_arc(cr, hand.x, hand.y, glove, 0, 2 * M_PI);
  shadeRadial(cr, front ? hands : darker(hands, 0.2));
}

void HeroRig::drawTorso(cairo_t* cr, const HeroPose& pose) const {
  double w = look_.bodyWidth;
  switch (role_) {
    case 3: {
      // A robe flaring from the shoulders to below the hips, trimmed in gold.
      double sway = std::sin(pose.flutter) * 2;
      cairo_new_path(cr);
      cairo_move_to(cr, -w * 0.32, -kTorso - 1);
      cairo_line_to(cr, w * 0.32, -kTorso - 1);
      cairo_curve_to(cr, w * 0.45, -8, w * 0.55, 0, w * 0.62 + sway, 6);
      cairo_line_to(cr, -w * 0.62 + sway, 6);
      cairo_curve_to(cr, -w * 0.55, 0, -w * 0.45, -8, -w * 0.32, -kTorso - 1);
      cairo_close_path(cr);
      shade(cr, look_.body);
      // The band uses the same sway as the hem above, so both move together while the shoulders
      // stay still.
      cairo_rectangle(cr, -w * 0.6 + sway, 3, w * 1.2, 2.6);
      shadeFlat(cr, look_.trim, 0.8);
      star(cr, w * 0.05, -kTorso * 0.5, 3.6, 1.6, 5);
      shadeFlat(cr, look_.trim, 0.8);
      break;
    }
    case 4: {
      ellipse(cr, 0, -kTorso * 0.5, w * 0.5, kTorso * 0.62);
      shade(cr, look_.body);
      ellipse(cr, w * 0.08, -kTorso * 0.42, w * 0.28, kTorso * 0.34);
      shadeFlat(cr, lighter(look_.body, 0.45), 1);
      cairo_rectangle(cr, -w * 0.5, -3, w, 3.5);
      shadeFlat(cr, look_.trim, 1);
      break;
    }
    default: {
      // The box runs from 21 above the hip line to 2 below it, so it covers the tops of the legs
      // painted before it.
      roundedRect(cr, -w / 2, -kTorso - 1, w, kTorso + 3, 6);
      shade(cr, look_.body);
      if (role_ == 1 || role_ == 5) {
        star(cr, 1.5, -kTorso * 0.5, 4, 1.8, 5);
        shadeFlat(cr, look_.trim, 0.8);
      } else {
        cairo_rectangle(cr, -w / 2, -6, w, 3);
        shadeFlat(cr, look_.trim, 0.9);
      }
      break;
    }
  }
}

void HeroRig::drawTails(cairo_t* cr, const HeroPose& pose) const {
  if (role_ != 1 && role_ != 2) return;
  // Scarf (role 1) or headband tails (role 2) stream behind and wave.
  double baseY = role_ == 1 ? -kTorso - 1 : -kTorso - kHeadRadius * 1.15;
  Rgb colour = role_ == 1 ? look_.trim : look_.trim;
  for (int tail = 0; tail < 2; ++tail) {
    // The second tail is 1.3 radians ahead in the wave, which keeps the two from moving as one.
    double wave = std::sin(pose.flutter + tail * 1.3) * 4;
    double length = role_ == 1 ? 20 - tail * 5 : 22 - tail * 4;
    cairo_new_path(cr);
    cairo_move_to(cr, -2, baseY - 2);
    // Wave enters the two control points with opposite signs and bends the tail into an S. The
    // second curve returns 4 to 6 units lower, and both meet at the tip.
    cairo_curve_to(cr, -length * 0.4, baseY - 4 + wave, -length * 0.7, baseY + 2 - wave, -length, baseY + wave);
    cairo_curve_to(cr, -length * 0.7, baseY + 6 - wave, -length * 0.4, baseY + 2 + wave, -2, baseY + 3);
    cairo_close_path(cr);
    shade(cr, tail == 0 ? colour : darker(colour, 0.15), 1.2);
  }
}

void HeroRig::drawFace(cairo_t* cr, double r, Face face) const {
  // Eyes and mouth are shifted towards +x to turn the face that way. With r = 13 the eyes sit at
  // 2.3 and 7.8, and the first is drawn a tenth smaller.
  double ex = r * 0.18, ey = -r * 0.05, gap = r * 0.42;
  for (int eye = 0; eye < 2; ++eye) {
    double x = ex + eye * gap;
    double size = eye == 0 ? 0.9 : 1.0;
    if (face == Face::Hurt) {
      cairo_new_path(cr);
      cairo_move_to(cr, x - 2.5, ey - 2.5);
      cairo_line_to(cr, x + 2.5, ey + 2.5);
      cairo_move_to(cr, x + 2.5, ey - 2.5);
      cairo_line_to(cr, x - 2.5, ey + 2.5);
      outline(cr, 1.6);
    } else if (face == Face::Sleepy) {
      cairo_new_path(cr);
      // Going from 0.1 to 0.9 of M_PI passes through straight down, so the closed lid sags. The
      // smile below is made the same way.
      cairo_arc(cr, x, ey, 2.4, 0.1 * M_PI, 0.9 * M_PI);
      outline(cr, 1.5);
    } else {
      ellipse(cr, x, ey, 2.6 * size, 3.6 * size);
      shadeFlat(cr, {1, 1, 1}, 1.1);
      ellipse(cr, x + 0.9, ey + 0.4, 1.5 * size, 2.2 * size);
      setColour(cr, palette::kInk);
      cairo_fill(cr);
      cairo_arc(cr, x + 0.3, ey - 1.0, 0.7, 0, 2 * M_PI);
      setColour(cr, {1, 1, 1});
      cairo_fill(cr);
      if (face == Face::Determined) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 2.6, ey - 5.2 + (eye == 0 ? 0 : 0.8));
        cairo_line_to(cr, x + 2.6, ey - 4.0 + (eye == 0 ? 0.8 : 0));
        outline(cr, 1.4);
      }
    }
  }
  // Mouth.
  double mx = r * 0.42, my = r * 0.45;
  cairo_new_path(cr);
  if (face == Face::Hurt || face == Face::Shout) {
    ellipse(cr, mx, my, 2.6, face == Face::Shout ? 3.2 : 2.2);
    shadeFlat(cr, rgb(0x8a1f2a), 1);
  } else if (face == Face::Frozen) {
    cairo_move_to(cr, mx - 3, my);
    // Four strokes of 1.5 go up and down by 1 around the mouth line and span 6 in total, as
    // chattering teeth.
    for (int i = 0; i < 4; ++i) cairo_line_to(cr, mx - 3 + (i + 1) * 1.5, my + (i % 2 == 0 ? -1 : 1));
    outline(cr, 1.2);
  } else {
    cairo_arc(cr, mx, my - 1.5, 3.2, 0.15 * M_PI, 0.85 * M_PI);
    outline(cr, 1.4);
  }
  // Cheek.
  ellipse(cr, r * 0.05, r * 0.38, 2.4, 1.5);
  setColour(cr, rgb(0xff6a6a), 0.45);
  cairo_fill(cr);
}

void HeroRig::drawHair(cairo_t* cr, double r, const HeroPose& pose) const {
  switch (role_) {
    case 1:
    case 5: {
      // Spiky hair sweeping back (the god form adds a crown).
      cairo_new_path(cr);
      cairo_move_to(cr, r * 0.75, -r * 0.35);
      // Points in units of r, tips and notches in turn, running from the forehead over the crown
      // to the nape. The curve after the loop comes back across the brow as the hairline.
      const double spikes[][2] = {{0.55, -1.25}, {0.2, -0.85}, {-0.2, -1.4}, {-0.45, -0.85}, {-0.95, -1.15},
                                  {-0.85, -0.55}, {-1.45, -0.45}, {-0.95, 0.1}, {-1.2, 0.55}, {-0.7, 0.45}};
      for (const auto& spike : spikes) cairo_line_to(cr, spike[0] * r, spike[1] * r);
      cairo_curve_to(cr, -0.6 * r, 0.0, -0.3 * r, -0.5 * r, 0.75 * r, -0.35 * r);
      cairo_close_path(cr);
      shade(cr, look_.hair);
      if (role_ == 5) {
        polygon(cr, {{-r * 0.7, -r * 0.8}, {-r * 0.8, -r * 1.45}, {-r * 0.35, -r * 1.1}, {0, -r * 1.6},
                     {r * 0.35, -r * 1.1}, {r * 0.8, -r * 1.45}, {r * 0.7, -r * 0.8}});
        shade(cr, palette::kGold, 1.2);
      }
      break;
    }
    case 2: {
      // Hood: covers the head but the face, with a headband knot.
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, r * 1.08, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      ellipse(cr, r * 0.38, r * 0.08, r * 0.62, r * 0.55);
      // Under the even-odd rule the area inside both shapes is left unpainted, so the face drawn
      // earlier shows through the hood.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      shade(cr, look_.hair);
      // The fill rule stays in the context until it is changed or restored, so it is put back
      // before the headband and later shapes are filled.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_rectangle(cr, -r * 1.08, -r * 0.62, r * 2.1, r * 0.26);
      shadeFlat(cr, look_.trim, 1);
      break;
    }
    case 3: {
      // Tall pointed hat with a bent, swaying tip and a gold star.
      double sway = std::sin(pose.flutter) * 3;
      ellipse(cr, 0, -r * 0.55, r * 1.35, r * 0.32);
      shade(cr, look_.hair);
      cairo_new_path(cr);
      cairo_move_to(cr, -r * 0.85, -r * 0.6);
      // Sway moves the tip alone. The hat's two lower corners stay fixed on the brim.
      cairo_curve_to(cr, -r * 0.6, -r * 1.2, -r * 0.6, -r * 1.5, -r * 1.45 + sway, -r * 1.6);
      cairo_curve_to(cr, -r * 0.2, -r * 1.75, r * 0.6, -r * 1.4, r * 0.85, -r * 0.6);
      cairo_close_path(cr);
      shade(cr, look_.hair);
      star(cr, r * 0.05, -r * 1.0, 3.6, 1.6, 5);
      shadeFlat(cr, look_.trim, 0.9);
      break;
    }
    default: {
      // Round helmet with a visor band and an antenna.
      double wobble = std::sin(pose.flutter) * 2;
      cairo_new_path(cr);
      cairo_move_to(cr, -r * 0.1, -r * 1.3);
      cairo_line_to(cr, -r * 0.3 + wobble, -r * 1.75);
      outline(cr, 1.8);
      cairo_arc(cr, -r * 0.3 + wobble, -r * 1.8, 2.6, 0, 2 * M_PI);
      shadeRadial(cr, palette::kDanger, 1.1);
      cairo_new_path(cr);
      // From M_PI to 2 * M_PI the arc passes over the top and closes along a flat lower edge. It
      // is painted after the antenna so that the dome, reaching 1.52 r, hides the antenna's foot
      // at 1.3 r.
      cairo_arc(cr, 0, -r * 0.42, r * 1.1, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      shadeRadial(cr, look_.hair);
      cairo_rectangle(cr, -r * 1.1, -r * 0.56, r * 2.2, r * 0.26);
      shadeFlat(cr, look_.trim, 1);
      break;
    }
  }
}

// The pilot's helmet: a white shell with a gold stripe and a dark visor
// over the whole face, a highlight across the glass.
void HeroRig::drawHelmet(cairo_t* cr, double r) const {
  cairo_arc(cr, 0, 0, r * 1.12, 0, 2 * M_PI);
  shadeRadial(cr, look_.hair);
  cairo_new_path(cr);
  // The stripe is a piece of ring between 0.86 r and 1.12 r, from the back of the shell to its
  // top.
  cairo_arc(cr, 0, 0, r * 1.12, 1.12 * M_PI, 1.5 * M_PI);
  cairo_arc_negative(cr, 0, 0, r * 0.86, 1.5 * M_PI, 1.12 * M_PI);
  cairo_close_path(cr);
  shadeFlat(cr, look_.trim, 0);
  ellipse(cr, r * 0.42, r * 0.08, r * 0.62, r * 0.5);
  shade(cr, rgb(0x1e2a48), 1.4);
  ellipse(cr, r * 0.55, -r * 0.12, r * 0.3, r * 0.12);
  setColour(cr, {1, 1, 1}, 0.6);
  cairo_fill(cr);
}

void HeroRig::drawHeadAt(cairo_t* cr, const HeroPose& pose) const {
  // The visor hides the face, so for role 6 the pose's expression has no effect.
  if (role_ == 6) {
    drawHelmet(cr, kHeadRadius);
    return;
  }
  double r = role_ == 4 ? kHeadRadius * 1.05 : kHeadRadius;
  // Role 2 wears a hood, so it gets just a patch of skin for the face instead of a whole head with
  // an ear.
  if (role_ != 2) {
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    shadeRadial(cr, look_.skin);
    // Ear on the far side of the face.
    ellipse(cr, -r * 0.35, r * 0.12, 2.6, 3.4);
    shadeFlat(cr, darker(look_.skin, 0.1), 1.1);
  }
  if (role_ == 2) {
    cairo_arc(cr, r * 0.3, r * 0.08, r * 0.7, 0, 2 * M_PI);
    shadeRadial(cr, look_.skin, 0);
  }
  drawFace(cr, r, pose.face);
  // Hair must follow the face, because hats, helmet and headband overlap the forehead.
  drawHair(cr, r, pose);
  if (pose.face == Face::Frozen) {
    // Frost on the cheeks.
    ellipse(cr, 0, r * 0.2, r * 0.9, r * 0.5);
    setColour(cr, palette::kIce, 0.35);
    cairo_fill(cr);
  }
}

void HeroRig::drawHead(cairo_t* cr, double x, double y, double size, const HeroPose& pose) const {
  // (x, y) is the middle of the head and size multiplies its radius: 2.5 gives 32.5 for a radius
  // of 13. Head tilt applies, but lean, spin and showHead are ignored.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size, size);
  cairo_rotate(cr, pose.headTilt * kDeg);
  drawHeadAt(cr, pose);
  cairo_restore(cr);
}

void HeroRig::draw(cairo_t* cr, double x, double y, const HeroPose& pose) const {
  double legLength = (kUpperLeg + kLowerLeg) * look_.legScale;
  // (x, y) is the ground point, and the hips sit above it by the leg length, 3 more and the rise.
  // Role 1 at rest has them at -25.
  double hipY = -legLength - 3 - pose.rise;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // A spinning hero turns about its middle, which moves to the frame's centre
  // as the turn grows, so a tucked somersault stays inside the frame.
  double middle = hipY - 12;
  double centring = std::min(1.0, std::abs(pose.spin) / 45);
  // Without spin this shift and the -middle below cancel, so the figure stays where it stood. From
  // 45 degrees on, either way, the pivot rests at 0.53 of kHeight above the ground, whatever the
  // rise.
  cairo_translate(cr, 0, middle + (-kHeight * 0.53 - middle) * centring);
  cairo_rotate(cr, pose.spin * kDeg);
  cairo_translate(cr, 0, -middle);
  cairo_translate(cr, 0, hipY);
  // Behind the body: tails, far arm, far leg.
  cairo_save(cr);
  // Lean turns tails, arms, torso and head about the hips. The legs are drawn outside these saved
  // blocks and stay where the pose puts them.
  cairo_rotate(cr, pose.lean * kDeg);
  drawTails(cr, pose);
  drawArm(cr, pose.shoulderBack, pose.elbowBack, false);
  cairo_restore(cr);
  drawLeg(cr, pose.hipBack, pose.kneeBack, false);
  drawLeg(cr, pose.hipFront, pose.kneeFront, true);
  cairo_save(cr);
  cairo_rotate(cr, pose.lean * kDeg);
  drawTorso(cr, pose);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rotate(cr, pose.lean * kDeg);
  // Places the head's centre 31 above the hips, a little less than torso plus radius, so that the
  // head overlaps the collar.
  double headY = -kTorso - kHeadRadius * 0.85;
  cairo_save(cr);
  cairo_translate(cr, 1, headY);
  cairo_rotate(cr, pose.headTilt * kDeg);
  if (pose.showHead) drawHeadAt(cr, pose);
  cairo_restore(cr);
  // The head tilt has been undone by now but the lean still holds. Drawn last, a raised front arm
  // passes in front of the face.
  drawArm(cr, pose.shoulderFront, pose.elbowFront, true);
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
