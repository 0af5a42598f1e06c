#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/vocabulary.h"

/// Colours in room files.
namespace zorpa::SavedColor {

/// Nothing when a channel is no number or is negative. Larger ones are held to 1.
std::optional<Color> FromChannels(const Json& r, const Json& g, const Json& b, const Json& a = 1);

/// The text of an object with the numbers "r", "g", "b" and "a".
std::string ToText(Color color);
std::optional<Color> FromText(std::string_view text);

}  // namespace zorpa::SavedColor
