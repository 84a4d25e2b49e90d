// The heroes: run, roll, drop, hurt and ice-bound animations of the four roles,
// their own skills, the golden god form, and the pictures of them the screens show.
//
// Index
//   Poses           run, roll, drop, hurt, throw and slam poses
//   Frames          heroFrames, the role animations
//   Skills          role 2 tornado, role 3 dart, role 4 shockwave, iron skin, ice body
//   God form        godrun, godtail, eatgodrole.png
//   Pictures        portraits, names, intros, unlock notes, seated heroes, frozen previews
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/art/ArtSubjects.h"
#include "tools/assetgen/art/HeroRig.h"
#include "tools/assetgen/art/Kit.h"

namespace assetgen {

using namespace kit;

namespace {

// Frame size shared by heroFrames and addRoll, so that rolls, runs and drops place the hero alike:
// centred, with the feet 2 above the bottom edge.
constexpr double kFrameW = 64;
constexpr double kFrameH = 80;
constexpr double kTwoPi = 2 * M_PI;

// Indexed by role - 1, so it serves roles 1..4 and not the god form, which is rig 5.
const char* const kRoleNames[][2] = {{"小焰", "BLAZE"}, {"阿蓝", "AQUA"}, {"紫星", "NOVA"}, {"铁墩", "BOLT"}};

// Smooth step with zero slope at both ends: 0, 0.25, 0.5 and 1 give 0, 0.156, 0.5 and 1. It does
// not clamp, so callers must keep t within 0..1.
double ease(double t) { return t * t * (3 - 2 * t); }

// ============================================================================ Poses

HeroPose runPose(double t) {
  // One cycle holds two steps. The back leg repeats the front leg half a cycle later, and the arm
  // on a side swings against the leg on that side.
  double q = kTwoPi * t;
  HeroPose pose;
  pose.lean = 14;
  // The absolute sine lifts the body twice a cycle, at t = 0.25 and 0.75, when the legs are spread
  // widest.
  pose.rise = 2.5 * std::abs(std::sin(q));
  pose.hipFront = 42 * std::sin(q);
  // The cosine is positive while the hip angle grows, so the knee folds as the leg swings forward
  // and stays at 8 as it moves back. At t = 0 the front knee is at 83 and the back knee at 8.
  pose.kneeFront = 8 + 75 * std::max(0.0, std::cos(q));
  pose.hipBack = -42 * std::sin(q);
  pose.kneeBack = 8 + 75 * std::max(0.0, -std::cos(q));
  pose.shoulderFront = -50 * std::sin(q);
  pose.elbowFront = 75;
  pose.shoulderBack = 50 * std::sin(q);
  pose.elbowBack = 75;
  pose.headTilt = 2 * std::sin(2 * q);
  // Two whole waves per cycle, so cloth driven by the sine of flutter joins up when the run loops.
  pose.flutter = 2 * q;
  pose.face = Face::Determined;
  return pose;
}

// u runs over the whole jump rise: a stretch off the ground, then a tucked somersault.
HeroPose rollPose(double u) {
  HeroPose pose;
  pose.flutter = u * 12;
  if (u < 0.22) {
    // Rescales the first 22 percent of the rise to 0..1. The rest is rescaled the same way below,
    // and addRoll repeats the 0.22 split for its shrinking, so the numbers must change together.
    double s = u / 0.22;
    pose.lean = 4;
    pose.rise = 4 * s;
    pose.hipFront = 10;
    pose.kneeFront = 10 + 20 * s;
    pose.hipBack = -25;
    pose.kneeBack = 30;
    pose.shoulderFront = 60 + 100 * s;
    pose.elbowFront = 20;
    pose.shoulderBack = 50 + 100 * s;
    pose.elbowBack = 20;
    pose.face = Face::Shout;
    return pose;
  }
  double s = (u - 0.22) / 0.78;
  // The tuck is complete after a third of the somersault, at u = 0.48, and is then held.
  double tuck = std::min(1.0, s * 3);
  pose.rise = 10 * tuck;
  pose.lean = 10 + 20 * tuck;
  pose.hipFront = 85 * tuck;
  pose.kneeFront = 140 * tuck;
  pose.hipBack = 75 * tuck;
  pose.kneeBack = 130 * tuck;
  pose.shoulderFront = 60;
  pose.elbowFront = 100;
  pose.shoulderBack = 40;
  pose.elbowBack = 100;
  // Easing starts and ends the turn slowly: upside down at s = 0.5, which is u = 0.61, and upright
  // again at s = 1.
  pose.spin = 360 * ease(s);
  pose.face = Face::Happy;
  return pose;
}

// kind picks one of four ways to fall, and a number other than 1..3 gets the tucked one. Motion
// comes from one sine over t, so the pose at t = 1 would equal that at t = 0 and the animation
// loops. Its four frames see w as 0, 1, 0 and -1.
HeroPose dropPose(int kind, double t) {
  double w = std::sin(kTwoPi * t);
  HeroPose pose;
  pose.flutter = kTwoPi * t * 2;
  pose.lean = 4;
  switch (kind) {
    case 1:  // arms up, waving
      pose.shoulderFront = 155 + 15 * w;
      pose.elbowFront = 15;
      pose.shoulderBack = 145 - 15 * w;
      pose.elbowBack = 15;
      pose.hipFront = 25;
      pose.kneeFront = 45;
      pose.hipBack = -10;
      pose.kneeBack = 25;
      pose.face = Face::Happy;
      break;
    case 2:  // spread out like a skydiver
      pose.shoulderFront = 105 + 10 * w;
      pose.elbowFront = 10;
      pose.shoulderBack = -105 - 10 * w;
      // The rig adds the elbow to the shoulder angle, so a negative value carries the forearm
      // further back: -105 and -10 put it at -115.
      pose.elbowBack = -10;
      pose.hipFront = 30 + 5 * w;
      pose.kneeFront = 15;
      pose.hipBack = -30 - 5 * w;
      pose.kneeBack = 15;
      pose.face = Face::Shout;
      break;
    case 3:  // one knee up, pedalling
      pose.hipFront = 70 + 10 * w;
      pose.kneeFront = 95;
      pose.hipBack = -5 - 10 * w;
      pose.kneeBack = 15;
      pose.shoulderFront = 40 + 30 * w;
      pose.elbowFront = 60;
      pose.shoulderBack = -70 - 20 * w;
      pose.elbowBack = 30;
      pose.face = Face::Determined;
      break;
    default:  // knees tucked, arms flapping
      pose.hipFront = 55;
      pose.kneeFront = 100;
      pose.hipBack = 45;
      pose.kneeBack = 95;
      pose.shoulderFront = 120 + 35 * w;
      pose.elbowFront = 20;
      pose.shoulderBack = 110 - 35 * w;
      pose.elbowBack = 20;
      pose.face = Face::Happy;
      break;
  }
  return pose;
}

// The negative lean tips the hero backwards, and one sine drives lean, limbs and head, so the
// whole flail returns to its start after a cycle.
HeroPose hurtPose(double t) {
  double w = std::sin(kTwoPi * t);
  HeroPose pose;
  pose.lean = -18 + 6 * w;
  pose.hipFront = 35 + 15 * w;
  pose.kneeFront = 30;
  pose.hipBack = -25 - 10 * w;
  pose.kneeBack = 35;
  pose.shoulderFront = 140 + 20 * w;
  pose.elbowFront = -20;
  pose.shoulderBack = -140 - 20 * w;
  pose.elbowBack = 20;
  pose.headTilt = -12 + 6 * w;
  pose.flutter = kTwoPi * t;
  pose.face = Face::Hurt;
  return pose;
}

// A negative rise lowers the hips by 6 to go with the folded legs. Apart from the flutter, the
// front arm is what moves over t.
HeroPose crouchPose(double t, Face face) {
  HeroPose pose;
  pose.lean = 20;
  pose.rise = -6;
  pose.hipFront = 70;
  pose.kneeFront = 110;
  pose.hipBack = 20;
  pose.kneeBack = 100;
  pose.shoulderFront = 70 + 8 * std::sin(kTwoPi * t);
  pose.elbowFront = 30;
  pose.shoulderBack = -40;
  pose.elbowBack = 40;
  pose.flutter = kTwoPi * t;
  pose.face = face;
  return pose;
}

// Role 3 winds back and throws a star dart.
HeroPose throwPose(double t) {
  // The run pose supplies what is not overwritten below: the bent back elbow of 75, a rise of
  // about 1.5 and a slight head tilt.
  HeroPose pose = runPose(0.1);
  pose.hipFront = 25;
  pose.kneeFront = 20;
  pose.hipBack = -25;
  pose.kneeBack = 15;
  // The arm winds back to -70 by t = 0.5 and then sweeps 230 degrees forward. Both halves give -70
  // at the join, so there is no jump. The last of eight frames, t = 0.875, reaches about 124.
  double swing = t < 0.5 ? -70 * ease(t * 2) : -70 + 230 * ease((t - 0.5) * 2);
  pose.shoulderFront = swing;
  pose.elbowFront = t < 0.5 ? 60 : 10;
  pose.shoulderBack = 60;
  pose.lean = t < 0.5 ? -6 : 18;
  pose.face = Face::Shout;
  pose.flutter = kTwoPi * t;
  return pose;
}

// Role 4 hops and slams both fists into the ground.
HeroPose slamPose(double t) {
  HeroPose pose;
  // The hop peaks near t = 0.36 and is over near 0.71. Without the clamp the sine would go
  // negative and pull the limbs the wrong way after landing.
  double up = std::sin(std::min(1.0, t * 1.4) * M_PI);
  // Past 0.7 the hero is down: the body sinks by 4 and the hips and knees gain a fixed crouch.
  // With eight frames that covers the last two, t = 0.75 and 0.875.
  pose.rise = 5 * up - (t > 0.7 ? 4 : 0);
  pose.lean = t > 0.7 ? 18 : 0;
  pose.hipFront = 30 * up + (t > 0.7 ? 50 : 0);
  pose.kneeFront = 40 * up + (t > 0.7 ? 80 : 0);
  pose.hipBack = -20 * up + (t > 0.7 ? 30 : 0);
  pose.kneeBack = 40 * up + (t > 0.7 ? 70 : 0);
  // The fists climb from 60 to 170 and drop back to 60 in one step at t = 0.7. That sudden change
  // is the blow, so it is not eased.
  pose.shoulderFront = t < 0.7 ? 60 + 110 * ease(t / 0.7) : 60;
  pose.elbowFront = 10;
  pose.shoulderBack = t < 0.7 ? 50 + 110 * ease(t / 0.7) : 50;
  pose.elbowBack = 10;
  pose.face = Face::Shout;
  return pose;
}

// Hip and knee nearly cancel, 88 - 95 = -7, which lays the thigh level and lets the shin hang
// almost straight down. The head nods over the cycle and the eyes close for its last part.
HeroPose sitPose(double t) {
  HeroPose pose;
  pose.lean = -4;
  pose.rise = -9;
  pose.hipFront = 88;
  pose.kneeFront = 95;
  pose.hipBack = 80;
  pose.kneeBack = 85;
  pose.shoulderFront = 25;
  pose.elbowFront = 60;
  pose.shoulderBack = -15;
  pose.elbowBack = 30;
  pose.headTilt = 6 * std::sin(kTwoPi * t);
  pose.flutter = kTwoPi * t;
  pose.face = t > 0.7 ? Face::Sleepy : Face::Happy;
  return pose;
}

// ============================================================================ Frames

std::vector<Canvas> heroFrames(const ArtBook& book, const HeroRig& rig, int count,
                               const std::function<HeroPose(double)>& pose, double width = kFrameW,
                               double height = kFrameH) {
  // t is i / count and stops short of 1, since a frame at 1 would repeat the first pose of a
  // looping cycle. Eight frames run from 0 to 0.875.
  std::vector<Canvas> frames;
  for (int i = 0; i < count; ++i) {
    Canvas canvas = book.canvas(width, height);
    rig.draw(canvas.context(), width / 2, height - 2, pose(double(i) / count));
    frames.push_back(std::move(canvas));
  }
  return frames;
}

// Draws frames first to first + count - 1 of a rise cut into total steps, so that several
// animations can share one somersault. Role 1's second roll has first 4 and count 4 of 12, and so
// covers u = 4/12 to 7/12.
void addRoll(ArtBook& book, const HeroRig& rig, const std::string& name, int first, int count, int total) {
  // Every roll frame shows 0.04 s of the rise: 12 frames fill the 0.48 s the hero climbs.
  std::vector<Canvas> frames;
  for (int i = 0; i < count; ++i) {
    Canvas canvas = book.canvas(kFrameW, kFrameH);
    cairo_t* cr = canvas.context();
    double u = double(first + i) / total;
    // The tucked, turning hero shrinks a little while it is turned, so the whole
    // somersault fits the frame, and is back to full size when upright again.
    double turn = std::max(0.0, (u - 0.22) / 0.78);
    // The factor falls to 0.72 and stays there for turn between about 0.21 and 0.79, where 1.6
    // times the sine passes 1. At turn = 0.1 it is about 0.86, and during take-off turn is 0 and
    // the hero keeps full size.
    double shrink = 1 - 0.28 * std::min(1.0, 1.6 * std::sin(M_PI * turn));
    // Moving the centre to the origin, scaling and moving back shrinks the hero towards the middle
    // of the frame rather than its top left corner.
    cairo_translate(cr, kFrameW / 2, kFrameH * 0.5);
    cairo_scale(cr, shrink, shrink);
    cairo_translate(cr, -kFrameW / 2, -kFrameH * 0.5);
    rig.draw(cr, kFrameW / 2, kFrameH - 2, rollPose(u));
    frames.push_back(std::move(canvas));
  }
  book.animation(kGameSheet, {"quenz/role/", name, 0.04, 1}, std::move(frames));
}

// The hero crouched on a flying slab of ice, frost blowing off it.
std::vector<Canvas> iceboundFrames(const ArtBook& book, const HeroRig& rig) {
  // Frost, slab, hero and glint are painted in that order, so the hero stands on the ice and in
  // front of the frost. The same frames serve the animation and, through the first one, the still
  // preview.
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    double t = i / 4.0;
    Canvas canvas = book.canvas(84, 84);
    cairo_t* cr = canvas.context();
    for (int puff = 0; puff < 4; ++puff) {
      // Puffs drift right by 4 a frame and wrap within 10..40: puff 3 is at 37 in frame 0 and at
      // 11 in frame 1.
      double x = 10 + std::fmod(puff * 9 + i * 4, 30);
      glow(cr, x, 70 + (puff % 2) * 5, 6 + puff, palette::kIce, 0.7);
    }
    polygon(cr, {{8, 66}, {30, 60}, {78, 62}, {70, 76}, {20, 78}});
    shade(cr, palette::kIce);
    polygon(cr, {{20, 64}, {44, 62}, {36, 66}});
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
    rig.draw(cr, 46, 64, crouchPose(t, Face::Frozen));
    star(cr, 14 + 50 * t, 18 + 10 * t, 4, 1.2, 4, t);
    shadeFlat(cr, {1, 1, 1}, 0.8);
    frames.push_back(std::move(canvas));
  }
  return frames;
}

void addRoleAnimations(ArtBook& book, int role) {
  HeroRig rig(role);
  std::string prefix = "role" + std::to_string(role);
  book.animation(kGameSheet, {"quenz/role/", prefix + "_run", 0.07, -1}, heroFrames(book, rig, 8, runPose));
  int rolls = role == 1 ? 3 : 2;
  // The roll count must divide 12, or the end of the somersault would be left out. Role 1 gets
  // three parts of 4 frames, the others two parts of 6.
  int perRoll = 12 / rolls;
  for (int r = 0; r < rolls; ++r) addRoll(book, rig, prefix + "_roll" + std::to_string(r + 1), r * perRoll, perRoll, 12);
  // The fourth drop of role 1 reaches the default case of dropPose.
  int drops = role == 1 ? 4 : 3;
  for (int d = 1; d <= drops; ++d) {
    book.animation(kGameSheet, {"quenz/role/", prefix + "_drop" + std::to_string(d), 0.09, -1},
                   heroFrames(book, rig, 4, [d](double t) { return dropPose(d, t); }));
  }
  book.animation(kGameSheet, {"quenz/role/", prefix + "_underattack", 0.06, -1}, heroFrames(book, rig, 4, hurtPose));
  book.animation(kGameSheet, {"quenz/role/", prefix + "_icebound", 0.1, -1}, iceboundFrames(book, rig));
  if (role == 3) {
    book.animation(kGameSheet, {"quenz/role/", "role3_attack", 0.06, 1}, heroFrames(book, rig, 8, throwPose));
  }
  if (role == 4) {
    book.animation(kGameSheet, {"quenz/role/", "role4_attack", 0.06, 1}, heroFrames(book, rig, 8, slamPose));
  }
}

// ============================================================================ Skills

// Role 2 calls down a roaring water spout.
void addTornado(ArtBook& book) {
  std::vector<Canvas> frames;
  for (int i = 0; i < 8; ++i) {
    double t = i / 8.0;
    // The spout grows over three frames, 1/3, 2/3 and 1, holds, and fades to 0.7 and 0.4 in the
    // last two.
    double grow = std::min(1.0, (i + 1) / 3.0) * (i >= 6 ? 1 - (i - 5) * 0.3 : 1.0);
    Canvas canvas = book.canvas(140, 260);
    cairo_t* cr = canvas.context();
    glow(cr, 70, 150, 90 * grow, palette::kRole2, 0.5);
    // Bands run from the foot at y = 250 up to y = 34 while their half width grows from 14 to 58,
    // so upper bands overlap lower ones. The phase offset per band lets the bend travel along the
    // spout.
    for (int band = 0; band < 9; ++band) {
      double y = 250 - band * 27;
      double half = (14 + band * 5.5) * grow;
      double wobble = std::sin(band * 0.9 + t * kTwoPi) * 8 * grow;
      ellipse(cr, 70 + wobble, y, half, 11 * grow + 2);
      shade(cr, mix(palette::kRole2, palette::kIce, band / 9.0), 1.2);
      gloss(cr, 70 + wobble - half * 0.3, y - 4, half * 0.5, 3, 0.6);
    }
    for (int drop = 0; drop < 6; ++drop) {
      double a = drop * 1.1 + t * kTwoPi;
      ellipse(cr, 70 + std::cos(a) * 55 * grow, 120 + std::sin(a * 1.7) * 90, 3.5, 5);
      shadeFlat(cr, palette::kIce, 1);
    }
    frames.push_back(std::move(canvas));
  }
  book.animation(kGameSheet, {"quenz/role/", "role2_skill", 0.07, 1}, std::move(frames));
}

void addDart(ArtBook& book) {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas canvas = book.canvas(40, 40);
    cairo_t* cr = canvas.context();
    glow(cr, 20, 20, 19, palette::kRole3, 0.7);
    // Each frame turns the star by 22.5 degrees. Four frames make 90, after which a four-pointed
    // star looks the same, so the loop has no seam. The small star sits 45 degrees off, between
    // the large points.
    star(cr, 20, 20, 15, 6, 4, i * M_PI / 8);
    shade(cr, lighter(palette::kRole3, 0.4));
    star(cr, 20, 20, 6, 2.5, 4, i * M_PI / 8 + M_PI / 4);
    shadeFlat(cr, palette::kGold, 0.8);
    frames.push_back(std::move(canvas));
  }
  book.animation(kGameSheet, {"quenz/role/", "role3_dart", 0.05, -1}, std::move(frames));
}

