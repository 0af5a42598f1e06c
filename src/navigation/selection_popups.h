#pragma once

#include <vector>

#include "app/ui_screen.h"
#include "app/widgets/recycling_system.h"
#include "navigation/selection.h"

namespace zorpa {

class ThemeDataCell;

/// A popup of a selection scene. The tutorial does not let it be dismissed.
class SelectionPopUp : public UIScreen {
 public:
  static void Describe(engine::Schema<SelectionPopUp>& schema);

  /// Closes when another finger has started a switch: screens outlive scenes, and what this one
  /// lists does not.
  void UIUpdate() override;
  /// The tutorial leads the only way on, and hides the back button that would do nothing there.
  void Init() override;
  bool OnBack() override;
  void BackButtonClick() { OnBack(); }

 private:
  Ref<Node> backButton;
};

/// The backgrounds from which a row's "+" slot makes a new room.
class BGSelectionPopUp : public SelectionPopUp {
 public:
  static void Describe(engine::Schema<BGSelectionPopUp>& schema);

  void SetData(const std::vector<SceneData>& scenes, Ref<ThemeDataCell> row);

  Ref<engine::UiImage> bg;
  /// The tutorial's room has been picked.
  engine::Event<> OnBGSelected;

 private:
  void Pick(const SceneData& background);
  void CreateRoom(const SceneData& background);

  Ref<Node> themeSelectorContent;
  Ref<SceneSelectionBtn> bgIconTemplate;
  Ref<engine::RectTransform> handTapRectTransform;  ///< For the tutorial.

  Ref<ThemeDataCell> currSelectedTheme;
  Ref<SceneSelectionScriptable> theme;
};

/// A list cell with no behaviour.
class BGSelectionCell : public engine::Component, public ICell {};

/// The rooms of an island's building. A "+" slot turns it into a list of backgrounds.
class SceneSelectionPopUp : public SelectionPopUp {
 public:
  static void Describe(engine::Schema<SceneSelectionPopUp>& schema);

  /// A new room is added to `building`.
  void SetData(Ref<SceneSelectionScriptable> theme, Ref<CustomRoomHolder> building);

  engine::Event<> OnSlotSelected;
  engine::Event<> OnThemeSelected;

 private:
  engine::Routine ListSlots();
  Ref<SceneSelectionBtn> AddPlusSlot();
  void ShowBackgrounds();
  void ListBackgrounds();
  void ListTutorialBackground();
  void CreateRoom(const SceneData& background);

  Ref<Node> slotCanvas;
  Ref<Node> slotContent;
  Ref<Node> themeSelectorCanvas;
  Ref<Node> themeSelectorContent;
  Ref<SceneSelectionBtn> selectionTemplate;
  Ref<SceneSelectionBtn> themeButtonTemplate;
  Ref<SceneSelectionBtn> optionTemplate;
  Ref<engine::Sprite> plusBtnSprite;
  Ref<engine::RectTransform> handTapRectTransform;
  int maximumSlots = 10;

  Ref<SceneSelectionScriptable> themeData;
  Ref<CustomRoomHolder> currSelectedTheme;
};

}  // namespace zorpa
