/*
 * Turns the hovering of hand-held farm tools into work on the fields below them. Picking up a tool
 * swaps in the collider of its working end, and letting go restores the default shape. Hover enter
 * decides whether a tool accepts what is under it, hover does the work of digging or watering, and
 * hover exit undoes what belongs to that visit. The seed packet differs in that it acts once on
 * entry, through a routine that outlasts the call.
 */
#include "props/farm/tools.h"

#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/scene/schema.h"
#include "props/base/spawning.h"
#include "props/base/working_end.h"
#include "props/farm/harvest_field.h"
#include "props/farm/plants.h"

namespace zorpa {

namespace {

constexpr float kSowingAngle = 60;
constexpr float kTippingSeconds = 0.2f;
constexpr Vector3 kPacketMouth{-0.3f, 0.5f, 1};
constexpr Vector3 kInFrontOfField{0, 0, -1};
constexpr float kSeedFallStep = 0.05f;

}  // namespace

void IOFarmTool::Describe(engine::Schema<IOFarmTool>& schema) {
  schema.Field("newInteracteeCollider", &IOFarmTool::newInteracteeCollider);
}

bool IOFarmTool::IsOverlapAABB(Ref<IEntity> other) const { return IsWorkingEndOver(*this, other); }

// The shape is swapped before the base class handles the event, here and in OnReleased, so the
// base code meets the shape that fits the new state.
void IOFarmTool::OnSelected() {
  SetNewInteracteeCollider();
  IOSimple::OnSelected();
}

void IOFarmTool::OnReleased() {
  SetDefaultInteracteeCollider();
  IOSimple::OnReleased();
}

void IOShovel::Describe(engine::Schema<IOShovel>& schema) {
  schema.Field("animator", &IOShovel::animator);
}

void IOShovel::Init() {
  IOFarmTool::Init();
  id = ID::SHOVEL;
  onReleaseFilter.RemoveInteractors({ID::DUSTBIN});
  onReleaseFilter.AddInteractors({ID::HARVESTFIELD, ID::LADLE_STAND, ID::GROWABLEFIELD});
}

// Takes both kinds of field without asking about their state, since OnHover leaves that to the
// field. The ladle stand and the rest go to the base class.
bool IOShovel::OnHoverEnter(Ref<IEntity> interactor) {
  if (interactor->id != ID::HARVESTFIELD && interactor->id != ID::GROWABLEFIELD) {
    return IOFarmTool::OnHoverEnter(interactor);
  }
  engine::Log("shovel on hover enter");
  return true;
}

bool IOShovel::OnHover(Ref<IEntity> interactor) {
  if (const Ref<IOHarvestField> bed = interactor.As<IOHarvestField>()) {
    engine::Log("shovel on hover");
    // The harvest field gets Dig as a callback and decides when to run it, whereas PrepareField
    // reports by its result, true only on the frame that finishes the digging.
    bed->HarvestField([this] { Dig(); });
  } else if (const Ref<IGrowingField> field = interactor.As<IGrowingField>()) {
    if (field->PrepareField()) Dig();
  }
  return true;
}

void IOShovel::OnHoverExit(Ref<IEntity> interactor) {
  IOFarmTool::OnHoverExit(interactor);
  engine::Log("shovel on hover exit");
  if (const Ref<IOHarvestField> bed = interactor.As<IOHarvestField>()) bed->ResetHarvestField();
}

void IOSeedPacket::Describe(engine::Schema<IOSeedPacket>& schema) {
  schema.Field("seed", &IOSeedPacket::seed)
      .Field("SeedPuttingSound", &IOSeedPacket::SeedPuttingSound, ReadSoundKey);
}

void IOSeedPacket::Init() {
  IOFarmTool::Init();
  id = ID::SEEDPACKET;
  onReleaseFilter.AddInteractors({ID::GROWABLEFIELD});
}

// Sowing hangs on entry, not on hover, so one pass over a field drops one seed. Soil that is undug
// or already planted falls through to the base class.
bool IOSeedPacket::OnHoverEnter(Ref<IEntity> interactor) {
  const Ref<IEGrowableField> field = interactor.As<IEGrowableField>();
  if (!field || !field->IsFieldReady() || field->Growable()) {
    return IOFarmTool::OnHoverEnter(interactor);
  }
  Start(PlaceSeed(field));
  return true;
}

void IOSeedPacket::OnHoverExit(Ref<IEntity> interactor) {
  TiltTo(0);
  IOFarmTool::OnHoverExit(interactor);
}

// The field is held by value, as the routine goes on after OnHoverEnter has returned. Leaving the
// field tilts the packet back but does not stop a seed already on its way.
engine::Routine IOSeedPacket::PlaceSeed(Ref<IEGrowableField> field) {
  TiltTo(kSowingAngle);
  co_await engine::Seconds(kTippingSeconds);
  // The field may have been destroyed during the wait.
  if (!field) co_return;
  // Runs when the seed lands. The field's OnHandleInteractee makes its own check of the soil,
  // which may have been planted during the fall.
  const LerpFunction fall = LerpFunction{.step = kSeedFallStep}.Then(
      [field](Ref<IObject> plant) { plant->ReleaseOnto(field); });
  SpawnInRoom(*this, seed, Position() + kPacketMouth)
      ->MoveTo(field->Position() + kInFrontOfField, fall);
  PlaySound(SeedPuttingSound);
}

void IOPouringTool::Describe(engine::Schema<IOPouringTool>& schema) {
  schema.Field("sprinkleEffect", &IOPouringTool::sprinkleEffect)
      .Field("angle", &IOPouringTool::angle);
}

void IOPouringTool::Init() {
  IOFarmTool::Init();
  onReleaseFilter.RemoveInteractors({ID::DUSTBIN});
  onReleaseFilter.AddInteractors({ID::GROWABLEFIELD});
  // Pouring starts only with OnSelected, so the effect must be silent until then.
  sprinkleEffect->Stop();
}

void IOPouringTool::OnSelected() {
  IOFarmTool::OnSelected();
  TiltTo(angle);
  sprinkleEffect->Play();
}

void IOPouringTool::OnReleased() {
  TiltTo(0);
  sprinkleEffect->Stop();
  IOFarmTool::OnReleased();
}

// A growable field with no plant counts as well, since IsPlantReady is false for it. Anything that
// is not a growing field gives false.
bool IOPouringTool::IsThirsty(Ref<IEntity> entity) {
  const Ref<IGrowingField> field = entity.As<IGrowingField>();
  return field && !field->IsPlantReady();
}

void IOSprinkler::Init() {
  IOPouringTool::Init();
  onReleaseFilter.AddInteractors({ID::HARVESTFIELD});
}

bool IOSprinkler::OnHoverEnter(Ref<IEntity> interactor) {
  if (interactor.As<IOHarvestField>()) {
    engine::Log("sprinkler on hover enter");
    return true;
  }
  return IsThirsty(interactor) || IOPouringTool::OnHoverEnter(interactor);
}

bool IOSprinkler::OnHover(Ref<IEntity> interactor) {
  if (const Ref<IOHarvestField> bed = interactor.As<IOHarvestField>()) {
    engine::Log("sprinkler on hover");
    bed->StartGrowing();
    return true;
  }
  const Ref<IEGrowableField> field = interactor.As<IEGrowableField>();
  // Stays true while there is still something to water, and turns false once the plant is ripe. An
  // entity that is no growable field also gives true.
  return !field || !field->CultivateGrowable();
}

}  // namespace zorpa
