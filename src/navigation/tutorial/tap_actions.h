#pragma once

// The steps that ask for a tap on one of the room's buttons.

#include "navigation/tutorial/tutorial_action.h"

namespace zorpa {

/// Points at a button, which works from the end of the reveal until its first tap.
class ButtonTapAction : public TutorialAction {
 public:
  void InitEvent() override;

 protected:
  virtual void SetUsable(bool usable) const = 0;
  /// Puts the hand and the highlight there.
  void PointAt(Ref<Node> parent, Vector3 localPosition = Vector3{0}) const;
  void OnTapped();

  Ref<Node> anchor;
};

/// Into build mode, or back to play mode. It dims the room first.
class CreatorPaletteTapAction : public ButtonTapAction {
 public:
  explicit CreatorPaletteTapAction(bool enteringCreateMode);
  void InitEvent() override;

 private:
  void SetUsable(bool usable) const override;

  bool enteringCreateMode;
};

class LivingRoomCategorTapAction : public ButtonTapAction {
 public:
  LivingRoomCategorTapAction();
  /// Also takes the dustbin out of the room, until its own step.
  void ExitEvent() override;

 private:
  void SetUsable(bool usable) const override;
};

class ChairCategoryTapAction : public ButtonTapAction {
 public:
  ChairCategoryTapAction();

 private:
  void SetUsable(bool usable) const override;
};

class BackGroundCategoryTapAction : public ButtonTapAction {
 public:
  BackGroundCategoryTapAction();

 private:
  void SetUsable(bool usable) const override;
};

class FloorPaperTapAction : public ButtonTapAction {
 public:
  FloorPaperTapAction();

 private:
  void SetUsable(bool usable) const override;
};

/// Put the build palette away.
class BuildModeTapAction : public ButtonTapAction {
 public:
  BuildModeTapAction();

 private:
  void SetUsable(bool usable) const override;
};

/// Open the drawer of characters, or close it.
class CharacterPaletteToggleAction : public ButtonTapAction {
 public:
  CharacterPaletteToggleAction();
  /// The open expression palette hides the button, so meanwhile it points at that one's.
  void UpdateEvent() override;

 private:
  void SetUsable(bool usable) const override;
};

}  // namespace zorpa
