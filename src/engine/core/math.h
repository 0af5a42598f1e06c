#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle, y up.
struct Rect {
  Vector2 min{};
  Vector2 max{};

  static Rect FromSize(Vector2 corner, Vector2 size) { return {corner, corner + size}; }
  static Rect Around(Vector2 center, Vector2 size) {
    return {center - size / 2.f, center + size / 2.f};
  }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Size() const { return {Width(), Height()}; }
  Vector2 Center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }

  /// Edges count as inside, here and in `Overlaps`.
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return other.min.x <= max.x && other.max.x >= min.x && other.min.y <= max.y &&
           other.max.y >= min.y;
  }
  /// The smallest rectangle that holds both.
  Rect Union(const Rect& other) const;
  /// The bounds of this rectangle's corners after a transform.
  Rect Transformed(const Matrix& matrix) const;

  bool operator==(const Rect&) const = default;
};

/// Tests the lower limit first, and so allows `min` > `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "write the start as a float");
  return from + (to - from) * t;
}
/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);

/// One frame of a critically damped approach that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime);

/// Wraps into 0..`length`.
float Repeat(float value, float length);
/// Rises from 0 to `length` and falls back, over and over.
float PingPong(float value, float length);

/// Equal but for rounding.
bool Approximately(Vector3 a, Vector3 b);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);

/// Degrees, applied about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// Degrees, each in 0..360.
Vector3 EulerAngles(Quaternion rotation);
/// The shorter way round; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

}  // namespace engine
