/*
 * Carries wearable items from a saved record into a slot and onto a character. `FromJSON` only
 * loads the choice into `current`; `Init` takes it out again, makes a living object of it and
 * hands it to `Apply`, after which `current` is the worn item. Head wear, eye wear and pacifiers
 * stay visible at an anchor, while shoes and garments are hidden and shown through the wearer's
 * own renderers. `Init` must come before `Apply`, because it sets the `character` that `Apply`
 * works with.
 */
#include "characters/wearable_handlers.h"

#include "app/asset_loader.h"
#include "characters/body_wear.h"
#include "characters/character_base.h"
#include "characters/look.h"
#include "characters/wearables.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "palettes/characters/character_palette.h"

namespace zorpa {
namespace {

constexpr std::string_view kUnderclothesPath = "templates/characters/outfits/NoClothes";

/// A designed outfit loads as a living object, which nobody else would end.
void Discard(Ref<IOSimple> chosen) {
  // Templates are left alone, since `TakeChosen` copies them instead of using them up.
  if (chosen && !chosen->GetNode()->IsTemplate()) chosen->DestroySceneObject();
}

}  // namespace

Json WearableHandler::ToJSON() const {
  return Json::Object({{"guid", current ? Json(current->PrefabGuid()) : Json(Look::kNone)}});
}

void WearableHandler::FromJSON(const Json& node) {
  const Json& guid = node["guid"];
  // Choosing what the slot already holds keeps the present object. `ToJSON` is virtual, so a
  // garment is compared by the GUID that `BodyWearHandler` writes.
  if (!guid.IsString() || guid == ToJSON()["guid"]) return;
  // After `Init` this ends the worn item too, and the new choice shows only once `Init` runs
  // again.
  Discard(current);
  current = AssetLoader::LoadAssetByGUID<IOSimple>(guid.AsString(), nullptr);
}

template <class T>
Ref<T> WearableHandler::TakeChosen(Ref<Node> place) {
  // The slot must be empty before `Apply` runs. Otherwise `Apply` would take the template still in
  // it for an old item and put it down.
  const Ref<IOSimple> chosen = std::exchange(current, nullptr);
  Ref<T> item = chosen.As<T>();
  if (!item) {
    Discard(chosen);
    return {};
  }
  // Only a template is copied. An item that is already alive, such as a designed outfit or one
  // worn before, is used itself.
  if (item->GetNode()->IsTemplate()) item = engine::Instantiate(item);
  item->GetNode()->SetName(IEntity::ChangeObjectName(item->Name()));
  item->GetNode()->SetParent(place, false);
  // Needs `character`, which is why each `Init` assigns it before calling this method.
  item->SetISystem(character->ISystem());
  return item;
}

// The item stays with its wearer as an inactive object, so that `TakeOffHidden` can bring the same
// one back.
void WearableHandler::Hide(Ref<IOSimple> item) {
  item->SetParent(character);
  item->GetNode()->SetActive(false);
}

void WearableHandler::TakeOffHidden() {
  // The slot lets go first, so the item no longer counts as worn by the time `PutDown` gets it.
  const Ref<IOSimple> old = std::exchange(current, nullptr);
  if (!old) return;
  // Reverses `Hide` and resets rotation and scale, then places the item at the character before it
  // is put down.
  old->SetParent({});
  old->SetLocalRotation(engine::kNoRotation);
  old->GetNode()->SetActive(true);
  old->SetPosition(character->Position());
  old->SetLocalScaleLerped(IEntity::VECTORONE);
  character->PutDown(old);
}

template <class Item>
void AnchoredHandler<Item>::Describe(engine::Schema<AnchoredHandler>& schema) {
  schema.Field("current", &AnchoredHandler::current).Field("anchor", &AnchoredHandler::anchor);
}

template <class Item>
void AnchoredHandler<Item>::Init(Ref<CharacterBase> wearer) {
  character = wearer;
  anchor->SetSprite(nullptr);
  if (const Ref<Item> item = TakeChosen<Item>(anchor->GetNode())) Apply(item);
}

template <class Item>
bool AnchoredHandler<Item>::Apply(Ref<Item> item) {
  // Applying the item that is already worn doesn't put it down; it is only fitted to the anchor
  // again.
  if (current && current != item) character->PutDown(current);
  item->SetParent(character, anchor->GetNode());
  // Must follow `SetParent`, which can set the item's own drawing order again.
  item->SetSortingOrder(anchor->SortingOrder());
  item->MoveTo(IEntity::VECTORZERO, {}, true);
  item->SetLocalScaleLerped(IEntity::VECTORONE);
  current = item;
  return true;
}

template <class Item>
void AnchoredHandler<Item>::OnRemoveExternally(Ref<IEntity> item) {
  item.As<IObject>()->SetLocalScaleLerped(IEntity::VECTORONE);
  // The check matters when the slot has moved on: removing an item that was already replaced must
  // not empty the slot of its successor.
  if (item == current) current = nullptr;
}

// The template's bodies are visible only in this file, so other files can link just the types
// instantiated here. A new anchored item needs its own line.
template class AnchoredHandler<HeadWear>;
template class AnchoredHandler<EyeWear>;
template class AnchoredHandler<IOPacifier>;

void FootWearHandler::Describe(engine::Schema<FootWearHandler>& schema) {
  schema.Field("current", &FootWearHandler::current)
      .Field("RFoot", &FootWearHandler::RFoot)
      .Field("LFoot", &FootWearHandler::LFoot);
}

void FootWearHandler::Init(Ref<CharacterBase> wearer) {
  character = wearer;
  // `TakeChosen` has emptied the slot, so there is no old pair to destroy and false is enough.
  if (const Ref<FootWear> shoes = TakeChosen<FootWear>(wearer->GetNode())) Apply(shoes, false);
}

bool FootWearHandler::Apply(Ref<FootWear> footWear, bool destroyCurrent) {
  // Comes before `TakeOffHidden`, which then finds an empty slot. Without `destroyCurrent` the old
  // pair is put down instead.
  if (destroyCurrent) Discard(std::exchange(current, nullptr));
  TakeOffHidden();
  // Both feet change or neither shows a shoe. If only `LFoot` is set, the error is logged and both
  // sprites are cleared, yet the item still becomes `current` and the result is true.
  const bool isPair = footWear->LFoot && footWear->RFoot;
  if (!isPair) engine::LogError("{} lacks a shoe", footWear->Name());
  LFoot->SetSprite(isPair ? footWear->LFoot->GetSprite() : nullptr);
  RFoot->SetSprite(isPair ? footWear->RFoot->GetSprite() : nullptr);
  Hide(footWear);
  current = footWear;
  return true;
}

void BodyWearHandler::Describe(engine::Schema<BodyWearHandler>& schema) {
  schema.Field("current", &BodyWearHandler::current).Field("pieces", &BodyWearHandler::pieces);
}

Json BodyWearHandler::ToJSON() const {
  // An empty slot gives an object without "guid", which `FromJSON` ignores, so `Init` then falls
  // back to the underclothes.
  const Ref<BodyWear> worn = current.As<BodyWear>();
  return worn ? Json::Object({{"guid", worn->PrefferedGuid()}}) : Json::Object();
}

void BodyWearHandler::Init(Ref<CharacterBase> wearer) {
  character = wearer;
  Ref<BodyWear> garment = TakeChosen<BodyWear>(wearer->GetNode());
  if (!garment) {
    // The underclothes pass through the slot as well, so they are copied, named and parented just
    // like a chosen garment.
    current = AssetLoader::LoadAssetByPath<BodyWear>(kUnderclothesPath);
    garment = TakeChosen<BodyWear>(wearer->GetNode());
  }
  // `Apply` uses the garment without a check, so a failed fallback has to stop here.
  if (!garment) throw std::runtime_error("BodyWear is missing in " + wearer->Name());
  Apply(garment, false);
}

bool BodyWearHandler::Apply(Ref<BodyWear> bodyWear, bool playVfx) {
  // Hidden first, or the old garment could fall onto the new one and be hidden with it.
  Hide(bodyWear);
  TakeOffHidden();
  current = bodyWear;
  pieces.Show(*bodyWear);
  // `Init` passes false, so getting dressed at the start plays no effect.
  if (playVfx) PlaySwitchEffect();
  return true;
}

void BodyWearHandler::PlaySwitchEffect() const {
  constexpr Vector3 kAtChest{0, 1, -0.75f};
  const Ref<CharacterPalette> palette = character->ISystem()->gameplay.palette;
  // Without a palette the garment still changes, only silently. For a character at (2, 0, 0) the
  // effect appears at (2, 1, -0.75).
  if (palette) engine::Instantiate(palette->bodyWearSwitchVfx, character->Position() + kAtChest);
}

void WearablesData::Describe(engine::Schema<WearablesData>& schema) {
  schema.Field("headWearHandler", &WearablesData::headWearHandler)
      .Field("eyeWearHandler", &WearablesData::eyeWearHandler)
      .Field("bodyWearHandler", &WearablesData::bodyWearHandler)
      .Field("footWearHandler", &WearablesData::footWearHandler);
}

// Belongs after `FromJSON`, which only fills the slots. Calling it again puts the worn objects on
// once more without copying them.
void WearablesData::UpdateHandlers(Ref<CharacterBase> character) {
  headWearHandler.Init(character);
  eyeWearHandler.Init(character);
  footWearHandler.Init(character);
  bodyWearHandler.Init(character);
}

Json WearablesData::ToJSON() const {
  return Json::Object({{"headWear", headWearHandler.ToJSON()},
                       {"eyeWear", eyeWearHandler.ToJSON()},
                       {"footWear", footWearHandler.ToJSON()},
                       {"bodyWear", bodyWearHandler.ToJSON()}});
}

void WearablesData::FromJSON(const Json& node) {
  headWearHandler.FromJSON(node["headWear"]);
  eyeWearHandler.FromJSON(node["eyeWear"]);
  footWearHandler.FromJSON(node["footWear"]);
  bodyWearHandler.FromJSON(node["bodyWear"]);
}

void NewBornBabyWearablesData::Describe(engine::Schema<NewBornBabyWearablesData>& schema) {
  schema.Field("headWearHandler", &NewBornBabyWearablesData::headWearHandler)
      .Field("pacifierHandler", &NewBornBabyWearablesData::pacifierHandler);
}

void NewBornBabyWearablesData::UpdateHandlers(Ref<CharacterBase> baby) {
  headWearHandler.Init(baby);
  pacifierHandler.Init(baby);
}

Json NewBornBabyWearablesData::ToJSON() const {
  return Json::Object(
      {{"headWear", headWearHandler.ToJSON()}, {"pacifier", pacifierHandler.ToJSON()}});
}

void NewBornBabyWearablesData::FromJSON(const Json& node) {
  headWearHandler.FromJSON(node["headWear"]);
  pacifierHandler.FromJSON(node["pacifier"]);
}

}  // namespace zorpa
