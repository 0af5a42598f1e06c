/*
 * Runs the tutorial steps that ask for a drag, with a looping hand that shows the way. The
 * subclasses work in camera space: they set the guide's points and subscribe to the dragged
 * object's events, then call GuidedDragAction, which hangs the highlight on the hand and starts
 * the loop when the reveal is over. In each frame they refresh the points first and let the base
 * show or hide the hand after that. IsPerformed marks a step as done, and from then on the base's
 * update leaves the hand and the dimming alone until ExitEvent.
 */
#include "navigation/tutorial/drag_actions.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "entities/interactive_system.h"
#include "navigation/tutorial/tutorial_creator_palette.h"
#include "navigation/tutorial/tutorial_system.h"
#include "navigation/tutorial/tutorial_variants.h"
#include "palettes/build/trash.h"

namespace zorpa {

void GuidedDragAction::InitEvent() {
  Attach(handTransform, CameraNode(), startPos);
  handTransform->SetLocalScale(Vector3{1});
  Attach(highLightMaskTransform, handTransform);
  Reveal([this] {
    isRevealed = true;
    OnRevealed();
    StartGuide();
  });
}

void GuidedDragAction::StartGuide() {
  constexpr float kDelay = 0.6f;
  constexpr float kMoveSeconds = 1.5f;
  constexpr float kCycle = kDelay + kMoveSeconds;
  // The tween's value is the elapsed time, because it runs linearly from 0 to 2.1 in 2.1 seconds.
  // At 0.3 the progress clamps to 0 and the hand rests at startPos; at 1.35 it is 0.5, halfway.
  // Both points are read on each call, so a moving target needs no new tween.
  const auto moveHand = [this](float time) {
    const float progress = engine::Clamp01((time - kDelay) / kMoveSeconds);
    handTransform->SetLocalPosition(
        engine::Lerp(startPos, endPos, engine::Evaluate(engine::Ease::InOutQuad, progress)));
  };
  const auto takeHold = [this] { handAnimator->Restart(Hold); };
  // This runs after the reveal and again whenever the hand comes back, so the old loop must go
  // first or two tweens would move the same hand.
  moveSequence.Kill();
  moveSequence = engine::Tweens::Value(this, 0.f, kCycle, kCycle, moveHand)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(engine::Tween::kForever)
                     .SetOwner(handTransform)
                     .OnStart(takeHold)
                     .OnCycle(takeHold);
}

void GuidedDragAction::UpdateEvent() {
  const bool guides = !tutorial->iSystem->selectedIObject;
  // Acts only when the hand's visibility has to change. Picking something up hides the hand and
  // clears the dimming; letting go brings both back and restarts the loop from its delay. Before
  // the reveal is over the restart is left to its callback.
  if (IsPerformed || guides == handTransform->ActiveSelf()) return;
  handTransform->SetActive(guides);
  if (!guides) return ResetAlphaSprite();
  alphaRenderer->SetColor(tutorial->AlphaColor());
  if (isRevealed) StartGuide();
}

void GuidedDragAction::ExitEvent() {
  TutorialAction::ExitEvent();
  moveSequence.Kill();
  // The step can end while the player still holds something, which has cleared the dimming, so it
  // is put back here.
  alphaRenderer->SetColor(tutorial->AlphaColor());
}

Vector3 GuidedDragAction::GripOf(Ref<IObject> object) const {
  // Not its position, which is at its foot.
  return InCameraSpace({object->TouchCollider()->Bounds().Center(), object->Position().z});
}

void GuidedDragAction::StartFrom(Ref<IObject> object) {
  constexpr float kMargin = 2.2f;
  constexpr float kShareOfWay = 0.15f;
  startPos = GripOf(object);
  if (object->IsDragged()) return;
  // With a view 20 wide the reach is 7.8. An object at x = 9.8 is 2 beyond it and moves 0.3
  // inwards in this frame, then 0.255 in the next, so it slows down as it nears the limit. Inside
  // the limit the difference is 0 and nothing moves.
  const float reach = tutorial->iSystem->cameraSize.x / 2 - kMargin;
  const float beyond = startPos.x - engine::Clamp(startPos.x, -reach, reach);
  object->GetNode()->SetPosition(object->Position() - Vector3{beyond * kShareOfWay, 0, 0});
}

Vector3 DragEntityTutorialAction::FirstCard() const {
  constexpr Vector3 kFromGrid{-2.25f, -1.3f, 0};
  return InCameraSpace(palette->content->GetNode()->Position() + kFromGrid);
}

void DragEntityTutorialAction::InitEvent() {
  startPos = FirstCard();
  GuidedDragAction::InitEvent();
}

void DragEntityTutorialAction::UpdateEvent() {
  // The palette may have been sliding when the step began.
  startPos = FirstCard();
  GuidedDragAction::UpdateEvent();
}

void DragEntityTutorialAction::OnEntityDragged(Ref<IObject> entity) {
  // Only the first drop counts, so a later one can't replace the item that ExitEvent locks.
  if (std::exchange(IsPerformed, true)) return;
  placed = entity;
  handAnimator->Play(Tap);
}

void DragEntityTutorialAction::ExitEvent() {
  GuidedDragAction::ExitEvent();
  // Not before its drop, which would find nothing to land on and leave it hanging on the wall.
  if (placed) placed->ToggleAllColliders(false);
}

void TableEntityDraggedInBuildModeAction::InitEvent() {
  constexpr float kDistance = 3;
  const float degrees = engine::Random::Range(0.f, 360.f);
  startPos = GripOf(tutorial->table);
  // The direction is drawn once per step and UpdateEvent adds it to the current startPos, so the
  // hand keeps its course when the table moves. A draw of 90 degrees gives (0, 3, 0).
  way = engine::Euler(0, 0, degrees) * Vector3{kDistance, 0, 0};
  tutorial->table->EntityDraggedInBuildMode.Subscribe(
      this, &TableEntityDraggedInBuildModeAction::OnEntityDragged);
  GuidedDragAction::InitEvent();
}

void TableEntityDraggedInBuildModeAction::UpdateEvent() {
  StartFrom(tutorial->table);
  endPos = startPos + way;
  GuidedDragAction::UpdateEvent();
}

void TableEntityDraggedInBuildModeAction::OnRevealed() {
  tutorial->table->ToggleAllColliders(true);
}

void TableEntityDraggedInBuildModeAction::OnEntityDragged(Ref<IObject> entity) {
  IsPerformed = true;
  entity->ToggleAllColliders(false);
}

void ChairDragToTrashAction::InitEvent() {
  constexpr Vector3 kHighlightPlace{0, 0.5f, 0};
  const Ref<InteractiveSystem> room = tutorial->iSystem;
  const Ref<IETrash> trash = room->creator.trash;
  trash->SetISystem(room);
  trash->ToggleVisibility(State::Visible);
  // The shared highlight travels with the hand, so the bin gets a copy of its own, which ExitEvent
  // has to remove.
  trashHighlightTransform = engine::Instantiate(highLightMaskTransform, trash->GetNode());
  trashHighlightTransform->SetLocalPosition(kHighlightPlace);
  Grow(trashHighlightTransform);

  // Where its mouth will be when it has slid in.
  const Vector3 mouth{1 - room->cameraSize.x / 2, 4.4f, 1};
  endPos = InCameraSpace(trash->GetNode()->Parent()->TransformPoint(mouth));
  startPos = GripOf(tutorial->chair);
  // Not after the reveal: a second chair, which no step has locked, may be in the bin by then.
  tutorial->chair->chairHandledByTrashCallback.Subscribe(this,
                                                         &ChairDragToTrashAction::OnEntityDragged);
  GuidedDragAction::InitEvent();
}

void ChairDragToTrashAction::OnRevealed() {
  // The step may have been completed during the reveal, and then the chair must not be unlocked
  // any more.
  if (!IsPerformed) tutorial->chair->ToggleAllColliders(true);
}

void ChairDragToTrashAction::UpdateEvent() {
  if (!IsPerformed) StartFrom(tutorial->chair);
  GuidedDragAction::UpdateEvent();
}

void ChairDragToTrashAction::ExitEvent() {
  constexpr float kShrinkSeconds = 0.6f;
  GuidedDragAction::ExitEvent();
  // The growth may still be running and would fight the shrinking over the same scale. The
  // destruction is delayed by exactly the time the shrinking takes.
  engine::Tweens::Kill(trashHighlightTransform);
  engine::Tweens::Scale(trashHighlightTransform, Vector3{0}, kShrinkSeconds)
      .SetEase(engine::Ease::OutBack);
  engine::Destroy(trashHighlightTransform, kShrinkSeconds);
  const Ref<IETrash> trash = tutorial->iSystem->creator.trash;
  trash->SetISystem(nullptr);
  trash->IsShowing = State::Hidden;
}

void CharacterDragAction::InitEvent() {
  FollowCharacter();
  GuidedDragAction::InitEvent();
}

void CharacterDragAction::UpdateEvent() {
  FollowCharacter();
  const bool isHandFree = !tutorial->iSystem->selectedIObject;
  // A character that is already in the room completes the step without the drop event, but only
  // while nothing is held, so carrying it across the room isn't enough.
  if (isHandFree && tutorial->characterPalette->IsCharacterInRoom()) IsPerformed = true;
  GuidedDragAction::UpdateEvent();
}

/// The drawer is still sliding at first, and makes its characters anew whenever it reloads a page.
void CharacterDragAction::FollowCharacter() {
  const auto found = tutorial->characterPalette->GetCharacter().As<TutorialCharacter>();
  if (!found) return;
  // The exchange stores the new character and yields the old one, so each new instance is
  // subscribed to once and not in every frame. While none is found, startPos keeps its last value.
  if (std::exchange(character, found) != found) {
    found->OnCharacterDroppedInSceneCallback.Subscribe(this, &CharacterDragAction::OnEntityDragged);
  }
  startPos = GripOf(found);
}

}  // namespace zorpa
