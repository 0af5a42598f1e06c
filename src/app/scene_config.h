#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/vocabulary.h"
#include "engine/core/enum_names.h"

namespace zorpa {

enum class SceneType { NONE, GAME_SCENE, PRE_SCENE_SELECTION, SCENE_SELECTION, CHARACTER_CREATOR };

enum class ThemeNames {
  None = -1,
  Apartment = 1,
  FruitHome,
  Unicorn,
  HauntedHouse,
  PinkHome,
  IcePrincess,
  Candy,
  Pirate,
};

/// A ready-made room's scene is named after its island. Each theme has four, in theme order.
enum class IslandNames {
  // clang-format off
  None = -1,
  Larkwick_Tutorial,
  Apartment01, Apartment02, Apartment03, Apartment04,
  FruitHome01, FruitHome02, FruitHome03, FruitHome04,
  Unicorn01, Unicorn02, Unicorn03, Unicorn04,
  HauntedHouse01, HauntedHouse02, HauntedHouse03, HauntedHouse04,
  PinkHome01, PinkHome02, PinkHome03, PinkHome04,
  IcePrincess01, IcePrincess02, IcePrincess03, IcePrincess04,
  Candy01, Candy02, Candy03, Candy04,
  Pirate01, Pirate02, Pirate03, Pirate04,
  CharacterCreator = 101,
  SceneCreator,
  // clang-format on
};
std::span<const engine::EnumMember<IslandNames>> ListMembers(IslandNames);

enum class TownNames {
  Dwelloro,
  Quillbrook,
  Ostermoor,
  Elderwyn,
  Rosavelle,
  Tarnhollow,
  Glacivar,
  Larkwick,
  CharacterCreator = 101,
  Blank = 1001,
};
std::span<const engine::EnumMember<TownNames>> ListMembers(TownNames);

/// The two save slots, which are also folders of the store.
namespace TownType {
inline constexpr std::string_view PremadeTown = "premade_rooms/";
inline constexpr std::string_view CustomTown = "custom_rooms/";
}  // namespace TownType

/// Typed access to the scene config, the JSON object that tells a scene what to show. A setter
/// moves its key to the end. The flags "playMode", "createMode", "CharacterCreator" and
/// "showInterstitial" are read and written directly.
namespace QX_JSONHelper {

void SetSceneIDName(Json& config, std::string_view id);
void SetWorldName(Json& config, IslandNames island);
void SetThemeName(Json& config, ThemeNames theme);
void SetTownName(Json& config, TownNames town);
void SetTownName(Json& config, std::string_view town);
void SetSlotID(Json& config, std::string_view slot);
void SetSlotNum(Json& config, std::string_view number);
void SetBundleName(Json& config, std::string_view bundle);
void SetNextSceneType(Json& config, SceneType type);

/// The texts are nothing, rather than empty, when absent.
std::optional<std::string> GetSceneIDName(const Json& config);
std::optional<std::string> GetSlotID(const Json& config);
std::optional<std::string> GetSlotNum(const Json& config);
std::optional<std::string> GetBundleName(const Json& config);
/// `None` when absent or unknown.
IslandNames GetWorldName(const Json& config);
ThemeNames GetThemeName(const Json& config);
/// `Dwelloro` when absent or unknown.
TownNames GetTownName(const Json& config);
/// `PRE_SCENE_SELECTION` reads as `NONE`.
SceneType GetNextSceneType(const Json& config);

}  // namespace QX_JSONHelper

/// `None` for an island that belongs to no theme.
ThemeNames ThemeOf(IslandNames island);
/// The config's theme, or else its island's: houses and doors name none.
ThemeNames ThemeOfRoom(const Json& config);

/// The config that opens a room in play mode. `slot` is one of `TownType`.
Json RoomConfig(IslandNames island, ThemeNames theme, std::string_view slot,
                std::string_view sceneId);
/// The same for a ready-made room.
Json PremadeRoomConfig(IslandNames island, ThemeNames theme);

}  // namespace zorpa
