/*
 * Computes easing curves from one ease-in function per family. `Evaluate` settles the ends,
 * `Linear` and `Spring` itself, and derives every other ease from the table by mirroring or
 * halving the ease-in.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCurvesPerFamily = 3;

template <int Exponent>
float Power(float t) {
  return std::pow(t, float(Exponent));
}
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever lower hops, played backwards.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto hop = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 1 / 4.f);
  return x < 2.5f ? hop(2.25f, 1 / 16.f) : hop(2.625f, 1 / 64.f);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Arrives early and trembles, ever faster and finer, into place.
float Spring(float t) {
  const float tremble = std::sin(kPi * t * (0.5f + 4 * t * t)) * (1 - t) * (1 - t);
  return 1 - Power<4>(1 - t) + 0.6f * tremble;
}

/// The ease-in of each family, in the order of `Ease`.
constexpr float (*kFamilies[])(float) = {Power<2>, Power<3>, Power<4>, Power<5>, Sine,
                                         Expo,     Circ,     Back,     Bounce,   Elastic};
// Fails to compile when the enum and the table drift apart, since `Evaluate` indexes the table
// without a bounds check.
static_assert(std::size(kFamilies) * kCurvesPerFamily == int(Ease::Spring) - int(Ease::InQuad));

}  // namespace

float Evaluate(Ease ease, float t) {
  // Exact ends matter here: `Expo(0)` is 2 to the power of -10, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Spring) return Spring(t);

  // `OutBack` has index 22: 22 / 3 picks family 7, `Back`, and 22 % 3 = 1 picks the out form.
  const int index = int(ease) - int(Ease::InQuad);
  const auto in = kFamilies[index / kCurvesPerFamily];
  switch (index % kCurvesPerFamily) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // Two half-size copies meet at 0.5; for `InOutQuad`, 0.75 gives 1 - 0.25 / 2 = 0.875.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
