#pragma once

// Things that behave, and are saved, like their bases, and tell what the player did with them.

#include <string>

#include "characters/character_behaviour.h"
#include "navigation/selection_items.h"
#include "palettes/characters/character_palette.h"
#include "palettes/expressions/animation_palette.h"
#include "palettes/papers/custom_bg_paper.h"
#include "props/furniture/wrappers.h"

namespace engine {
class Button;
}

namespace zorpa {

class IOTutorialBgPaper : public IOCustomBgPaper {
 public:
  void OnReleased() override;

  /// Just before a wall paper goes on a wall, or a floor paper on a floor.
  engine::Event<Ref<IObject>> OnHandledByWallCallback;
  engine::Event<Ref<IObject>> OnHandledByFloorCallback;
};

class IOTutorialSimple : public IOSimple {
 public:
  bool OnHandleInteractor(Ref<IEntity> interactor) override;

  engine::Event<Ref<IObject>> placedOnTableCallback;
};

class IOTutorialTableWrapper : public IOWrapper {
 public:
  void OnReleased() override;

  /// Before its first drop out of the palette.
  engine::Event<Ref<IObject>> tutorialTablePointerUpCallback;
  /// After every drop.
  engine::Event<Ref<IObject>> EntityDraggedInBuildMode;
};

class IOTutorialWrapper : public IOWrapper {
 public:
  void OnReleased() override;

  engine::Event<> tutorialPointerUpCallback;
};

class IOTutorialChairWrapper : public IOWrapper {
 public:
  void OnReleased() override;
  bool OnHandleInteractor(Ref<IEntity> interactor) override;

  /// After every drop, also the one into the dustbin.
  engine::Event<Ref<IObject>> tutorialChairPointerUpCallback;
  engine::Event<> chairHandledByTrashCallback;
};

class TutorialCharacter : public CharacterBehaviour {
 public:
  void OnReleased() override;

  /// After every drop, also one back into the drawer.
  engine::Event<> OnCharacterDroppedInSceneCallback;
};

class TutorialCharacterPalette : public CharacterPalette {
 public:
  static void Describe(engine::Schema<TutorialCharacterPalette>& schema);

  /// Content binds it to the toggle button, beside `TogglePalette`.
  void TogglePaletteAction() { togglePaletteEventCallback.Raise(); }
  void TogglePaletteButtonInputAction(bool usable) const;
  /// Empty while the tutorial's character is not on the loaded page.
  Ref<PaletteObject> GetCharacter() const;
  bool IsCharacterInRoom() const { return IsObjectInCurrentScene(characterGuid); }

  engine::Event<> togglePaletteEventCallback;
  Ref<engine::Button> togglePaletteButton;

 private:
  std::string characterGuid;
};

class TutorialSceneSelectionItem : public SceneSelectionItem {};

/// An expression palette that can't be opened.
class TutorialAnimationPalette : public AnimationPalette {
 public:
  static void Describe(engine::Schema<TutorialAnimationPalette>& schema);

  void Init() override;

 private:
  Ref<engine::Button> togglePaletteButton;
};

}  // namespace zorpa