void addShockwave(ArtBook& book) {
  std::vector<Canvas> frames;
  for (int i = 0; i < 7; ++i) {
    // Starts at 1/7 because at 0 the ring and the spread of the rocks would have no width.
    double t = (i + 1) / 7.0;
    Canvas canvas = book.canvas(220, 80);
    cairo_t* cr = canvas.context();
    double alpha = 1 - t * 0.6;
    ellipse(cr, 110, 70, 105 * t, 12 * t + 2);
    setColour(cr, palette::kRole4, 0.35 * alpha);
    cairo_fill(cr);
    for (int rock = 0; rock < 7; ++rock) {
      double x = 110 + (rock - 3) * 28 * t;
      // The middle rock is tallest, 30 against 12 at the ends. The sine is back at zero from t =
      // 0.77, so in the last two frames the 4 added here is what remains of a rock.
      double h = (30 - std::abs(rock - 3) * 6) * std::sin(std::min(1.0, t * 1.3) * M_PI) + 4;
      polygon(cr, {{x - 9, 76}, {x - 3, 76 - h}, {x + 4, 76 - h * 0.8}, {x + 9, 76}});
      shade(cr, mix(rgb(0xf0a040), palette::kRole4, 0.15));
    }
    glow(cr, 110, 60, 60 * t, palette::kGold, 0.7 * alpha);
    frames.push_back(std::move(canvas));
  }
  book.animation(kGameSheet, {"quenz/role/", "role4_skill", 0.06, 1}, std::move(frames));
}

