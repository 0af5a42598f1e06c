/*
 * Draws numbers, points and list picks from one shared generator, so a seed repeats the whole
 * sequence as long as the calls come in the same order; NewGuid stays outside it.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/app_static.h"

namespace engine::Random {
namespace {

struct Source {
  std::mt19937_64 generator{std::random_device{}()};
};
AppStatic<Source> source;

}  // namespace

void Seed(std::uint64_t seed) { source->generator.seed(seed); }

int Range(int min, int max) {
  // The distribution includes both its ends, so Range(0, 3) yields 0, 1 or 2.
  return max > min ? std::uniform_int_distribution(min, max - 1)(source->generator) : min;
}

float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
float Value() { return std::uniform_real_distribution(0.f, 1.f)(source->generator); }

Vector2 InsideUnitCircle() {
  const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
  // Without the root, points would crowd towards the centre.
  return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

std::string NewGuid() {
  std::random_device device;
  std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[device() % 16];
  }
  return guid;
}

}  // namespace engine::Random
