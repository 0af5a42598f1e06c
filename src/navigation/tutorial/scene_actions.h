#pragma once

// The steps that lead into the tutorial's room, and the one that leads out.

#include "navigation/tutorial/tutorial_action.h"

namespace zorpa {

class BGSelectionPopUp;
class ThemeDataCell;

/// Tap the row's "+" slot, which has a hand of its own.
class ThemeButtonTapAction : public TutorialAction {
 public:
  ThemeButtonTapAction();
  void InitEvent() override;
  void ExitEvent() override;

 private:
  void SlotAreaClicked() { IsPerformed = true; }

  Ref<ThemeDataCell> tutorialThemeItem;
};

/// Pick the popup's background. It ends when the room has loaded.
class ThemeBGSelectAction : public TutorialAction {
 public:
  ThemeBGSelectAction();
  void InitEvent() override;
  void ExitEvent() override;

 private:
  void ThemeSelected();
  void NewSceneLoaded(const std::string& sceneName);

  Ref<BGSelectionPopUp> themePopUpScreen;
};

/// Cheers, and goes to the theme list at a tap.
class TutorialCompleteAction : public TutorialAction {
 public:
  explicit TutorialCompleteAction(Ref<Node> panelTemplate) : panelTemplate(panelTemplate) {}
  void InitEvent() override;
  void ExitEvent() override {}

 private:
  void PointerClickDelegate();

  Ref<Node> panelTemplate;
};

}  // namespace zorpa