void addIronSkin(ArtBook& book) {
  book.animation(kGameSheet, {"quenz/role/", "ironskin", 0.08, -1}, book.frames(6, 64, 64, [](cairo_t* cr, double t) {
    glow(cr, 32, 32, 31, rgb(0x9fc8ff), 0.55);
    cairo_arc(cr, 32, 32, 26, 0, kTwoPi);
    setColour(cr, rgb(0xd8e8ff), 0.3);
    cairo_fill(cr);
    // Steel plates turning round the shield, lit from the upper left.
    for (int plate = 0; plate < 8; ++plate) {
      // Over a cycle the ring turns by 45 degrees, the distance between two plates, so each plate
      // ends where its neighbour began and the loop closes.
      double a = plate * M_PI / 4 + t * M_PI / 4;
      cairo_new_path(cr);
      cairo_arc(cr, 32, 32, 27, a + 0.08, a + M_PI / 4 - 0.08);
      // Returning along the inner radius joins the two arcs into one curved plate. The 0.08 taken
      // off both ends leaves the gaps between plates.
      cairo_arc_negative(cr, 32, 32, 21, a + M_PI / 4 - 0.08, a + 0.08);
      cairo_close_path(cr);
      // M_PI / 8 moves from the plate's edge to its middle. The cosine is 1 when that middle
      // points to -135 degrees, which is up and left because y grows downwards.
      double lit = 0.5 + 0.5 * std::cos(a + M_PI / 8 + M_PI * 0.75);
      shadeFlat(cr, mix(rgb(0x6f8fc8), rgb(0xeaf2ff), lit), 1.1);
    }
    gloss(cr, 24, 18, 12, 6, 0.6);
  }));
}

