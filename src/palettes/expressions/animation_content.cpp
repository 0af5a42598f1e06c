/*
 * Scrolls the strip of expressions and turns a thumbnail lifted out of it into an icon that
 * follows the finger. The palette passes its pointer calls to AnimationContent, where a press
 * marks a thumbnail and starts a swipe, and the direction of the drag then decides between
 * scrolling and lifting. The icon carries its own copy of the expression and gives it to a
 * character on hover. Palette and its paletteOpenSize must be set before SetData runs, because the
 * scroll limits come from them.
 */
#include "palettes/expressions/animation_content.h"

#include "app/sound_manager.h"
#include "characters/character_behaviour.h"
#include "common/extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "palettes/expressions/animation_palette.h"

namespace zorpa {

using engine::Ease;
namespace Tweens = engine::Tweens;

void AnimationThumbnail::Describe(engine::Schema<AnimationThumbnail>& schema) {
  schema.Field("icon", &AnimationThumbnail::icon);
}

void AnimationThumbnail::SetData(const AnimationInfo& info) {
  animationData = info;
  icon->SetSprite(info.thumbnail);
}

void AnimationThumbnail::Init() {
  IOSimple::Init();
  id = ID::HOVER_ANIM;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
}

// A character is tested with the icon's centre point against the bounds of the head collider, so
// touching the body or the rim of the head is not enough. Anything else gets the base test.
bool AnimationThumbnail::IsOverlapAABB(Ref<IEntity> other) const {
  const Ref<CharacterBehaviour> character = other.As<CharacterBehaviour>();
  if (!character) return IOSimple::IsOverlapAABB(other);
  return character->headCollider->Bounds().Contains(Position());
}

bool AnimationThumbnail::OnHoverEnter(Ref<IEntity> interactor) {
  const Ref<CharacterBehaviour> character = interactor.As<CharacterBehaviour>();
  if (!character || !IsOverlapAABB(character)) return false;
  character->ChangeAnimationSprite(animationData);
  PlaySound(animationData.interactSfx);
  // A punch still running is ended first, so that two of them never pull at the scale together.
  Tweens::Kill(GetNode(), true);
  Tweens::PunchScale(GetNode(), Vector3{0.06f}, 0.85f, 6, 0.85f).SetEase(Ease::InSine);
  return true;
}

// The colliders go off at once, so the icon can't be hovered over anyone while it shrinks. Kill
// has to come before the new tween: after it, it would stop the shrinking too, and OnComplete
// would not destroy the icon.
void AnimationThumbnail::OnReleased() {
  constexpr float kShrinkSeconds = 0.25f;
  ToggleAllColliders(false);
  Tweens::Kill(GetNode());
  Tweens::Scale(GetNode(), VECTORZERO, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
    DestroySceneObject();
  });
}

void AnimationDisplayThumbnail::Describe(engine::Schema<AnimationDisplayThumbnail>& schema) {
  schema.Field("displayRenderer", &AnimationDisplayThumbnail::displayRenderer)
      .Field("info", &AnimationDisplayThumbnail::info);
}

// Reads the resting place and the picture once, so the thumbnail must already stand in its place
// and have its info.
void AnimationDisplayThumbnail::Init() {
  localStartPos = GetNode()->LocalPosition();
  displayRenderer->SetSprite(info.thumbnail);
}

// Called by the content's IUpdate for each thumbnail, switched off or not, which is how a hidden
// one comes back. With the palette's left edge at -9, a thumbnail at x -10.4 is on and one at
// -10.6 is off.
void AnimationDisplayThumbnail::IEUpdate() {
  constexpr float kMargin = 1.5f;
  const float x = Position().x;
  GetNode()->SetActive(x > palette->Left() - kMargin && x < palette->Right() + kMargin);
}

bool AnimationDisplayThumbnail::IsDisplaced() const {
  constexpr float kNoticeable = 0.05f;
  return glm::distance(GetNode()->LocalPosition(), localStartPos) >= kNoticeable;
}

// The way back moves the thumbnail's node, while the kick shakes the renderer's. A kick to the
// right wobbles by -14 degrees, any other by +14. A zero `dir` gives a plain return.
void AnimationDisplayThumbnail::SnapBackToContent(Vector2 dir, bool rotate) {
  constexpr float kWobbleDegrees = 14;
  animateSequence.Kill(true);
  animateSequence =
      Tweens::NewSequence(this)
          .Append(Tweens::LocalMove(GetNode(), localStartPos, 0.23f))
          .Join(Tweens::PunchPosition(displayRenderer->GetNode(), {dir, 0}, 0.7f, 8, 0.8f));
  if (!rotate) return;
  const Vector3 wobble{0, 0, dir.x > 0 ? -kWobbleDegrees : kWobbleDegrees};
  animateSequence.Join(
      Tweens::PunchRotation(GetNode(), wobble, 0.8f, 7, 0.8f).SetEase(Ease::InOutQuad));
}

Ref<IObject> AnimationDisplayThumbnail::GetNewInstance(Ref<Node> holder,
                                                       Vector3 worldPosition) const {
  const Ref<AnimationThumbnail> icon = engine::Instantiate(palette->animationTemplate, holder);
  icon->SetData(info);
  icon->SetISystem(ISystem());
  icon->SetPosition(worldPosition);
  return icon;
}

void AnimationContent::Describe(engine::Schema<AnimationContent>& schema) {
  schema.Field("expressionTapAudio", &AnimationContent::expressionTapAudio, ReadSoundKey)
      .Field("expressionDragAudio", &AnimationContent::expressionDragAudio, ReadSoundKey);
}

