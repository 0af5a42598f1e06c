/*
 * Registers the fields of the theme assets with the schema: the list of themes, and for each its
 * ready-made rooms and its backgrounds, both as SceneData.
 */
#include "navigation/theme_data.h"

#include "engine/scene/schema.h"

namespace zorpa {

// The scene's name is no field of its own, since SceneName derives it from islandName.
void SceneData::Describe(engine::Schema<SceneData>& schema) {
  schema.Field("islandName", &SceneData::islandName)
      .Field("themeName", &SceneData::themeName)
      .Field("iconGuid", &SceneData::iconGuid);
}

void SceneSelectionScriptable::Describe(engine::Schema<SceneSelectionScriptable>& schema) {
  using Self = SceneSelectionScriptable;
  schema.Field("islandName", &Self::islandName)
      .Field("themeName", &Self::themeName)
      .Field("themeBgGuid", &Self::themeBgGuid)
      .Field("preMadeSceneData", &Self::preMadeSceneData)
      .Field("customSceneData", &Self::customSceneData);
}

void ThemeDataScriptable::Describe(engine::Schema<ThemeDataScriptable>& schema) {
  schema.Field("themesData", &ThemeDataScriptable::themesData);
}

}  // namespace zorpa