// ============================================================================ God form

void addGodForm(ArtBook& book) {
  HeroRig god(5);
  std::vector<Canvas> run;
  for (int i = 0; i < 8; ++i) {
    Canvas canvas = book.canvas(150, 170);
    cairo_t* cr = canvas.context();
    glow(cr, 75, 90, 78, palette::kGold, 0.55);
    cairo_save(cr);
    cairo_scale(cr, 2.1, 2.1);
    // The scale applies to the position as well, so dividing by 2.1 puts the feet at (75, 166) of
    // the canvas.
    god.draw(cr, 75 / 2.1, 166 / 2.1, runPose(i / 8.0));
    cairo_restore(cr);
    run.push_back(std::move(canvas));
  }
  book.animation(kGodSheet, {"quenz/role/", "godrun", 0.06, -1}, std::move(run));
  std::vector<Canvas> tail;
  for (int i = 0; i < 4; ++i) {
    Canvas canvas = book.canvas(180, 110);
    cairo_t* cr = canvas.context();
    for (int streak = 0; streak < 5; ++streak) {
      double y = 20 + streak * 17 + std::sin(i * 1.5 + streak) * 4;
      // Lengths stay within 120..170 and the right end is fixed at 180, so the streaks flicker at
      // their left ends. Streak 2 in frame 1 has 74 + 23 = 97, wrapped to 47, and is 167 long.
      double len = 120 + std::fmod(streak * 37 + i * 23, 50);
      cairo_pattern_t* pattern = cairo_pattern_create_linear(180 - len, 0, 180, 0);
      cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 0.8, 0.2, 0);
      cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 0.95, 0.6, 0.9);
      roundedRect(cr, 180 - len, y - 5, len, 10, 5);
      cairo_set_source(cr, pattern);
      cairo_fill(cr);
      // Releases this function's own reference. The context took another in cairo_set_source, so
      // the order is sound.
      cairo_pattern_destroy(pattern);
    }
    for (int spark = 0; spark < 6; ++spark) {
      star(cr, std::fmod(spark * 31 + i * 17, 170) + 5, 15 + spark * 15, 5, 1.6, 4);
      shadeFlat(cr, palette::kSparkle, 0.6);
    }
    tail.push_back(std::move(canvas));
  }
  book.animation(kGodSheet, {"quenz/role/", "godtail", 0.06, -1}, std::move(tail));

  Canvas preview = book.canvas(240, 260);
  cairo_t* cr = preview.context();
  glow(cr, 120, 130, 125, palette::kGold, 0.7);
  cairo_save(cr);
  cairo_scale(cr, 3.2, 3.2);
  god.draw(cr, 120 / 3.2, 252 / 3.2, runPose(0.15));
  cairo_restore(cr);
  book.image("quenz/role/eatgodrole.png", preview);
}

