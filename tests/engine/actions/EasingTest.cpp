/*
 * Checks the easing curves as plain functions of time, with no nodes or actions involved. One list
 * of curves drives the checks on end points and mirroring, with each curve's default parameter,
 * while a table of reference values brings its own parameters and pins the shape between the ends.
 * A last test calls single curve functions directly to see that their parameter has an effect.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/actions/Easing.h"

using namespace stage;

namespace {

// Kept by hand: a curve missing here is skipped by the end point and mirror tests without any
// failure.
constexpr Easing kAll[] = {
    Easing::Linear,        Easing::In,         Easing::Out,          Easing::InOut,         Easing::ExponentialIn,
    Easing::ExponentialOut, Easing::ExponentialInOut, Easing::SineIn, Easing::SineOut,      Easing::SineInOut,
    Easing::ElasticIn,     Easing::ElasticOut, Easing::ElasticInOut, Easing::BounceIn,      Easing::BounceOut,
    Easing::BounceInOut,   Easing::BackIn,     Easing::BackOut,      Easing::BackInOut,
};

struct Samples {
  Easing curve;
  float parameter;
  // The order must match kTimes in CurvesMatchTheReferenceTable, which pairs the two by index.
  std::array<float, 5> values;  // at t = 0.1, 0.25, 0.5, 0.75, 0.9
};

// Reference values worked out from the textbook formulas (elastic period 0.3).
constexpr Samples kSamples[] = {
    {Easing::In, 2, {0.010000f, 0.062500f, 0.250000f, 0.562500f, 0.810000f}},
    {Easing::Out, 2, {0.316228f, 0.500000f, 0.707107f, 0.866025f, 0.948683f}},
    {Easing::InOut, 3, {0.004000f, 0.062500f, 0.500000f, 0.937500f, 0.996000f}},
    {Easing::ExponentialIn, 0, {0.001953f, 0.005524f, 0.031250f, 0.176777f, 0.500000f}},
    {Easing::ExponentialOut, 0, {0.500000f, 0.823223f, 0.968750f, 0.994476f, 0.998047f}},
    {Easing::ExponentialInOut, 0, {0.001953f, 0.015625f, 0.500000f, 0.984375f, 0.998047f}},
    {Easing::SineIn, 0, {0.012312f, 0.076120f, 0.292893f, 0.617317f, 0.843566f}},
    {Easing::SineOut, 0, {0.156434f, 0.382683f, 0.707107f, 0.923880f, 0.987688f}},
    {Easing::SineInOut, 0, {0.024472f, 0.146447f, 0.500000f, 0.853553f, 0.975528f}},
    {Easing::ElasticIn, 0.3f, {0.001953f, -0.005524f, -0.015625f, 0.088388f, -0.250000f}},
    {Easing::ElasticOut, 0.3f, {1.250000f, 0.911612f, 1.015625f, 1.005524f, 0.998047f}},
    {Easing::ElasticInOut, 0.3f, {-0.000977f, -0.007813f, 0.500000f, 1.007812f, 1.000977f}},
    {Easing::BounceIn, 0, {0.011875f, 0.027344f, 0.234375f, 0.527344f, 0.924375f}},
    {Easing::BounceOut, 0, {0.075625f, 0.472656f, 0.765625f, 0.972656f, 0.988125f}},
    {Easing::BounceInOut, 0, {0.030000f, 0.117188f, 0.500000f, 0.882812f, 0.970000f}},
    {Easing::BackIn, 0, {-0.014314f, -0.064137f, -0.087698f, 0.182590f, 0.591172f}},
    {Easing::BackOut, 0, {0.408828f, 0.817410f, 1.087697f, 1.064137f, 1.014314f}},
    {Easing::BackInOut, 0, {-0.037519f, -0.099682f, 0.500000f, 1.099682f, 1.037519f}},
};

}  // namespace

// Exact equality matters because raw formulas miss the ends: an exponential curve of 2^(10(t - 1))
// gives about 0.001 at t = 0, not 0.
TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  for (Easing curve : kAll) {
    float parameter = defaultEasingParameter(curve);
    EXPECT_EQ(ease(curve, 0, parameter), 0.0f) << static_cast<int>(curve);
    EXPECT_EQ(ease(curve, 1, parameter), 1.0f) << static_cast<int>(curve);
  }
}

TEST(Easing, CurvesMatchTheReferenceTable) {
  constexpr float kTimes[] = {0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
  for (const Samples& row : kSamples) {
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(ease(row.curve, kTimes[i], row.parameter), row.values[i], 2e-5f)
          << "curve " << static_cast<int>(row.curve) << " at t=" << kTimes[i];
    }
  }
}

TEST(Easing, MirroredCurvePlaysTheCurveBackwards) {
  for (Easing curve : kAll) {
    // Out raises t to 1/rate, which undoes In but is not its mirror image: at t = 0.25 and rate 2,
    // Out gives 0.5, while In played backwards gives 1 - 0.75^2 = 0.4375.
    if (curve == Easing::In || curve == Easing::Out) continue;  // the rate pair swaps powers instead
    float parameter = defaultEasingParameter(curve);
    for (float t : {0.05f, 0.3f, 0.5f, 0.8f}) {
      EXPECT_NEAR(ease(mirrored(curve), t, parameter), 1 - ease(curve, 1 - t, parameter), 1e-5f)
          << static_cast<int>(curve) << " at " << t;
    }
  }
  EXPECT_EQ(mirrored(Easing::In), Easing::Out);
  EXPECT_EQ(mirrored(Easing::Out), Easing::In);
}

TEST(Easing, PlainFunctionsTakeTheirParameters) {
  EXPECT_NEAR(easeIn(0.5f, 3), 0.125f, 1e-6f);
  // The cube root of 0.125 takes the previous line's result back to 0.5.
  EXPECT_NEAR(easeOut(0.125f, 3), 0.5f, 1e-6f);
  // A longer period swings more slowly: the first overshoot comes later.
  EXPECT_GT(easeElasticOut(0.2f, 0.3f), 1.0f);
  // At t = 0.2 a period of 0.3 gives about 1.125, while 0.9 gives about 0.957, still short of the
  // first crossing.
  EXPECT_LT(easeElasticOut(0.2f, 0.9f), 1.0f);
}
