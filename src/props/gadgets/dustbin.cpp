/*
 * Takes objects dropped on a bin: a lid is put on, and other things are dumped with a puff and a
 * sound. While the lid is on, the bin refuses everything, and taking the lid off opens it again.
 */
#include "props/gadgets/dustbin.h"

#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "engine/scene/schema.h"
#include "props/base/effects.h"

namespace zorpa {

namespace {

constexpr float kLidZ = -0.05f;
/// Where rubbish starts its last hop: as a share of the rim's height, and in front of the bin.
constexpr float kRubbishHeight = 0.4f;
constexpr float kRubbishZ = -0.5f;

}  // namespace

void IODustbinTop::Describe(engine::Schema<IODustbinTop>& schema) {
  schema.Field("dustbinLidSound", &IODustbinTop::dustbinLidSound, ReadSoundKey);
}

void IODustbinTop::Init() {
  IOSimple::Init();
  id = ID::DUSTBIN_TOP;
  onReleaseFilter.AddInteractors({ID::DUSTBIN});
}

void IODustbin::Describe(engine::Schema<IODustbin>& schema) {
  schema.Field("baseLine", &IODustbin::baseLine)
      .Field("trashSound", &IODustbin::trashSound, ReadSoundKey);
}

void IODustbin::Init() {
  IOSimple::Init();
  id = ID::DUSTBIN;
  onReleaseFilter.AddInteractors({ID::DUSTBIN_TOP});
  vfxPoof = GetComponentInChildren<engine::ParticleSystem>();
  SetPlaying(vfxPoof, false);
}

bool IODustbin::OnHandleInteractee(Ref<IObject> interactee) {
  // This also turns away a second lid.
  if (lid) return false;
  // Tested before the loading check, so that a saved lid goes back on while the scene loads.
  if (const Ref<IODustbinTop> top = interactee.As<IODustbinTop>()) {
    PutOn(top);
    return true;
  }
  // Loading releases everything, also what merely stands in front of the bin.
  return !SceneBuilder::IsSceneLoading() && Swallow(interactee);
}

void IODustbin::PutOn(Ref<IODustbinTop> top) {
  top->SetParent(this);
  top->MoveTo({0, top->PositionAfterSettingBottom(baseLine.y).y, kLidZ}, {}, true);
  top->PlayLidSound();
  lid = top;
}

bool IODustbin::Swallow(Ref<IObject> rubbish) {
  const Vector3 droppedAt = rubbish->Position();
  const float rim = rubbish->PositionAfterSettingBottom(baseLine.y).y;
  rubbish->GetNode()->SetPosition(Position() + Vector3{0, kRubbishHeight * rim, kRubbishZ});
  if (!rubbish->OnDump()) {
    rubbish->GetNode()->SetPosition(droppedAt);
    return false;
  }
  SetPlaying(vfxPoof, true);
  PlaySound(trashSound);
  return true;
}

void IODustbin::OnChildRemoved(Ref<IEntity> child) {
  if (child != lid) return;
  // The sound belongs to the lid, so it plays before the reference is cleared.
  lid->PlayLidSound();
  lid = nullptr;
}

}  // namespace zorpa