// ============================================================================ Pictures

void addPortrait(ArtBook& book, const HeroRig& rig, int role) {
  Canvas canvas = book.canvas(120, 120);
  cairo_t* cr = canvas.context();
  cairo_arc(cr, 60, 60, 54, 0, kTwoPi);
  shadeRadial(cr, lighter(rig.colour(), 0.45), 3);
  cairo_save(cr);
  cairo_arc(cr, 60, 60, 51, 0, kTwoPi);
  // The clip keeps hair and hat inside the disc. It must be lifted by cairo_restore before the
  // gold ring is drawn, since the ring lies outside radius 51.
  cairo_clip(cr);
  HeroPose pose;
  pose.face = Face::Happy;
  // Role 3 sits 6 lower to leave room for its tall hat.
  rig.drawHead(cr, 57, role == 3 ? 76 : 70, 2.5, pose);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 60, 60, 54, 0, kTwoPi);
  setColour(cr, palette::kGold);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  outline(cr, 1.2);
  book.image("quenz/menu/role" + std::to_string(role) + "_por.png", canvas);
}

// Names are drawn white so the screens may tint them.
void addName(ArtBook& book, int role) {
  Canvas canvas = book.canvas(140, 44);
  caption(canvas.context(), kRoleNames[role - 1][0], kRoleNames[role - 1][1], 70, 22, 24, {1, 1, 1});
  book.image("quenz/menu/role" + std::to_string(role) + "_name.png", canvas);
}

