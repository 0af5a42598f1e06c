/*
 * Lets food be piled up, cooked state by state and swallowed. A drop climbs the pile to its top
 * item, where both foods switch to their cut sprites before IOStack joins them. Cooking runs in a
 * routine that can be stopped and started again, and eatableState lives outside it, so a pause
 * keeps the state reached. A mouth opens and closes as food hovers over it, and BeEatenAt ends
 * with the food destroyed.
 */
#include "props/kitchen/eatable.h"

#include "characters/character_parts.h"
#include "common/extensions.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/container.h"
#include "entities/interactive_system.h"
#include "entities/shelf.h"
#include "props/base/effects.h"
#include "props/kitchen/merger.h"

namespace zorpa {
namespace {

constexpr float kSecondsPerState = 1.4f;
/// The share of its brightness that burned food has lost.
constexpr float kBurnDarkness = 0.55f;
constexpr float kSwallowSeconds = 0.25f;
constexpr float kBeforeMouth = 0.5f;

}  // namespace

void IOEatable::Describe(engine::Schema<IOEatable>& schema) {
  schema.Field("eatableColor", &IOEatable::eatableColor)
      .Field("eatableRenderer", &IOEatable::eatableRenderer)
      .Field("cuttingSprite", &IOEatable::cuttingSprite);
}

void IOEatable::Init() {
  IOStack::Init();
  id = ID::EATABLE;
  UpdateEatableState(EatableState::Raw);
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH, ID::SIMPLE_PLATE, ID::UTENSILS, ID::EATABLE,
                                  ID::SIMPLE_PET_MOUTH, ID::SANTA});
}

bool IOEatable::OnHandleInteractee(Ref<IObject> interactee) {
  if (!CanStack(interactee)) return false;
  // Each food on the way up applies CanStack itself, so one refusal refuses the drop. The
  // comparison with this prevents endless recursion.
  if (stackedChild && stackedChild != this) return stackedChild->OnHandleInteractee(interactee);
  StackEatableItems(interactee.As<IOEatable>());
  return IOStack::OnHandleInteractee(interactee);
}

bool IOEatable::CanStack(Ref<IObject> interactee) const {
  if (ISystem()->mergerSystem->CanMerge(interactee, GetComponent<IEntity>())) return false;
  if (interactee->Bottom() < Bottom() && !IsStacked) return false;
  if (parent &&
      (parent->id == ID::CHARACTER_HAND || parent.As<IOBasket>() || parent.As<IEShelf>())) {
    return false;
  }
  const Ref<IOEatable> food = interactee.As<IOEatable>();
  return food && food->cuttingSprite;
}

void IOEatable::StackEatableItems(Ref<IOEatable> other) {
  PlayPoof(ISystem(), Position(), GetNode());
  other->ChangeSpriteOnStacked();
  ChangeSpriteOnStacked();
}

void IOEatable::ChangeSpriteOnStacked() {
  if (!cuttingSprite || eatableRenderer->GetSprite() == cuttingSprite) return;
  eatableRenderer->SetSprite(cuttingSprite);
  SetColliderSize();
}

void IOEatable::SetColliderSize() {
  const Rect picture = cuttingSprite->Bounds();
  // The main collider is set first because the other two copy it. The offset matters for a sprite
  // whose pivot is not at its centre.
  MainCollider()->SetSize(picture.Size());
  MainCollider()->SetOffset(picture.Center());
  ColliderExtension::CopyFrom(TouchCollider(), MainCollider());
  ColliderExtension::CopyFrom(InteracteeCollider(), MainCollider());
}

bool IOEatable::OnHoverEnter(Ref<IEntity> interactor) {
  const Ref<CharacterMouth> mouth = interactor.As<CharacterMouth>();
  if (!mouth) return IOStack::OnHoverEnter(interactor);
  mouth->OpenMouth(this);
  return true;
}

void IOEatable::OnHoverExit(Ref<IEntity> interactor) {
  if (const Ref<CharacterMouth> mouth = interactor.As<CharacterMouth>()) mouth->CloseMouth(this);
  IOStack::OnHoverExit(interactor);
}

void IOEatable::BeEatenAt(Vector3 mouth) {
  PlaceAt(mouth - Vector3{0, 0, kBeforeMouth});
  // With its colliders off, the shrinking food can't be hit again. A scale change still running
  // would write over the tween, so it is stopped first.
  ToggleAllColliders(false);
  localScaleCoroutine.Stop();
  engine::Tweens::Scale(GetNode(), VECTORZERO, kSwallowSeconds).OnComplete([this] {
    DestroySceneObject();
  });
}

void IOEatable::StartPreparing() {
  StopPreparing();
  prepareCoroutine = Start(PrepareEnumerator());
}

engine::Routine IOEatable::PrepareEnumerator() {
  float elapsed = 0;
  float nextChange = kSecondsPerState;
  while (eatableState < EatableState::Burned) {
    co_await engine::NextFrame();
    elapsed += engine::Time::kDelta;
    if (elapsed <= nextChange) continue;
    // Raising the limit instead of zeroing elapsed keeps each frame's overshoot from adding up:
    // from Raw, the changes fall just after 1.4, 2.8 and 4.2 seconds.
    nextChange += kSecondsPerState;
    UpdateEatableState(eatableState + 1);
  }
}

void IOEatable::UpdateEatableState(int state) {
  eatableState = state;
  // The float factor comes first, so this is no integer division. Raw (1) gives 1 - 0.55 / 4 =
  // 0.8625, and Burned (4) gives 0.45.
  const float grey = 1 - kBurnDarkness * state / EatableState::Burned;
  eatableRenderer->SetColor({grey, grey, grey, 1});
}

}  // namespace zorpa
