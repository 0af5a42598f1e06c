/*
 * Gives each distinct layer name a small index, its place in one shared list that starts with
 * "Default" at 0.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kMostLayers = 32;

// Names are only ever appended, and a deque leaves its elements in place then, so views from
// `Name` stay valid.
std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  std::deque<std::string>& names = Names();
  const auto place = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  // `place` reaches 32 only when the list is full and lacks the name; a 33rd layer would have no
  // bit in the mask.
  if (place == kMostLayers) throw std::length_error("too many layers");
  if (place == names.size()) names.emplace_back(name);
  index = static_cast<std::uint8_t>(place);
}

std::string_view Layer::Name() const { return Names()[index]; }

}  // namespace engine
