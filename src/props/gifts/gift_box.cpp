/*
 * Wraps things up and unwraps them again. The packing area lets a thing land, then replaces it
 * with a box that knows the guid of its template; a tap on the box later spawns one of its guids
 * where the box stood. Between the two a thing exists only as a guid and, for a photo, a JSON
 * record. The landing callback leads from accepting to packing, and a routine leads from the tap
 * to the gift.
 */
#include "props/gifts/gift_box.h"

#include "app/asset_loader.h"
#include "app/scene_builder.h"
#include "app/sound_manager.h"
#include "common/extensions.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "palettes/palette_object.h"
#include "props/base/spawning.h"
#include "props/furniture/wrappers.h"
#include "props/optics/photo.h"

namespace zorpa {

namespace {

constexpr float kShakeSeconds = 1.2f;
constexpr float kShakeDegrees = 15;
constexpr int kShakeVibrato = 50;
constexpr Vector3 kSwollenScale{1.5f};
// Shorter than the 1.2 seconds of the shake, so the box bursts while it is still moving.
constexpr float kSecondsUntilPop = 1;
constexpr float kPoofZ = -0.25f;

/// From higher up than this, a thing lands on the table with a bounce.
constexpr float kBounceHeight = 1.25f;
constexpr float kSettleStep = 0.125f;

// A gift box passes even during a load, because EntityPlaced does not wrap boxes; other things let
// in then would be wrapped.
bool CanBePacked(Ref<IObject> object) {
  if (object.As<IOSimpleAdvanced>()) return false;
  if (object->id == ID::TOYCAR && object->GetComponentInChildren<PaletteObject>()) return false;
  // Loading releases everything, also what merely rests over the table.
  return object->id == ID::GIFTBOX || !SceneBuilder::IsSceneLoading();
}

}  // namespace

void IOGiftBox::Describe(engine::Schema<IOGiftBox>& schema) {
  schema.Field("packet", &IOGiftBox::packet)
      .Field("vfxPoof", &IOGiftBox::vfxPoof)
      .Field("giftGuids", &IOGiftBox::giftGuids)
      .Field("sfxGitOpen", &IOGiftBox::sfxGitOpen, ReadSoundKey);
}

void IOGiftBox::Init() {
  IOSimple::Init();
  id = ID::GIFTBOX;
}

bool IOGiftBox::OnTap(Vector2, int) {
  const int holder = Parent() ? Parent()->id : 0;
  if (holder == ID::GIFTPACKINGAREA || holder == ID::CHARACTER_HAND) return false;
  // Taps during the opening are still consumed but start no second routine, so one box gives one
  // gift.
  if (!opening) opening = Start(Open());
  return true;
}

engine::Routine IOGiftBox::Open() {
  // Neither tween is awaited: both run beside the sound and the wait below.
  engine::Tweens::ShakeRotation(GetNode(), kShakeSeconds, kShakeDegrees, kShakeVibrato)
      .SetEase(engine::Ease::OutSine);
  engine::Tweens::Scale(GetNode(), kSwollenScale, kShakeSeconds).SetEase(engine::Ease::OutSine);
  PlaySound(sfxGitOpen);
  co_await engine::Seconds(kSecondsUntilPop);
  // Only the picture goes now. The box itself must last until ReleaseGift has read its position,
  // guids and record, which is why it is destroyed at the very end.
  packet->SetEnabled(false);
  engine::Instantiate(vfxPoof, Position() + Vector3{0, 0, kPoofZ});
  co_await engine::NextFrame();
  // The box gives up its place first, so that the gift can take it.
  SetParent({});
  ReleaseGift();
  DestroySceneObject();
}

void IOGiftBox::ReleaseGift() {
  // With no guids, or with one that loads nothing, the box vanishes and leaves no gift.
  if (giftGuids.empty()) return;
  const auto source = AssetLoader::LoadAssetByGUID<IObject>(engine::Random::Pick(giftGuids));
  if (!source) return;
  const Ref<IObject> gift = SpawnInRoom(*this, source, Position());
  // A loaded source that is no template has served its purpose once it is copied, and would
  // otherwise stay behind.
  if (!source->GetNode()->IsTemplate()) engine::Destroy(source->GetNode());
  gift->OnReleased();
  // Without a record, as for a packed thing that was no photo, the gift keeps what its template
  // gave it.
  if (giftItemNode.IsObject()) gift->FromJSON(giftItemNode);
}

Json IOGiftBox::ToJSON(Json node) {
  Json guids = Json::Array();
  for (const std::string& guid : giftGuids) guids.Push(guid);
  Json record = Records::OrNew(IOSimple::ToJSON(std::move(node)));
  record.Set("itemData", giftItemNode);
  record.Set("giftGuids", std::move(guids));
  return record;
}

void IOGiftBox::FromJSON(const Json& node) {
  giftItemNode = node["itemData"];
  if (!node["giftGuids"].IsArray()) return;
  // The saved list replaces the template's guids instead of adding to them, so an empty saved list
  // leaves none.
  giftGuids.clear();
  for (const Json& guid : node["giftGuids"].Items()) PackGift(guid.AsString());
}

void IOPackingArea::Describe(engine::Schema<IOPackingArea>& schema) {
  schema.Field("giftBoxes", &IOPackingArea::giftBoxes)
      .Field("vfxPoof", &IOPackingArea::vfxPoof)
      .Field("restPoint", &IOPackingArea::restPoint)
      .Field("packSound", &IOPackingArea::packSound, ReadSoundKey);
}

bool IOPackingArea::OnHandleInteractee(Ref<IObject> interactee) {
  if (!CanBePacked(interactee)) return false;
  const Vector3 target = Vector3Extension::SetZ(interactee->PositionAfterSettingBottom(SurfaceY()),
                                                Position().z + restPoint.z);
  // The drop is measured between positions, not from the bottom edge: from 3.0 down to 1.5 is 1.5,
  // over 1.25, so it bounces; from 2.5 it is 1.0 and takes the plain step.
  const LerpFunction landing = interactee->Position().y - target.y > kBounceHeight
                                   ? LerpFunction::GetGroundHitFunction()
                                   : LerpFunction{.step = kSettleStep};
  interactee->SetParent(this);
  // Packing waits for the end of the move. The callback holds a Ref to the table because it runs
  // after this method has returned.
  interactee->MoveTo(target, landing.Then([area = Ref(this)](Ref<IObject> object) {
    area->EntityPlaced(object);
  }));
  return true;
}

void IOPackingArea::EntityPlaced(Ref<IObject> object) {
  if (object->id != ID::GIFTBOX) Pack(object);
}

// The object is destroyed last, since its position, guid and record are read on the way.
void IOPackingArea::Pack(Ref<IObject> object) {
  vfxPoof->GetNode()->SetPosition(Vector3Extension::SetZ(object->Position(), kPoofZ));
  vfxPoof->Play();
  PlaySound(packSound);

  const Ref<IOGiftBox> box =
      SpawnInRoom(*this, engine::Random::Pick(giftBoxes), object->Position());
  box->PackGift(object->PrefabGuid());
  // The guid names only the template, so a photo's own content has to travel in its record.
  if (object.As<IOPhoto>()) box->SetItemNode(object);
  // The box was spawned at the object's position; it may differ in height, so its own bottom is
  // now set on the surface.
  box->PlaceAt(box->PositionAfterSettingBottom(SurfaceY()));
  box->ReleaseOnto(this);
  object->DestroySceneObject();
}

}  // namespace zorpa
