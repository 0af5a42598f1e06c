#pragma once

#include <optional>
#include <string_view>

#include "common/vocabulary.h"

namespace engine {
class Sprite;
}

/// How the pieces of a saved look are read, by characters and by the creator alike.
namespace zorpa::Look {

/// The GUID of an empty slot.
inline constexpr std::string_view kNone = "none";

inline bool IsNone(std::string_view guid) { return guid.empty() || guid == kNone; }

/// Empty for no GUID and for one that names no sprite.
Ref<engine::Sprite> LoadSprite(std::string_view guid);

/// Reads hexadecimal digits without "#".
std::optional<Color> ParseColor(const Json& text);

/// The "color" of a record, unless it would make the skin see-through.
std::optional<Color> ParseSkinColor(const Json& record);

}  // namespace zorpa::Look