void addIntro(ArtBook& book, const HeroRig& rig, int role) {
  // One row per role, in the order of kRoleNames: the skill's name as a pair, then its effect as a
  // pair. Another role needs a row in both tables.
  static const char* const kSkills[][4] = {
      {"奔跑健将", "Runner", "血量更多", "more life"},
      {"水龙卷", "Water Spout", "卷走头顶敌人", "sweeps foes away"},
      {"星光飞镖", "Star Dart", "远程击败敌人", "hits from afar"},
      {"震地拳", "Ground Slam", "震碎前方敌人", "shakes foes off"},
  };
  Canvas canvas = book.canvas(128, 190);
  cairo_t* cr = canvas.context();
  roundedRect(cr, 4, 4, 120, 182, 16);
  setColour(cr, palette::kUiPanel, 0.92);
  cairo_fill_preserve(cr);
  setColour(cr, rig.colour());
  cairo_set_line_width(cr, 3.5);
  cairo_stroke_preserve(cr);
  outline(cr, 1.2);
  caption(cr, kRoleNames[role - 1][0], kRoleNames[role - 1][1], 64, 36, 28, rig.colour());
  caption(cr, kSkills[role - 1][0], kSkills[role - 1][1], 64, 96, 20, palette::kUiButton);
  caption(cr, kSkills[role - 1][2], kSkills[role - 1][3], 64, 150, 16, palette::kFriendly);
  book.image("quenz/menu/role" + std::to_string(role) + "_intro.png", canvas);
}

