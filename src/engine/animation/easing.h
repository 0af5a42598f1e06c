/*
 * Names the easing curves and offers them in two forms. `Evaluate` takes the curve as a value,
 * which suits eases read from content or stored in a tween. The `Easing` constants are plain
 * function pointers that also interpolate between two numbers, and they reach the same `Evaluate`
 * through `Between`.
 */
#pragma once

namespace engine {

/// Each family is listed as in, out, in-out.
enum class Ease {
  Linear,
  // From here to `Spring` the order is arithmetic: `Evaluate` divides the distance from `InQuad`
  // by three to find the family and takes the remainder for the form. A new family needs three
  // entries before `Spring` and its ease-in at the same place in `kFamilies`.
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  // Has no in and out forms, so it stays behind the last family, where it also marks the end of
  // the table.
  Spring,
};

/// Maps 0 to 0 and 1 to 1; some curves overshoot on the way. `t` is clamped to 0..1.
float Evaluate(Ease ease, float t);

/// A curve as a function that maps `value` 0 to `start` and 1 to `end`.
using EaseFunction = float (*)(float start, float end, float value);

/// `Easing::OutBounce(from, to, progress)`.
namespace Easing {

// The ease is a template argument, so each instance has the bare signature of `EaseFunction`.
template <Ease Kind>
float Between(float start, float end, float value) {
  // Returning `end` itself avoids the rounding of `start + (end - start)`. `OutQuad` from 10 to 20
  // at 0.5 gives 10 + 10 * 0.75 = 17.5.
  return value >= 1 ? end : start + (end - start) * Evaluate(Kind, value);
}

inline constexpr EaseFunction Linear = &Between<Ease::Linear>;
inline constexpr EaseFunction InQuad = &Between<Ease::InQuad>;
inline constexpr EaseFunction OutQuad = &Between<Ease::OutQuad>;
inline constexpr EaseFunction InOutQuad = &Between<Ease::InOutQuad>;
inline constexpr EaseFunction InCubic = &Between<Ease::InCubic>;
inline constexpr EaseFunction OutCubic = &Between<Ease::OutCubic>;
inline constexpr EaseFunction InOutCubic = &Between<Ease::InOutCubic>;
inline constexpr EaseFunction InQuart = &Between<Ease::InQuart>;
inline constexpr EaseFunction OutQuart = &Between<Ease::OutQuart>;
inline constexpr EaseFunction InOutQuart = &Between<Ease::InOutQuart>;
inline constexpr EaseFunction InQuint = &Between<Ease::InQuint>;
inline constexpr EaseFunction OutQuint = &Between<Ease::OutQuint>;
inline constexpr EaseFunction InOutQuint = &Between<Ease::InOutQuint>;
inline constexpr EaseFunction InSine = &Between<Ease::InSine>;
inline constexpr EaseFunction OutSine = &Between<Ease::OutSine>;
inline constexpr EaseFunction InOutSine = &Between<Ease::InOutSine>;
inline constexpr EaseFunction InExpo = &Between<Ease::InExpo>;
inline constexpr EaseFunction OutExpo = &Between<Ease::OutExpo>;
inline constexpr EaseFunction InOutExpo = &Between<Ease::InOutExpo>;
inline constexpr EaseFunction InCirc = &Between<Ease::InCirc>;
inline constexpr EaseFunction OutCirc = &Between<Ease::OutCirc>;
inline constexpr EaseFunction InOutCirc = &Between<Ease::InOutCirc>;
inline constexpr EaseFunction InBack = &Between<Ease::InBack>;
inline constexpr EaseFunction OutBack = &Between<Ease::OutBack>;
inline constexpr EaseFunction InOutBack = &Between<Ease::InOutBack>;
inline constexpr EaseFunction InBounce = &Between<Ease::InBounce>;
inline constexpr EaseFunction OutBounce = &Between<Ease::OutBounce>;
inline constexpr EaseFunction InOutBounce = &Between<Ease::InOutBounce>;
inline constexpr EaseFunction InElastic = &Between<Ease::InElastic>;
inline constexpr EaseFunction OutElastic = &Between<Ease::OutElastic>;
inline constexpr EaseFunction InOutElastic = &Between<Ease::InOutElastic>;
inline constexpr EaseFunction Spring = &Between<Ease::Spring>;

}  // namespace Easing

}  // namespace engine
