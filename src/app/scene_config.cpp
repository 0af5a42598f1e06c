/*
 * Writes and reads the scene config through one set of keys, so both sides agree on their
 * spelling. Enums are stored by name and parsed back, and a name that matches no member becomes
 * the getter's default instead of an error. RoomConfig and PremadeRoomConfig build whole configs
 * with the same setters. ThemeOf works from the enums' numbers, so it depends on islands and
 * themes being declared in the same order.
 */
#include "app/scene_config.h"

#include <vector>

namespace zorpa {
namespace {

constexpr int kIslandsPerTheme = 4;

constexpr std::string_view kSceneId = "sceneId";
constexpr std::string_view kWorldName = "worldName";
constexpr std::string_view kThemeName = "themeName";
constexpr std::string_view kTownName = "townName";
constexpr std::string_view kSlotID = "slotID";
constexpr std::string_view kSlotNum = "slotNum";
constexpr std::string_view kBundleName = "bundleName";
constexpr std::string_view kNextSceneType = "nextSceneType";

void Put(Json& config, std::string_view key, std::string_view text) {
  config.Remove(key);
  config.Set(key, text);
}

// A value that is not a string comes back as its JSON text: a slotNum stored as the number 3 reads
// as "3".
std::optional<std::string> TextOf(const Json& value) {
  if (value.IsNull()) return std::nullopt;
  return value.IsString() ? value.AsString() : value.Dump();
}

template <class Enum>
Enum MemberOf(const Json& value, Enum fallback) {
  return engine::ParseEnum<Enum>(value.AsString()).value_or(fallback);
}

}  // namespace

// The argument only picks the overload. The bounds are the enum's lowest and highest values, None
// at -1 and SceneCreator at 102, and must grow with it. The list is static because the returned
// span points into it.
std::span<const engine::EnumMember<IslandNames>> ListMembers(IslandNames) {
  static const auto members = engine::EnumMembersBetween<IslandNames, -1, 102>();
  return members;
}

std::span<const engine::EnumMember<TownNames>> ListMembers(TownNames) {
  static const auto members = [] {
    auto all = engine::EnumMembersBetween<TownNames, 0, 101>();
    // At 1001 it lies far outside the range scanned above, so it is added by hand.
    all.push_back({"Blank", TownNames::Blank});
    return all;
  }();
  return members;
}

namespace QX_JSONHelper {

using engine::EnumName;

void SetSceneIDName(Json& config, std::string_view id) { Put(config, kSceneId, id); }
void SetWorldName(Json& config, IslandNames island) { Put(config, kWorldName, EnumName(island)); }
void SetThemeName(Json& config, ThemeNames theme) { Put(config, kThemeName, EnumName(theme)); }
void SetTownName(Json& config, TownNames town) { Put(config, kTownName, EnumName(town)); }
// Text that names no member of TownNames is stored as given, but GetTownName then reads it as
// Dwelloro.
void SetTownName(Json& config, std::string_view town) { Put(config, kTownName, town); }
void SetSlotID(Json& config, std::string_view slot) { Put(config, kSlotID, slot); }
void SetSlotNum(Json& config, std::string_view number) { Put(config, kSlotNum, number); }
void SetBundleName(Json& config, std::string_view bundle) { Put(config, kBundleName, bundle); }
void SetNextSceneType(Json& config, SceneType type) { Put(config, kNextSceneType, EnumName(type)); }

std::optional<std::string> GetSceneIDName(const Json& config) { return TextOf(config[kSceneId]); }
std::optional<std::string> GetSlotID(const Json& config) { return TextOf(config[kSlotID]); }
std::optional<std::string> GetSlotNum(const Json& config) { return TextOf(config[kSlotNum]); }
std::optional<std::string> GetBundleName(const Json& config) { return TextOf(config[kBundleName]); }

IslandNames GetWorldName(const Json& config) {
  return MemberOf(config[kWorldName], IslandNames::None);
}

ThemeNames GetThemeName(const Json& config) {
  return MemberOf(config[kThemeName], ThemeNames::None);
}

TownNames GetTownName(const Json& config) {
  return MemberOf(config[kTownName], TownNames::Dwelloro);
}

SceneType GetNextSceneType(const Json& config) {
  const SceneType type = MemberOf(config[kNextSceneType], SceneType::NONE);
  return type == SceneType::PRE_SCENE_SELECTION ? SceneType::NONE : type;
}

}  // namespace QX_JSONHelper

ThemeNames ThemeOf(IslandNames island) {
  // Without this check Larkwick_Tutorial, 0, would become Apartment, since -1 / 4 truncates to 0,
  // and CharacterCreator, 101, would become 26, which is no theme.
  if (island < IslandNames::Apartment01 || island > IslandNames::Pirate04) return ThemeNames::None;
  // Both enums count from 1 here: FruitHome01 is 5, and (5 - 1) / 4 + 1 = 2, FruitHome; Pirate04
  // is 32 and gives 8, Pirate.
  return static_cast<ThemeNames>((static_cast<int>(island) - 1) / kIslandsPerTheme + 1);
}

ThemeNames ThemeOfRoom(const Json& config) {
  const ThemeNames named = QX_JSONHelper::GetThemeName(config);
  return named != ThemeNames::None ? named : ThemeOf(QX_JSONHelper::GetWorldName(config));
}

Json RoomConfig(IslandNames island, ThemeNames theme, std::string_view slot,
                std::string_view sceneId) {
  Json config = Json::Object({{"playMode", true}});
  QX_JSONHelper::SetWorldName(config, island);
  QX_JSONHelper::SetThemeName(config, theme);
  QX_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  QX_JSONHelper::SetSlotID(config, slot);
  QX_JSONHelper::SetSceneIDName(config, sceneId);
  return config;
}

Json PremadeRoomConfig(IslandNames island, ThemeNames theme) {
  // The slot already ends in a slash, so FruitHome and FruitHome02 give
  // "premade_rooms/FruitHome/FruitHome02".
  const std::string id = fmt::format("{}{}/{}", TownType::PremadeTown, engine::EnumName(theme),
                                     engine::EnumName(island));
  return RoomConfig(island, theme, TownType::PremadeTown, id);
}

}  // namespace zorpa
