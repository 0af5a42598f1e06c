#pragma once

#include "app/widgets/recycling_system.h"
#include "navigation/selection.h"

namespace zorpa {

class SceneSelectionInteractiveSystem;

/// A row of the theme list: the theme's ready-made rooms, the player's own, and "+" slots.
class ThemeDataCell : public engine::Component, public ICell, public CustomRoomHolder {
 public:
  static void Describe(engine::Schema<ThemeDataCell>& schema);

  /// Rebuilds the row from scratch. It fills over several frames.
  virtual void ConfigureCell(Ref<SceneSelectionScriptable> data);
  /// Hands `customThemeData` to the scene, which writes the index when it is left.
  void ExportThemeData() const;

  Ref<SceneSelectionInteractiveSystem> iSystem;
  Ref<SceneSelectionScriptable> scenesData;
  /// A "+" slot has opened the background popup.
  engine::Event<> OnSlotSelected;

 protected:
  void ClearRow() const;
  Ref<SceneSelectionBtn> AddPlusSlot();

  engine::RoutineHandle rowRoutine;

 private:
  engine::Routine SetSceneData();
  engine::Routine SetCustomThemeData();
  void AddCustomSlot(const ThemeCellData& room) const;
  void OfferBackgrounds();

  Ref<engine::UiImage> themeBgIcon;
  Ref<SceneSelectionBtn> premadeIconTemplate;  ///< Also for the "+" slots.
  Ref<SceneSelectionBtn> customIconTemplate;
  Ref<Node> slotContent;
  Ref<engine::Sprite> plusBtnSprite;
  int maximumSlots = 6;
};

/// The tutorial's row: one "+" slot with a hand on it.
class TutorialThemeDataCell : public ThemeDataCell {
 public:
  static void Describe(engine::Schema<TutorialThemeDataCell>& schema);

  void ConfigureCell(Ref<SceneSelectionScriptable> data) override;

 private:
  Ref<engine::RectTransform> handTapRectTransform;
};

}  // namespace zorpa
