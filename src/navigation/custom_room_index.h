#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navigation/theme_data.h"

namespace zorpa {

/// One room of the player's, as the index records it.
struct ThemeCellData {
  /// The record names a room's scene, and its id stays in the folder of the player's rooms. The
  /// index is a file that anyone may have edited, and the id becomes a path.
  bool CanOpen() const;

  std::string sceneName;
  std::string sceneId;
  std::string iconGuid;
};

/// The player's rooms of one theme, oldest first.
class CustomRooms {
 public:
  CustomRooms() = default;
  /// From a theme's array in the index. The first record with an id wins.
  explicit CustomRooms(const Json& records);

  /// The rooms to show. A record that can't be opened is left out here, but stays in the index.
  std::vector<ThemeCellData> Openable() const;
  /// Records a new room on `background` under the first free number, and gives its id.
  std::string Create(ThemeNames theme, const SceneData& background);
  /// Always an array.
  Json ToJSON() const;

 private:
  bool Contains(std::string_view sceneId) const;

  std::vector<ThemeCellData> rooms;
};

/// What lists a theme's rooms and opens a popup that may add one: a row, or an island's building.
class CustomRoomHolder {
 public:
  virtual ~CustomRoomHolder() = default;

  /// From a theme's array in the index.
  void SetThemeData(const Json& themeNode) { customThemeData = CustomRooms(themeNode); }

  CustomRooms customThemeData;
};

/// The file that lists what the player has built. Every selection layout keeps its own members in
/// it: an array of rooms under a theme's name, or an object under a town slot's name.
namespace CustomRoomIndex {

inline constexpr std::string_view BuildingJsonPath = "building.json";

/// Always an object. A file that is none is set aside.
Json Read();
/// Replaces or adds these members, and keeps all the others.
void Write(const Json& members);

}  // namespace CustomRoomIndex

}  // namespace zorpa
