#pragma once
// Penner's easing curves as plain functions of progress t in 0..1, and the
// Easing names that EaseAction and other code pick them by. Every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1; elastic and back curves leave
// 0..1 in between, bounce curves touch 1 (or 0) before the end.
//
// Index: rate curves (power of t), exponential, sine, elastic (period: the length
// of one swing, as a fraction of the whole), bounce, back (overshoot 1.70158),
// then the Easing names with their dispatch.
namespace stage {

// ---- Rate curves: t to the power rate (in), 1 / rate (out), in-out of power rate.
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

// ---- Exponential
float easeExponentialIn(float t);
float easeExponentialOut(float t);
float easeExponentialInOut(float t);

// ---- Sine
float easeSineIn(float t);
float easeSineOut(float t);
float easeSineInOut(float t);

// ---- Elastic
constexpr float kDefaultElasticPeriod = 0.3f;
float easeElasticIn(float t, float period = kDefaultElasticPeriod);
float easeElasticOut(float t, float period = kDefaultElasticPeriod);
float easeElasticInOut(float t, float period = kDefaultElasticPeriod);

// ---- Bounce
float easeBounceIn(float t);
float easeBounceOut(float t);
float easeBounceInOut(float t);

// ---- Back
float easeBackIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);

// ---- Names
enum class Easing {
  Linear,
  In,
  Out,
  InOut,
  ExponentialIn,
  ExponentialOut,
  ExponentialInOut,
  SineIn,
  SineOut,
  SineInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  BackIn,
  BackOut,
  BackInOut,
};

// The parameter a curve takes when none is given: rate 2 for the rate curves,
// kDefaultElasticPeriod for the elastic ones, 0 (unused) for the rest.
float defaultEasingParameter(Easing curve);
// The curve at t; parameter is the rate or the elastic period, unused by the others.
float ease(Easing curve, float t, float parameter);
// The curve for playing an eased action backwards: In and Out swap, InOut and
// Linear stay. For every family but the rate curves this is the exact mirror,
// ease(mirrored(c), t) == 1 - ease(c, 1 - t); the rate pair swaps t^rate and
// t^(1/rate).
Easing mirrored(Easing curve);

}  // namespace stage