engine::Routine AnimationContent::SetData() {
  constexpr float kTakenByEnds = 2.4f;
  const std::vector<AnimationInfo> expressions =
      Palette->animationAssetManager->expressionAnimations;
  // Goes in first, so it is tested before the others on a press and counts as one place in the
  // row.
  Add(Palette->resetThumbnail);
  // With an open size of 11, 20 expressions give a left limit of 11 - 22.4 - 2.4 = -13.8 and a
  // right limit of 0. Five give 11 - 5.6 - 2.4 = 3 for both, so a short strip stands still at 3.
  leftLimit = Palette->paletteOpenSize - gapBetweenThumbnail * expressions.size() - kTakenByEnds;
  rightLimit = std::max(leftLimit, 0.f);
  MoveStripTo(GetNode()->LocalPosition().x);
  for (const AnimationInfo& expression : expressions) {
    const auto thumbnail = engine::Instantiate(Palette->displayThumbnail, GetNode());
    thumbnail->GetNode()->SetName(expression.animationName);
    // The size is read before Add and already counts the reset thumbnail, so the first expression
    // stands at 1.12 and the second at 2.24.
    thumbnail->GetNode()->SetLocalPosition({gapBetweenThumbnail * animations.size(), 0, 0});
    thumbnail->info = expression;
    Add(thumbnail);
    co_await engine::NextFrame();
  }
}

void AnimationContent::Add(Ref<AnimationDisplayThumbnail> thumbnail) {
  thumbnail->palette = Palette;
  thumbnail->SetISystem(Palette->ISystem());
  animations.push_back(thumbnail);
}

// Both limits are 0 until SetData works them out, which holds the strip at 0 up to then.
void AnimationContent::MoveStripTo(float x) {
  x = engine::Clamp(x, leftLimit, rightLimit);
  GetNode()->SetLocalPosition(Vector3Extension::SetX(GetNode()->LocalPosition(), x));
}

void AnimationContent::IUpdate() {
  MoveStripTo(swipe.Follow(GetNode()->LocalPosition().x));
  for (const auto& thumbnail : animations) thumbnail->IEUpdate();
}

Ref<IObject> AnimationContent::OnPointerDown(Vector2 worldPoint, int pointerId) {
  // One finger at a time: a second one is turned away while the first holds the strip.
  if (swipe.IsHeld()) return {};
  const auto pressed = std::ranges::find_if(
      animations, [&](const auto& thumbnail) { return thumbnail->IsOverlapPoint(worldPoint); });
  animationObj = pressed == animations.end() ? nullptr : *pressed;
  if (animationObj) {
    dragStart = animationObj->Position();
    Palette->PlaySound(expressionTapAudio);
  }
  // The swipe starts even when a thumbnail is pressed, since the drag may still turn out to be a
  // scroll.
  swipe.Begin(pointerId, TouchX(worldPoint), GetNode()->LocalPosition().x);
  return Palette;
}

Ref<IObject> AnimationContent::OnPointerDrag(Vector2 worldPoint, int pointerId) {
  constexpr float kLeastLiftDegrees = 30;
  if (!swipe.IsHeldBy(pointerId)) return {};
  if (animationObj) {
    const Vector2 pull = worldPoint - dragStart;
    const float degrees = glm::degrees(std::atan2(pull.y, pull.x));
    // Lifting means pulling between 30 and 150 degrees. A pull of (1, 0.5) is at 27 degrees and
    // scrolls; (0.3, 0.4) is at 53 but only 0.5 long, so the thumbnail follows the finger; (0.3,
    // 0.6) is 0.67 long and gives an icon. Downward pulls have negative angles and put the
    // thumbnail back.
    if (degrees <= kLeastLiftDegrees || degrees >= 180 - kLeastLiftDegrees) {
      PutBackPressed();
    } else if (glm::length(pull) < dragThreshold) {
      animationObj->GetNode()->SetPosition({worldPoint, animationObj->Position().z});
    } else {
      return PullOut(worldPoint, pointerId);
    }
  }
  swipe.Drag(TouchX(worldPoint));
  return Palette;
}

Ref<IObject> AnimationContent::PullOut(Vector2 worldPoint, int pointerId) {
  constexpr float kKick = 0.2f;
  // Emptied here, so that a later release or switching off has no thumbnail to put back.
  const Ref<AnimationDisplayThumbnail> thumbnail = std::exchange(animationObj, nullptr);
  thumbnail->SnapBackToContent(engine::Normalized(worldPoint - dragStart) * kKick, true);
  swipe.Release();
  const Ref<InteractiveSystem> room = Palette->ISystem();
  const Ref<IObject> icon = thumbnail->GetNewInstance(room->GetNode(), {worldPoint, 0});
  room->UpdateSelectedObjectOnDragFromPalette(icon);
  Palette->PlaySound(expressionDragAudio);
  // The finger is already down, so the icon is given the press by hand, with the same pointer id,
  // and its answer becomes the new holder.
  return icon->OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> AnimationContent::OnPointerUp(Vector2, int pointerId) {
  if (!swipe.IsHeldBy(pointerId)) return {};
  swipe.Fling();
  PutBackPressed();
  animationObj = nullptr;
  return Palette;
}

void AnimationContent::OnDisabled() {
  // A swipe still held would make OnPointerDown refuse the next press.
  swipe.Release();
  PutBackPressed();
}

void AnimationContent::PutBackPressed() {
  if (animationObj && animationObj->IsDisplaced()) animationObj->SnapBackToContent({0, 0}, false);
}

// Measured in the palette's space, because the strip's own space moves with each scroll and would
// change the reading under a still finger.
float AnimationContent::TouchX(Vector2 worldPoint) const {
  return Palette->GetNode()->InverseTransformPoint({worldPoint, 0}).x;
}

}  // namespace zorpa
