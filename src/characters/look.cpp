/*
 * Turns the GUIDs and colour texts of saved looks into sprites and colours.
 */
#include "characters/look.h"

#include "app/asset_loader.h"
#include "engine/render/sprite.h"

namespace zorpa::Look {

Ref<engine::Sprite> LoadSprite(std::string_view guid) {
  return AssetLoader::LoadShipped<engine::Sprite>(guid);
}

std::optional<Color> ParseColor(const Json& text) { return Color::Parse("#" + text.AsString()); }

std::optional<Color> ParseSkinColor(const Json& record) {
  constexpr float kLeastAlpha = 0.5f;
  const std::optional<Color> color = ParseColor(record["color"]);
  // An alpha of exactly 0.5 passes; 0.49 gives no colour, as does unreadable text.
  return color && color->a >= kLeastAlpha ? color : std::nullopt;
}

}  // namespace zorpa::Look
