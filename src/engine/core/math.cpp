/*
 * Supplies the geometry, easing and rotation arithmetic that is too long for the header. The
 * functions keep no state of their own; SmoothDamp leaves its velocity with the caller, who passes
 * the same variable back each frame. Euler and EulerAngles must agree on one order of turns, since
 * the second reads its angles out of the matrix which that order produces.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kNegligibleLength = 1e-5f;

/// Rounding must not make a level thing read as 359.9999.
float ReadableDegrees(double radians) {
  const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
  // A tiny negative angle rounds to negative zero, which is not below 0, so abs strips its sign;
  // -90 becomes 270.
  return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

}  // namespace

Rect Rect::Union(const Rect& other) const {
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

Rect Rect::Transformed(const Matrix& matrix) const {
  const Vector2 center{matrix * Vector4{Center(), 0, 1}};
  // The columns carry the two edges, and their absolute parts add up to the full size: 4 by 2
  // after a quarter turn gives (0, 4) + (2, 0) = (2, 4).
  return Around(center,
                glm::abs(Vector2{matrix[0]} * Width()) + glm::abs(Vector2{matrix[1]} * Height()));
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
  const float gap = target - current;
  if (std::abs(gap) <= maxStep || gap == 0) return target;
  return gap > 0 ? current + maxStep : current - maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime) {
  constexpr float kShortestTime = 1e-4f;
  const float frequency = 2 / std::max(smoothTime, kShortestTime);
  const float decay = std::exp(-frequency * Time::kDelta);
  const float gap = current - target;
  const float drift = (velocity + frequency * gap) * Time::kDelta;
  const float newGap = (gap + drift) * decay;
  // A changed sign means that the step crossed the target, so it lands there and drops its speed
  // instead of swinging back.
  if (gap * newGap < 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - frequency * drift) * decay;
  return target + newGap;
}

float Repeat(float value, float length) {
  // Flooring also wraps negatives: -1 with length 3 gives 2. The clamp catches results that
  // rounding pushes past an end.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

bool Approximately(Vector3 a, Vector3 b) { return glm::length(a - b) < kNegligibleLength; }

Vector2 Normalized(Vector2 vector) {
  const float length = glm::length(vector);
  return length > kNegligibleLength ? vector / length : Vector2{0};
}

// In doubles, so that a half turn about y leaks nothing into the depths that decide the draw order.
Quaternion Euler(Vector3 degrees) {
  const glm::dvec3 radians = glm::radians(glm::dvec3{degrees});
  return Quaternion{glm::angleAxis(radians.y, glm::dvec3{0, 1, 0}) *
                    glm::angleAxis(radians.x, glm::dvec3{1, 0, 0}) *
                    glm::angleAxis(radians.z, glm::dvec3{0, 0, 1})};
}

Vector3 EulerAngles(Quaternion rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
  // Rounding can carry the sine just past 1, where asin would give NaN.
  const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
  // Pointing straight up or down, y and z turn about one axis; y takes all of it.
  const bool upright = std::abs(sinX) > 0.999999;
  const double y = upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const double z = upright ? 0 : std::atan2(m[0][1], m[1][1]);
  return {ReadableDegrees(std::asin(sinX)), ReadableDegrees(y), ReadableDegrees(z)};
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
