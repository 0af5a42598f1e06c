#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

/// The run's one source of chance; unseeded, it differs from launch to launch.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);
/// 0..1.
float Value();
Vector2 InsideUnitCircle();

/// Throws for an empty list.
template <class List>
const auto& Pick(const List& list) {
  if (std::empty(list)) throw std::out_of_range("nothing to pick from");
  return list[Range(0, static_cast<int>(std::size(list)))];
}

/// Lower-case hexadecimal digits in groups of 8-4-4-4-12. These name files, so they never repeat
/// with the seed.
std::string NewGuid();

}  // namespace engine::Random
