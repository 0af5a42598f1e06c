#pragma once

#include <memory>
#include <vector>

#include "app/widgets/recycling_system.h"
#include "entities/interactive_system.h"
#include "navigation/theme_data.h"

namespace zorpa {

class Rollivant;
class SceneSelectionInteractiveSystem;

/// Binds the list's rows to the themes.
class RecyclableThemeDataSource : public engine::Object, public IRollivantDataSource {
 public:
  RecyclableThemeDataSource(Ref<SceneSelectionInteractiveSystem> iSystem,
                            Ref<ThemeDataScriptable> themeDataScriptable)
      : iSystem(iSystem), themeDataScriptable(themeDataScriptable) {}

  int GetItemCount() override;
  void InitCell(Ref<ICell> cell) override;
  void SetCell(Ref<ICell> cell, int index) override;

 private:
  Ref<SceneSelectionInteractiveSystem> iSystem;
  Ref<ThemeDataScriptable> themeDataScriptable;
};

/// The root of the theme list, where the player picks a room. It has no entities.
class SceneSelectionInteractiveSystem : public InteractiveSystem {
 public:
  static void Describe(engine::Schema<SceneSelectionInteractiveSystem>& schema);

  engine::Routine OnSceneLoaded(Json configData) override;
  engine::Routine OnSceneUnload() override;
  bool OnBackButton() override { return false; }

  void LoadCharacterCreatorScene();

  /// The listed themes' part of the index: an array of rooms under each theme's name.
  Json themeData;

 protected:
  void OnCreated() override;
  void OnUpdate() override {}

 private:
  void WidenNarrowView() const;
  void MakeRoomForBanner() const;
  void GetThemesData();
  void SetThemesData() const;

  Ref<ThemeDataScriptable> themeDataScriptable;
  Ref<engine::RectTransform> canvasTransform;
  Ref<Rollivant> themeScrollRect;
  /// World units. On a narrower screen the camera backs off until a whole row shows.
  float minimumViewWidth = 0;

  std::unique_ptr<RecyclableThemeDataSource> recyclableThemeDataSource;
};

}  // namespace zorpa
