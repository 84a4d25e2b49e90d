// Penner's easing curves. Index: end points, rate, exponential, sine, elastic,
// bounce, back, dispatch by name.
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace stage {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// Pins the end points, which the formulas only reach up to rounding.
template <class Curve>
float pinned(float t, Curve curve) {
  // For the exponential in curve the gap is larger than rounding: its formula gives 2^-10, about
  // 0.001, at 0. Values outside 0..1 go on to the formula.
  if (t == 0 || t == 1) return t;
  return curve(t);
}

// An in-out curve made of an in curve on the first half and its mirror on the second.
template <class Curve>
float inOut(float t, Curve in) {
  // Each half runs the curve at double speed and half height. If in squares its argument, t = 0.25
  // gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

// ---- Rate

float easeIn(float t, float rate) {
  return pinned(t, [rate](float x) { return std::pow(x, rate); });
}

float easeOut(float t, float rate) {
  // The inverse of easeIn, not its mirror: at rate 2, x = 0.25 gives 0.5, while the mirror would
  // give 1 - 0.75^2 = 0.4375.
  return pinned(t, [rate](float x) { return std::pow(x, 1 / rate); });
}

float easeInOut(float t, float rate) {
  return pinned(t, [rate](float x) { return inOut(x, [rate](float y) { return std::pow(y, rate); }); });
}

// ---- Exponential

float easeExponentialIn(float t) {
  // Doubles with each tenth of the way: 0.5 gives about 0.031, 0.9 gives 0.5.
  return pinned(t, [](float x) { return std::exp2(10 * (x - 1)); });
}

float easeExponentialOut(float t) {
  return pinned(t, [](float x) { return 1 - std::exp2(-10 * x); });
}

float easeExponentialInOut(float t) {
  return pinned(t, [](float x) { return inOut(x, easeExponentialIn); });
}

// ---- Sine

float easeSineIn(float t) {
  return pinned(t, [](float x) { return 1 - std::cos(x * kPi / 2); });
}

float easeSineOut(float t) {
  return pinned(t, [](float x) { return std::sin(x * kPi / 2); });
}

float easeSineInOut(float t) {
  // Half a cosine wave has both the slow start and the slow end, so inOut is not needed; x = 0.25
  // gives about 0.146.
  return pinned(t, [](float x) { return (1 - std::cos(x * kPi)) / 2; });
}

// ---- Elastic

float easeElasticIn(float t, float period) {
  return pinned(t, [period](float x) {
    // A quarter of a period puts the sine at -1 when progress is 1, so the formula lands on 1
    // there. The period is a divisor below and must not be 0.
    const float shift = period / 4;
    // From here x runs from -1 to 0, and the swing's height exp2(10 * x) grows from about 0.001 to
    // 1.
    x -= 1;
    return -std::exp2(10 * x) * std::sin((x - shift) * 2 * kPi / period);
  });
}

// Needs no pinning of its own: 1 - t swaps 0 and 1, and easeElasticIn returns both unchanged.
float easeElasticOut(float t, float period) { return 1 - easeElasticIn(1 - t, period); }

float easeElasticInOut(float t, float period) {
  return pinned(t, [period](float x) { return inOut(x, [period](float y) { return easeElasticIn(y, period); }); });
}

// ---- Bounce

// Four parabolas of falling height, each k * (x - centre)^2 + top.
float easeBounceOut(float t) {
  return pinned(t, [](float x) {
    constexpr float k = 7.5625f;
    auto arc = [](float d, float top) { return k * d * d + top; };
    // k is 2.75 squared, so this arc reaches 1 just at x = 1 / 2.75, about 0.364.
    if (x < 1 / 2.75f) return arc(x, 0);
    // Meets its neighbours at 1: the edges lie 0.5 / 2.75 from the centre, where k * d * d is
    // 0.25, added to 0.75. The later arcs join in the same way, so k, centres and tops must change
    // together.
    if (x < 2 / 2.75f) return arc(x - 1.5f / 2.75f, 0.75f);
    if (x < 2.5f / 2.75f) return arc(x - 2.25f / 2.75f, 0.9375f);
    return arc(x - 2.625f / 2.75f, 0.984375f);
  });
}

float easeBounceIn(float t) { return 1 - easeBounceOut(1 - t); }

float easeBounceInOut(float t) {
  return pinned(t, [](float x) { return inOut(x, easeBounceIn); });
}

// ---- Back

float easeBackIn(float t) {
  // Below 0 until x passes 1.70158 / 2.70158, about 0.63: x = 0.5 gives 0.25 * (1.35079 -
  // 1.70158), about -0.088. At 1 the bracket is 1.
  return pinned(t, [](float x) { return x * x * ((kBackOvershoot + 1) * x - kBackOvershoot); });
}

float easeBackOut(float t) { return 1 - easeBackIn(1 - t); }

float easeBackInOut(float t) {
  return pinned(t, [](float x) {
    // inOut halves the dip, so the factor is raised to about 2.595: its dip of about 0.2 becomes
    // 0.1, as deep as that of easeBackIn.
    constexpr float s = kBackOvershoot * 1.525f;
    return inOut(x, [](float y) { return y * y * ((s + 1) * y - s); });
  });
}

// ---- Names

float defaultEasingParameter(Easing curve) {
  switch (curve) {
    case Easing::In:
    case Easing::Out:
    case Easing::InOut:
      return 2;
    case Easing::ElasticIn:
    case Easing::ElasticOut:
    case Easing::ElasticInOut:
      return kDefaultElasticPeriod;
    default:
      return 0;
  }
}

float ease(Easing curve, float t, float parameter) {
  switch (curve) {
    case Easing::Linear: return t;
    case Easing::In: return easeIn(t, parameter);
    case Easing::Out: return easeOut(t, parameter);
    case Easing::InOut: return easeInOut(t, parameter);
    case Easing::ExponentialIn: return easeExponentialIn(t);
    case Easing::ExponentialOut: return easeExponentialOut(t);
    case Easing::ExponentialInOut: return easeExponentialInOut(t);
    case Easing::SineIn: return easeSineIn(t);
    case Easing::SineOut: return easeSineOut(t);
    case Easing::SineInOut: return easeSineInOut(t);
    case Easing::ElasticIn: return easeElasticIn(t, parameter);
    case Easing::ElasticOut: return easeElasticOut(t, parameter);
    case Easing::ElasticInOut: return easeElasticInOut(t, parameter);
    case Easing::BounceIn: return easeBounceIn(t);
    case Easing::BounceOut: return easeBounceOut(t);
    case Easing::BounceInOut: return easeBounceInOut(t);
    case Easing::BackIn: return easeBackIn(t);
    case Easing::BackOut: return easeBackOut(t);
    case Easing::BackInOut: return easeBackInOut(t);
  }
  // Reached only with a value outside the enumeration, which then acts as Linear. Without a
  // default label above, compilers can warn when a new curve has no case.
  return t;
}

Easing mirrored(Easing curve) {
  switch (curve) {
    case Easing::In: return Easing::Out;
    case Easing::Out: return Easing::In;
    case Easing::ExponentialIn: return Easing::ExponentialOut;
    case Easing::ExponentialOut: return Easing::ExponentialIn;
    case Easing::SineIn: return Easing::SineOut;
    case Easing::SineOut: return Easing::SineIn;
    case Easing::ElasticIn: return Easing::ElasticOut;
    case Easing::ElasticOut: return Easing::ElasticIn;
    case Easing::BounceIn: return Easing::BounceOut;
    case Easing::BounceOut: return Easing::BounceIn;
    case Easing::BackIn: return Easing::BackOut;
    case Easing::BackOut: return Easing::BackIn;
    // Linear and the in-out curves are symmetric about t = 0.5, so they are their own mirrors.
    default: return curve;
  }
}

}  // namespace stage
