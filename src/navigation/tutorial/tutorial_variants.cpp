/*
 * Adds tutorial events to the ordinary handling of papers, furniture and characters, and lets the
 * tutorial lock palette buttons. Each override still calls its base, and the place of that call
 * decides what a listener sees: papers and a table fresh from the palette report before the base
 * handles the drop, the other drops after it. Contacts are reported only once the base has
 * accepted them.
 */
#include "navigation/tutorial/tutorial_variants.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "entities/shelf.h"
#include "palettes/build/trash.h"
#include "palettes/characters/batch_palette_content.h"

namespace zorpa {

void IOTutorialBgPaper::OnReleased() {
  if (currentBg) {
    const bool isOnWall = currentBg->BackGroundType() == IESkinnedBG::BgType::Wall;
    const BgPaperType type = BackgroundPaperType();
    // Surface and paper have to match. A wall paper let go over a floor raises neither event, yet
    // the base still handles its release.
    if (isOnWall && type == BgPaperType::WallPaper) OnHandledByWallCallback.Raise(this);
    if (!isOnWall && type == BgPaperType::FloorPaper) OnHandledByFloorCallback.Raise(this);
  }
  IOCustomBgPaper::OnReleased();
}

bool IOTutorialSimple::OnHandleInteractor(Ref<IEntity> interactor) {
  if (!IOSimple::OnHandleInteractor(interactor)) return false;
  if (interactor.As<IETableTop>()) {
    engine::Log("Handle Hua Table se");
    placedOnTableCallback.Raise(this);
  }
  return true;
}

void IOTutorialTableWrapper::OnReleased() {
  // The flag is read before the base handles the drop, which may change it. A table fresh from the
  // palette raises both events, this one first; a later drop raises just the second.
  if (IsGeneratedFromPalette) tutorialTablePointerUpCallback.Raise(this);
  IOWrapper::OnReleased();
  EntityDraggedInBuildMode.Raise(this);
}

void IOTutorialWrapper::OnReleased() {
  IOWrapper::OnReleased();
  tutorialPointerUpCallback.Raise();
}

void IOTutorialChairWrapper::OnReleased() {
  IOWrapper::OnReleased();
  tutorialChairPointerUpCallback.Raise(this);
}

bool IOTutorialChairWrapper::OnHandleInteractor(Ref<IEntity> interactor) {
  // An interactor that the base refuses ends here with no event. One that it accepts gives true,
  // whether or not it is the dustbin.
  if (!IOWrapper::OnHandleInteractor(interactor)) return false;
  if (interactor.As<IETrash>()) chairHandledByTrashCallback.Raise();
  return true;
}

void TutorialCharacter::OnReleased() {
  CharacterBehaviour::OnReleased();
  OnCharacterDroppedInSceneCallback.Raise();
}

void TutorialCharacterPalette::Describe(engine::Schema<TutorialCharacterPalette>& schema) {
  using Self = TutorialCharacterPalette;
  schema.Field("togglePaletteButton", &Self::togglePaletteButton)
      .Field("characterGuid", &Self::characterGuid)
      .Action("TogglePaletteAction", &Self::TogglePaletteAction);
}

void TutorialCharacterPalette::TogglePaletteButtonInputAction(bool usable) const {
  togglePaletteButton->SetInteractable(usable);
}

Ref<PaletteObject> TutorialCharacterPalette::GetCharacter() const {
  return content->GetCharacterFromCurrentBatch(characterGuid);
}

void TutorialAnimationPalette::Describe(engine::Schema<TutorialAnimationPalette>& schema) {
  schema.Field("togglePaletteButton", &TutorialAnimationPalette::togglePaletteButton);
}

void TutorialAnimationPalette::Init() {
  AnimationPalette::Init();
  // Comes after the base set-up, so that nothing done there can leave the button usable.
  togglePaletteButton->SetInteractable(false);
}

}  // namespace zorpa
