/*
 * Checks colour channels from JSON and turns colours into JSON text and back.
 */
#include "common/saved_color.h"

#include <algorithm>

namespace zorpa::SavedColor {

std::optional<Color> FromChannels(const Json& r, const Json& g, const Json& b, const Json& a) {
  // What is no number reads as -1, so the test for negatives below rejects it too.
  const auto channel = [](const Json& value) { return std::min(value.AsFloat(-1), 1.f); };
  const Color color{channel(r), channel(g), channel(b), channel(a)};
  if (std::min({color.r, color.g, color.b, color.a}) < 0) return std::nullopt;
  return color;
}

std::string ToText(Color color) {
  return Json::Object({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}).Dump();
}

std::optional<Color> FromText(std::string_view text) {
  const Json json = Json::Parse(text).value_or(Json{});
  // Without an "a" the colour is opaque.
  return FromChannels(json["r"], json["g"], json["b"], json.Has("a") ? json["a"] : 1);
}

}  // namespace zorpa::SavedColor
