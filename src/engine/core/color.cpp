/*
 * Turns hex text into channels from 0 to 1 and back. Alpha is 1 where the text leaves it out, and
 * the written form has no leading '#', which parsing requires.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const bool isShort = text.size() == 3 || text.size() == 4;
  if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = isShort ? 1 : 2;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Comparing the stop position also catches a bad second digit, as in "1G".
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
      return std::nullopt;
    }
    // Dividing by 15 equals doubling the digit: 8 / 15 is 0x88 / 255.
    channels[i] = static_cast<float>(value) / (isShort ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::Hex() const {
  // Clamping keeps each channel to two digits.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
