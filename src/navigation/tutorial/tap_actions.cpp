/*
 * Runs the steps that wait for a tap on one button. Each subclass picks its anchor and subscribes
 * to the matching palette event in its constructor, and says in SetUsable how its button is
 * locked. ButtonTapAction does the rest: it points at the anchor, unlocks the button when the
 * highlight has grown, and on the event marks the step as done and locks the button again.
 */
#include "navigation/tutorial/tap_actions.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "entities/interactive_system.h"
#include "navigation/tutorial/tutorial_creator_palette.h"
#include "navigation/tutorial/tutorial_system.h"
#include "navigation/tutorial/tutorial_variants.h"
#include "palettes/build/trash.h"

namespace zorpa {

void ButtonTapAction::InitEvent() {
  PointAt(anchor);
  Reveal([this] {
    handTransform->SetActive(true);
    SetUsable(true);
  });
}

void ButtonTapAction::PointAt(Ref<Node> parent, Vector3 localPosition) const {
  Attach(handTransform, parent, localPosition);
  Attach(highLightMaskTransform, parent, localPosition);
  // The buttons line the edges of the screen, so the hand reaches for them from its middle.
  const Vector3 place = InCameraSpace(handTransform->Position());
  // Mirrors the hand by the side of the view it is on: at (6, -4) the scale is (-1, -1), at (-6,
  // 3) it is (1, 1). The place is read from the hand itself, so it must be attached first.
  handTransform->SetLocalScale({place.x > 0 ? -1 : 1, place.y < 0 ? -1 : 1, 1});
}

void ButtonTapAction::OnTapped() {
  // At once, because a second tap would undo what the next step builds on.
  if (!std::exchange(IsPerformed, true)) SetUsable(false);
}

CreatorPaletteTapAction::CreatorPaletteTapAction(bool enteringCreateMode)
    : enteringCreateMode(enteringCreateMode) {
  // Both directions wait for the same event; the flag decides only which button is pointed at and
  // unlocked.
  anchor = enteringCreateMode ? palette->creatorBtnTransform : palette->playBtnTransform;
  palette->OnCreatorModeEnetered.Subscribe(this, [this] { OnTapped(); });
}

void CreatorPaletteTapAction::InitEvent() {
  constexpr Vector3 kDimPlace{0, 0, 1};
  constexpr float kDimSeconds = 0.5f;
  Attach(alphaRenderer->GetNode(), CameraNode(), kDimPlace);
  // The base's InitEvent waits for the dimming, so the button is unlocked after 0.5 seconds of
  // tint and 0.4 of highlight growth.
  engine::Tweens::Tint(alphaRenderer, tutorial->AlphaColor(), kDimSeconds)
      .SetOwner(this)
      .OnComplete([this] { ButtonTapAction::InitEvent(); });
}

void CreatorPaletteTapAction::SetUsable(bool usable) const {
  // Both buttons are set on each call, so unlocking one locks the other, and false locks both.
  palette->ToggleCreatorButtonInput(usable && enteringCreateMode);
  palette->TogglePlayButtonInput(usable && !enteringCreateMode);
}

LivingRoomCategorTapAction::LivingRoomCategorTapAction() {
  anchor = palette->livingRoomBtnTransform;
  palette->OnLivingRoomCategorySelected.Subscribe(this, [this] { OnTapped(); });
}

void LivingRoomCategorTapAction::SetUsable(bool usable) const {
  palette->ToggleLivingRoomCategoryInput(usable);
}

void LivingRoomCategorTapAction::ExitEvent() {
  ButtonTapAction::ExitEvent();
  tutorial->iSystem->creator.trash->SetISystem(nullptr);
}

ChairCategoryTapAction::ChairCategoryTapAction() {
  // The palette fills this in when it builds the strip that holds the chair button, so the step
  // must be constructed after that category has been opened.
  anchor = palette->chairBtnTransform;
  palette->OnChairSubCategorySelected.Subscribe(this, [this] { OnTapped(); });
}

void ChairCategoryTapAction::SetUsable(bool usable) const {
  palette->chairCategoryButton->SetInteractable(usable);
}

BackGroundCategoryTapAction::BackGroundCategoryTapAction() {
  anchor = palette->bgPaperBtnTransform;
  palette->OnBgPaperCategorySelected.Subscribe(this, [this] { OnTapped(); });
}

void BackGroundCategoryTapAction::SetUsable(bool usable) const {
  palette->ToggleBgCategoryInput(usable);
}

FloorPaperTapAction::FloorPaperTapAction() {
  // Also made along with its strip, so the background category has to be open before this step is
  // constructed.
  anchor = palette->floorPaperBtnTransform;
  palette->OnFloorPaperCategorySelected.Subscribe(this, [this] { OnTapped(); });
}

void FloorPaperTapAction::SetUsable(bool usable) const {
  palette->ToggleFloorPaperCategoryInput(usable);
}

BuildModeTapAction::BuildModeTapAction() {
  anchor = palette->buildModeBtnTransform;
  palette->OnBuildModeTapped.Subscribe(this, [this](State) { OnTapped(); });
}

void BuildModeTapAction::SetUsable(bool usable) const { palette->ToggleBuildModeInput(usable); }

CharacterPaletteToggleAction::CharacterPaletteToggleAction() {
  anchor = tutorial->characterPalette->togglePaletteButton->GetNode();
  tutorial->characterPalette->togglePaletteEventCallback.Subscribe(this, [this] { OnTapped(); });
}

// Points anew in each frame, so the hand changes over as soon as the expression palette opens or
// closes. The highlight's scale isn't touched by this, and its growth goes on undisturbed.
void CharacterPaletteToggleAction::UpdateEvent() {
  const Ref<AnimationPalette> expressions = tutorial->iSystem->gameplay.animationPalette;
  if (expressions->isShowing == State::Visible) {
    PointAt(CameraNode(), InCameraSpace(expressions->Position()));
  } else {
    PointAt(anchor);
  }
}

void CharacterPaletteToggleAction::SetUsable(bool usable) const {
  tutorial->characterPalette->TogglePaletteButtonInputAction(usable);
}

}  // namespace zorpa