// The picture is the same for the four roles and differs in file name alone.
void addUnlock(ArtBook& book, int role) {
  Canvas canvas = book.canvas(180, 56);
  cairo_t* cr = canvas.context();
  roundedRect(cr, 3, 3, 174, 50, 25);
  shade(cr, palette::kUiButtonRed, 2);
  caption(cr, "点击解锁", "TAP TO UNLOCK", 90, 28, 20, {1, 1, 1});
  book.image("quenz/menu/role" + std::to_string(role) + "_unlock.png", canvas);
}

// A tree stump to sit on.
void drawStump(cairo_t* cr, double cx, double top, double width) {
  roundedRect(cr, cx - width / 2, top, width, 26, 6);
  shade(cr, palette::kSoil);
  ellipse(cr, cx, top + 2, width / 2, 6);
  shadeFlat(cr, palette::kSand, 1.4);
  ellipse(cr, cx, top + 2, width / 4, 3);
  outline(cr, 0.8);
}

// The seated hero on a stump. Role 1 comes as a body and a separate bobbing
// head: the finish page hangs the head 18 points right of the body's middle with
// its bottom 100 points below the body picture's top, where the neck is drawn.
void addSeated(ArtBook& book, const HeroRig& rig, int role) {
  constexpr double kScale = 1.7, kW = 140, kH = 184;
  auto draw = [&](cairo_t* cr, const HeroPose& pose) {
    dropShadow(cr, 88, kH - 6, 50, 7);
    drawStump(cr, 86, kH - 36, 58);
    cairo_save(cr);
    cairo_scale(cr, kScale, kScale);
    // Feet are placed in canvas units and divided by the scale. They land at y = 162, below the
    // stump's top at 148, so the hero overlaps the stump it was painted after.
    rig.draw(cr, 84 / kScale, (kH - 22) / kScale, pose);
    cairo_restore(cr);
  };
  if (role == 1) {
    HeroPose pose = sitPose(0);
    // The body picture leaves out just the head. The head picture uses the same sitPose(0), so the
    // tilt is the same in both.
    pose.showHead = false;
    book.image("quenz/finish/role1sit_body.png", book.picture(kW, kH, [&](cairo_t* cr) { draw(cr, pose); }));
    book.image("quenz/finish/role1sit_head.png", book.picture(64, 64, [&](cairo_t* cr) {
      rig.drawHead(cr, 32, 43, kScale, sitPose(0));
    }));
    return;
  }
  book.animation(kBossSheet, {"quenz/anim/", "role" + std::to_string(role) + "_sit", 0.15, -1},
                 book.frames(8, kW, kH, [&](cairo_t* cr, double t) { draw(cr, sitPose(t)); }));
}

void addFrozenPreview(ArtBook& book, const HeroRig& rig, int role) {
  Canvas canvas = book.canvas(200, 200);
  cairo_t* cr = canvas.context();
  glow(cr, 100, 100, 98, palette::kIce, 0.6);
  // Takes the first ice-bound frame and enlarges it to fill the canvas. The 84 is the frame size
  // set in iceboundFrames and must follow it.
  iceboundFrames(book, rig)[0].paintInto(cr, 0, 0, 200.0 / 84);
  book.image("quenz/role/iceboundrole" + std::to_string(role) + ".png", canvas);
}

}  // namespace

// Adds the pictures that exist per role in the loop, then the skills and the god form once, as
// they belong to one role or are shared.
void addHeroArt(ArtBook& book) {
  for (int role = 1; role <= 4; ++role) {
    HeroRig rig(role);
    addRoleAnimations(book, role);
    addPortrait(book, rig, role);
    addName(book, role);
    addIntro(book, rig, role);
    addUnlock(book, role);
    addSeated(book, rig, role);
    addFrozenPreview(book, rig, role);
  }
  addTornado(book);
  addDart(book);
  addShockwave(book);
  addIronSkin(book);
  addGodForm(book);
}

}  // namespace assetgen
