/*
 * Gives characters hands, a mouth and hair, which learn their owner through ReInitialize. A hand
 * holds one item: OnHandleInteractee or FromJSON leads to Take, which attaches it, and
 * OnChildRemoved undoes that when it leaves. Whether child is set also drives the arm animation
 * and what gets saved. The mouth eats food and swaps its sprite, while the hair keeps two
 * renderers in one colour.
 */
#include "characters/character_parts.h"

#include "app/asset_loader.h"
#include "app/sound_manager.h"
#include "characters/character_behaviour.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "props/kitchen/eatable.h"
#include "props/toys/water_gun.h"
#include "services/analytics_manager.h"

namespace zorpa {
namespace {

/// `record` with every place and turn in it given about `pivot` as if `turn` had been undone.
Json Unturned(const Json& record, Vector3 pivot, Quaternion turn) {
  if (record.IsArray()) {
    Json items = Json::Array();
    for (const Json& item : record.Items()) items.Push(Unturned(item, pivot, turn));
    return items;
  }
  if (!record.IsObject()) return record;
  const Quaternion undo = glm::inverse(turn);
  Json unturned = record;
  for (const Json::Member& member : record.Members()) {
    unturned.Set(member.key, Unturned(member.value, pivot, turn));
  }
  // With pivot (1, 0, 0) and a turn of 90 degrees about z, a pos of (1, 2, 0) becomes (3, 0, 0),
  // and a rot of 90 becomes 0. The values come from record, not from the copy, so nothing is
  // turned twice.
  if (const auto place = record["pos"].ToVector3()) {
    unturned.Set("pos", pivot + undo * (*place - pivot));
  }
  if (record["rot"].IsArray()) {
    unturned.Set("rot", Records::FromRotation(undo * Records::ToRotation(record["rot"])));
  }
  return unturned;
}

}  // namespace

void CharacterPart::ReInitialize(Ref<CharacterBase> owner) {
  character = owner;
  SetISystem(owner->ISystem());
}

void CharacterHand::Describe(engine::Schema<CharacterHand>& schema) {
  schema.Field("isLeftHand", &CharacterHand::isLeftHand);
}

void CharacterHand::IEUpdate() {
  constexpr float kRaiseRate = 3.5f;
  constexpr float kLowerRate = 4.5f;
  // The arm's layer fades between 0 and 1: time steps adding up to about 0.29 raise it fully, and
  // about 0.22 lower it.
  layerWeight =
      engine::Clamp01(layerWeight + (child ? kRaiseRate : -kLowerRate) * engine::Time::kDelta);
  character->animator->SetLayerWeight(isLeftHand ? CharacterBehaviour::LEFT_HAND_ANIM_LAYER
                                                 : CharacterBehaviour::RIGHT_HAND_ANIM_LAYER,
                                      layerWeight);
}

bool CharacterHand::OnHandleInteractee(Ref<IObject> interactee) {
  // Releasing the held item over its own hand counts as taken; a second item is refused.
  if (child) return child == interactee;
  if (character->inPalette || !character->InteracteeCollider()->Enabled()) return false;
  if (interactee->id == ID::PLASTER) return false;
  Take(interactee);
  return true;
}

void CharacterHand::Take(Ref<IObject> item) {
  constexpr Vector3 kInFront{0, 0, -1};
  item->SetParent(this);
  child = item;
  const Ref<RestPoint> grip = item->GetComponent<RestPoint>();
  const Quaternion rotation = grip ? GripRotation(*grip) : engine::kNoRotation;
  const Vector3 gripPoint{grip ? grip->restPoint : Vector2{0}, 0};
  // Runs when the move has ended, by which time the hand may be gone.
  const auto announce = [hand = Ref(this)](Ref<IObject>) {
    if (hand) hand->OnChildAddedCallback.Raise();
  };
  // Subtracting the turned grip point brings the grip to (0, 0, -1): with a grip of (2, 0) and a
  // turn of 90 degrees the item goes to (0, -2, -1).
  item->MoveTo(kInFront - rotation * gripPoint, LerpFunction::Slide().Then(announce), true);
  item->SetLocalRotationLerped(rotation);
  if (item->id != ID::BABY_CHARACTER) item->SetLocalScaleLerped(VECTORONE);
  if (const auto gun = item.As<IOWaterGun>()) gun->TriggerOnParticleEffect(isLeftHand);
  AnalyticsManager::Builder(EventName::PlacedInCharacterHand)
      .Add(ParameterName::Entity, (isLeftHand ? "L_Hand_" : "R_Hand_") + item->Name())
      .Send();
}

// Without flipEntity, 30 degrees become 30 in the left hand and -30 in the right. With it, z is
// -30 in both, and the item is turned round when a right-facing one is in the right hand or a
// left-facing one in the left.
Quaternion CharacterHand::GripRotation(const RestPoint& grip) const {
  const float angle = grip.rotationInDegrees;
  if (!grip.flipEntity) return engine::Euler(0, 0, isLeftHand ? angle : -angle);
  return engine::Euler(0, grip.isRightFacing != isLeftHand ? 180 : 0, -angle);
}

void CharacterHand::OnChildRemoved(Ref<IEntity> removed) {
  if (!child || removed != child) return;
  // Cleared before the callback, so listeners find the hand empty.
  const Ref<IObject> item = std::exchange(child, nullptr);
  if (const auto gun = item.As<IOWaterGun>()) gun->TriggerOffParticleEffect();
  item->SetLocalScaleLerped(VECTORONE);
  item->SetLocalRotationLerped(engine::kNoRotation);
  OnChildRemovedCallback.Raise();
}

void CharacterHand::RemoveItemFromHand() {
  constexpr float kFallSeconds = 0.7f;
  // Kept apart from child, which is cleared when the item leaves the hand.
  const Ref<IObject> item = child;
  if (!item) return;
  character->PutDown(item);
  item->After(engine::Seconds(kFallSeconds), [item] {
    // Skipped if the player has caught the item in the meantime.
    if (!item->IsDragged()) item->OnReleased();
  });
}

Json CharacterHand::ToJSON(Json node) {
  // Returning node as it came means nothing to save, and PartsToJSON then leaves the hand out.
  if (!child || child->IsBeingDestroyed() || child->id == ID::BABY_CHARACTER) return node;
  Json record = child->ToJSON({});
  if (record.IsNull()) return node;
  return node.Set("child", record.Set("localPos", child->LocalPosition()));
}

void CharacterHand::FromJSON(const Json& node) {
  const Json& record = node["child"];
  if (record.IsNull()) return;
  const std::string guid = record["guid"].AsString();
  Ref<IObject> item = AssetLoader::LoadAssetByGUID<IObject>(guid);
  if (!item) return engine::Log("{} Not found \n JSON : {}", guid, node.Dump());
  // A template is shared, so the hand gets its own instance; an item that isn't one is used as it
  // is.
  if (item->GetNode()->IsTemplate()) item = engine::Instantiate(item);
  item->GetNode()->SetName(ChangeObjectName(item->Name()));
  const Vector3 place = record["pos"].ToVector3().value_or(Position());
  item->GetNode()->SetParent(ISystem()->GetNode());
  item->GetNode()->SetPosition(place);
  item->SetISystem(ISystem());
  // It reads its record where it was saved, since whatever it carries is placed in the world. It
  // was saved turned with the hand, by its grip or by a bed, and what it carries with it; it is
  // read upright, so that is too: a pile's top would otherwise lie beside its bottom, and fall.
  item->FromJSON(Unturned(record, place, Records::ToRotation(record["rot"])));
  item->GetNode()->SetParent(GetNode(), false);
  // Take then slides it to the grip from the place it had in the hand when saved.
  item->SetLocalPosition(record["localPos"].ToVector3().value_or(VECTORZERO));
  Take(item);
}

void CharacterMouth::Describe(engine::Schema<CharacterMouth>& schema) {
  schema.Field("eatingAudio", &CharacterMouth::eatingAudio, ReadSoundKey)
      .Field("openMouthAudio", &CharacterMouth::openMouthAudio, ReadSoundKey)
      .Field("eatingEffect", &CharacterMouth::eatingEffect)
      .Field("characterMouth", &CharacterMouth::characterMouth)
      .Field("openMouth", &CharacterMouth::openMouth);
}

bool CharacterMouth::OnHandleInteractee(Ref<IObject> interactee) {
  const Ref<IOEatable> food = interactee.As<IOEatable>();
  if (!food || character->inPalette || character->CurrentBed) return false;
  food->BeEatenAt(Position());
  PlayEatingEffect(food->eatableColor);
  return true;
}

void CharacterMouth::OpenMouth(Ref<IObject>) {
  // Opening an open mouth must not store the open sprite as the normal one, or CloseMouth could
  // not undo it.
  if (characterMouth->GetSprite() != openMouth) normalCharacterMouth = characterMouth->GetSprite();
  characterMouth->SetSprite(openMouth);
  PlaySound(openMouthAudio);
}

void CharacterMouth::CloseMouth(Ref<IObject>) {
  // If something else has changed the sprite meanwhile, that one stays.
  if (normalCharacterMouth && characterMouth->GetSprite() == openMouth) {
    characterMouth->SetSprite(normalCharacterMouth);
  }
}

void CharacterMouth::PlayEatingEffect(Color color) {
  PlaySound(eatingAudio);
  if (!eatingEffect) return;
  const Ref<engine::ParticleSystem> crumbs = engine::Instantiate(eatingEffect, GetNode());
  crumbs->GetNode()->SetLocalPosition(VECTORZERO);
  crumbs->SetStartColor(color);
}

void CharacterHair::Describe(engine::Schema<CharacterHair>& schema) {
  schema.Field("backHair", &CharacterHair::backHair).Field("frontHair", &CharacterHair::frontHair);
}

// The front stands for both, and ChangeHairColor sets them alike.
Color CharacterHair::HairColor() const { return frontHair->GetColor(); }

void CharacterHair::ChangeHairColor(Color color) {
  backHair->SetColor(color);
  frontHair->SetColor(color);
}

}  // namespace zorpa
