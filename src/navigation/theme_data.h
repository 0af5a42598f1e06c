#pragma once

#include <string>
#include <vector>

#include "app/data_asset.h"
#include "app/scene_config.h"

namespace zorpa {

/// A ready-made room, or a background to build on.
struct SceneData {
  static void Describe(engine::Schema<SceneData>& schema);

  /// The scene bears this name.
  std::string SceneName() const { return std::string(engine::EnumName(islandName)); }

  IslandNames islandName = IslandNames::None;
  ThemeNames themeName = ThemeNames::None;
  std::string iconGuid;
};

/// One theme.
class SceneSelectionScriptable : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<SceneSelectionScriptable>& schema);

  IslandNames islandName = IslandNames::None;  ///< Its main scene.
  ThemeNames themeName = ThemeNames::None;
  std::string themeBgGuid;
  std::vector<SceneData> preMadeSceneData;
  /// The backgrounds from which the player makes a room.
  std::vector<SceneData> customSceneData;
};

/// The rows of the theme list, from the top.
class ThemeDataScriptable : public DataAssetWithPreBuild {
 public:
  static void Describe(engine::Schema<ThemeDataScriptable>& schema);

  std::vector<Ref<SceneSelectionScriptable>> themesData;
};

}  // namespace zorpa
