/*
 * Keeps the player's rooms as records read from a JSON index and written back to it, and decides
 * which of them may be opened. Records are loaded with repeated ids dropped, and filtered only
 * when they are shown. New ids are therefore checked against unopenable records too, and saving
 * keeps those records.
 */
#include "navigation/custom_room_index.h"

#include <algorithm>
#include <filesystem>

#include "app/storage.h"
#include "engine/scene/scene.h"

namespace zorpa {
namespace {

// The id must equal its own normalised path, so one with a step such as `a/../b`, which normalises
// to `b`, is refused. An id ending in a slash has no file name and is refused as well.
bool IsCustomRoomId(const std::string& id) {
  const std::filesystem::path path(id);
  return id.starts_with(TownType::CustomTown) && path.has_filename() &&
         id.find('\0') == std::string::npos && path.lexically_normal().string() == id;
}

// The name must be an island's, that island must have a theme, and the scene must exist.
bool IsRoomScene(std::string_view name) {
  const auto island = engine::ParseEnum<IslandNames>(name);
  return island && ThemeOf(*island) != ThemeNames::None && engine::Scenes::Exists(name);
}

std::string RoomId(ThemeNames theme, int number) {
  return fmt::format("{0}{1}/{1}_v{2}", TownType::CustomTown, engine::EnumName(theme), number);
}

}  // namespace

bool ThemeCellData::CanOpen() const { return IsCustomRoomId(sceneId) && IsRoomScene(sceneName); }

CustomRooms::CustomRooms(const Json& records) {
  for (const Json& record : records.Items()) {
    ThemeCellData room{record["sceneName"].AsString(), record["sceneId"].AsString(),
                       record["iconGuid"].AsString()};
    if (!Contains(room.sceneId)) rooms.push_back(std::move(room));
  }
}

bool CustomRooms::Contains(std::string_view sceneId) const {
  return std::ranges::find(rooms, sceneId, &ThemeCellData::sceneId) != rooms.end();
}

std::vector<ThemeCellData> CustomRooms::Openable() const {
  std::vector<ThemeCellData> openable;
  std::ranges::copy_if(rooms, std::back_inserter(openable), &ThemeCellData::CanOpen);
  return openable;
}

// Numbers count up from 1 and gaps are reused: if `_v1` and `_v3` are recorded, the new room
// becomes `_v2`, yet it still goes to the end of the list.
std::string CustomRooms::Create(ThemeNames theme, const SceneData& background) {
  int number = 1;
  while (Contains(RoomId(theme, number))) ++number;
  rooms.push_back({background.SceneName(), RoomId(theme, number), background.iconGuid});
  return rooms.back().sceneId;
}

Json CustomRooms::ToJSON() const {
  Json records = Json::Array();
  for (const ThemeCellData& room : rooms) {
    records.Push(Json::Object(
        {{"sceneName", room.sceneName}, {"sceneId", room.sceneId}, {"iconGuid", room.iconGuid}}));
  }
  return records;
}

Json CustomRoomIndex::Read() {
  Json index = StorageManager::ReadJson(BuildingJsonPath);
  return index.IsObject() ? index : Json::Object();
}

void CustomRoomIndex::Write(const Json& members) {
  // The file is read afresh, so members that others have written since the last read survive the
  // rewrite.
  Json index = Read();
  for (const auto& [key, value] : members.Members()) index.Set(key, value);
  StorageManager::TryWrite(BuildingJsonPath, index.Dump());
}

}  // namespace zorpa
