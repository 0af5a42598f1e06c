#pragma once

#include <vector>

#include "navigation/custom_room_index.h"
#include "navigation/tap_target.h"

namespace engine {
class Button;
}

namespace zorpa {

/// One theme's house on the island. A tap lists its rooms.
class IslandBuilding : public TapTarget, public CustomRoomHolder {
 public:
  static void Describe(engine::Schema<IslandBuilding>& schema);

  bool OnTap(Vector2 worldPos, int pointerId) override;
  /// Sets its theme's member of `index` to its rooms.
  void ExportThemeData(Json& index) const;

  Ref<SceneSelectionScriptable> scenesData;
  /// Its rooms are written under this name, so no two buildings may share one.
  ThemeNames themeName = ThemeNames::None;
  /// Its popup has opened.
  engine::Event<> OnThemeSelected;

 private:
  void SetLocationData();
};

/// The island. It fills its buildings from the index, and writes them back on leaving.
class IslandSelectionScreen : public IObject {
 public:
  static void Describe(engine::Schema<IslandSelectionScreen>& schema);

  void Init() override;
  /// Leaves only the fruit home to be tapped.
  void SetSceneActiveForTutorial() const;

  Ref<engine::Button> ccButton;
  Ref<IslandBuilding> tutorialItem;

 private:
  void LoadCharacterCreatorScene();
  void SceneLoaded();
  void SceneUnLoaded();
  void SetBuildingsData();
  void SaveBuildingData();

  std::vector<Ref<IslandBuilding>> themeSelectorItems;
};

}  // namespace zorpa
