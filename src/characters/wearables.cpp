/*
 * Defines how each kind of wearable reacts to being dropped, worn and taken off. `Init` runs the
 * base version first, then sets the item's id and adjusts the release filter that decides where it
 * can be dropped. `SetParent` carries most of the change between worn and free: it straightens the
 * item and, off a character, restores the drawing order saved in `Init`. Pacifiers, animated
 * glasses and baby garments also switch their picture or clip with their state.
 */
#include "characters/wearables.h"

#include "app/sound_manager.h"
#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace zorpa {
namespace {

// A null entity is no wearer, so an item without a parent counts as free.
bool IsWearer(Ref<IEntity> entity) { return entity && ID::IsCharacter(entity->id); }

Ref<engine::Sortable> SortableOf(const engine::Component& item) {
  // The group goes first, so that an item made of several sprites changes its order as a whole.
  if (const auto group = item.GetComponent<engine::SortingGroup>()) return group;
  return item.GetComponent<engine::SpriteRenderer>();
}

void Show(const engine::Component& item, Ref<engine::Sprite> sprite) {
  item.GetComponent<engine::SpriteRenderer>()->SetSprite(sprite);
}

/// Lets an item be dropped on a character instead of into its hand.
void AimAtWearer(IFilter& filter) {
  filter.RemoveInteractors({ID::CHARACTER_HAND});
  filter.AddInteractors({ID::CHARACTER});
}

}  // namespace

void WornItem::Init() {
  IOSimple::Init();
  // Has to be read before the item is first put on, because `SetSortingOrder` overwrites the place
  // it comes from.
  originalSortingOrder = SortableOf(*this)->SortingOrder();
}

void WornItem::SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform) {
  IOSimple::SetParent(newParent, parentTransform);
  SetLocalRotation(engine::kNoRotation);
  // The qualified call skips overrides on purpose of the result: through `EyeWearAdvance` it would
  // start the worn clip and set 22 instead of the saved order.
  if (!IsWearer(newParent)) WornItem::SetSortingOrder(originalSortingOrder);
}

void WornItem::OnReleased() {
  // A hat dropped on a character already has that character as its parent, so the base release
  // handling is skipped and it stays at its anchor.
  if (!IsWearer(Parent())) IOSimple::OnReleased();
}

void WornItem::SetSortingOrder(int order) { SortableOf(*this)->SetSortingOrder(order); }

void HeadWear::Describe(engine::Schema<HeadWear>& schema) {
  schema.Field("characterHandleAudio", &HeadWear::characterHandleAudio, ReadSoundKey);
}

void HeadWear::Init() {
  WornItem::Init();
  id = ID::HEAD_WEAR;
  AimAtWearer(onReleaseFilter);
  onReleaseFilter.AddInteractors({ID::HEADWEAR_HANGER, ID::BABY_CHARACTER});
}

bool HeadWear::OnHandleInteractor(Ref<IEntity> interactor) {
  // The base decides first, so a refused item makes no sound, and one accepted by something other
  // than a character stays silent too.
  if (!WornItem::OnHandleInteractor(interactor)) return false;
  if (IsWearer(interactor)) PlaySound(characterHandleAudio);
  return true;
}

void EyeWear::Init() {
  WornItem::Init();
  id = ID::EYE_WEAR;
  // Added directly, because `AimAtWearer` would also remove `CHARACTER_HAND`.
  onReleaseFilter.AddInteractors({ID::CHARACTER});
}

void EyeWearAdvance::Describe(engine::Schema<EyeWearAdvance>& schema) {
  schema.Field("animator", &EyeWearAdvance::animator);
}

Ref<IObject> EyeWearAdvance::OnPointerDown(Vector2 worldPoint, int pointerId) {
  PlayAnim(animator, 0);
  return EyeWear::OnPointerDown(worldPoint, pointerId);
}

void EyeWearAdvance::OnEnabled() {
  EyeWear::OnEnabled();
  // The item may be enabled while worn or while free, so the clip is chosen from its parent.
  PlayAnim(animator, IsWearer(Parent()) ? 1 : 0);
}

// Also the moment at which the worn clip starts, since `AnchoredHandler::Apply` calls this when
// the glasses go on. The given order is ignored: an anchor at 5 still leads to 22.
void EyeWearAdvance::SetSortingOrder(int) {
  constexpr int kOverTheFace = 22;
  PlayAnim(animator, 1);
  EyeWear::SetSortingOrder(kOverTheFace);
}

void BandAid::Init() {
  WornItem::Init();
  id = ID::BANDAID;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
}

void NeckWear::Init() {
  WornItem::Init();
  id = ID::NECKWEAR;
  AimAtWearer(onReleaseFilter);
}

void MaskWear::Init() {
  WornItem::Init();
  id = ID::MASKWEAR;
  AimAtWearer(onReleaseFilter);
}

void IOPacifier::Describe(engine::Schema<IOPacifier>& schema) {
  schema.Field("firstSprite", &IOPacifier::firstSprite).Field("secSprite", &IOPacifier::secSprite);
}

void IOPacifier::Init() {
  WornItem::Init();
  id = ID::BABY_PACIFIER;
  onReleaseFilter.AddInteractors({ID::NEW_BORN_BABY_CHARACTER, ID::BABY_CHARACTER});
  SetSprite(false);
}

void IOPacifier::SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform) {
  WornItem::SetParent(newParent, parentTransform);
  // Runs on each change of parent, so a pacifier that leaves a mouth gets its free picture back
  // without a separate call.
  SetSprite(IsWearer(newParent));
}

void IOPacifier::SetSprite(bool inMouth) { Show(*this, inMouth ? secSprite : firstSprite); }

void FootWear::Describe(engine::Schema<FootWear>& schema) {
  schema.Field("RFoot", &FootWear::RFoot).Field("LFoot", &FootWear::LFoot);
}

void FootWear::Init() {
  IOSimple::Init();
  id = ID::FOOT_WEAR;
  AimAtWearer(onReleaseFilter);
}

void FootWear::SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform) {
  IOSimple::SetParent(newParent, parentTransform);
  // `FootWear` is no `WornItem`, so it straightens itself. It has no drawing order to restore,
  // because it is hidden while worn.
  SetLocalRotation(engine::kNoRotation);
}

void NewBornBabyWear::Describe(engine::Schema<NewBornBabyWear>& schema) {
  schema.Field("folded", &NewBornBabyWear::folded).Field("hanged", &NewBornBabyWear::hanged);
}

void NewBornBabyWear::Init() {
  IOSimple::Init();
  id = ID::NEW_BORN_BABY_WEAR;
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  onReleaseFilter.AddInteractors({ID::BABY_CHARACTER, ID::NEW_BORN_BABY_CHARACTER});
  Show(*this, folded);
}

void NewBornBabyWear::OnSelected() {
  IOSimple::OnSelected();
  Show(*this, hanged);
}

void NewBornBabyWear::OnReleased() {
  IOSimple::OnReleased();
  // The folded picture returns after every release, wherever the garment ends up.
  Show(*this, folded);
}

}  // namespace zorpa
