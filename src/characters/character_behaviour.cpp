/*
 * Drives a full character: it dresses, sits, sleeps, bounces, holds things, leans when dragged and
 * shows expressions. Loading runs in two steps: FromJSON picks wearables and skin and parks the
 * hands' records in partsData, then Init prepares the handlers and parts and passes those records
 * on. OnHandleInteractee puts on what can be worn, and OnObstructInteractee can stack or drop
 * other things. IUpdate advances the parts and the lean, which OnMoved feeds through
 * moveDirection.
 */
#include "characters/character_behaviour.h"

#include "app/asset_loader.h"
#include "characters/body_part.h"
#include "characters/body_wear.h"
#include "characters/character_parts.h"
#include "characters/character_state.h"
#include "characters/wearables.h"
#include "common/layers.h"
#include "engine/animation/particle_system.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "entities/ground.h"
#include "entities/interactive_system.h"
#include "palettes/expressions/animation_asset_manager.h"
#include "props/furniture/wrappers.h"

namespace zorpa {

void CharacterBehaviour::Describe(engine::Schema<CharacterBehaviour>& schema) {
  schema.Field("paletteScaleFactor", &CharacterBehaviour::paletteScaleFactor)
      .Field("wearablesData", &CharacterBehaviour::wearablesData)
      .Field("skinData", &CharacterBehaviour::skinData)
      .Field("headCollider", &CharacterBehaviour::headCollider)
      .Field("bodyParts", &CharacterBehaviour::bodyParts);
}

void CharacterBehaviour::Init() {
  PaletteObject::Init();
  id = ID::CHARACTER;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::CHARACTER_PALETTE, ID::WALL, ID::GROUND, ID::OBSTRUCTWALL,
                                  ID::CHAIR, ID::BED, ID::TRAMPOLINE, ID::SLIDE, ID::BOUNDARIES,
                                  ID::CHARACTER_SCAN_MACHINE, ID::COUNTER_SURFACE, ID::PORTAL,
                                  ID::TRASH, ID::GROUNDSURFACE, ID::TOYCAR, ID::HOVER_ANIM});
  stateManager->Init();
  ChangeStateTo(CharacterState::STAND);
  wearablesData.UpdateHandlers(this);
  skinData.Init();
  for (const Ref<BodyPart>& bodyPart : bodyParts) bodyPart->Init();
  // Emptied here so that ToJSON, which writes partsData back while it is an object, asks the live
  // parts from now on.
  const Json held = std::exchange(partsData, {});
  for (const Ref<CharacterPart>& part : parts) {
    // Comes first, because a hand needs its owner and interactive system to make the thing in its
    // record.
    part->ReInitialize(this);
    engine::Guard(part, [&] { part->FromJSON(held[part->Name()]); });
  }
}

void CharacterBehaviour::OnRegistered() {
  PaletteObject::OnRegistered();
  // Clears the old state so that STAND is entered without a previous one.
  stateManager->currentState = nullptr;
  ChangeStateTo(CharacterState::STAND);
  // So that a row of characters doesn't breathe and blink as one.
  animator->SetFloat("offset", engine::Random::Value());
  for (const Ref<CharacterPart>& part : parts) part->ReInitialize(this);
}

void CharacterBehaviour::IUpdate() {
  PaletteObject::IUpdate();
  for (const Ref<CharacterPart>& part : parts) part->IEUpdate();
  Lean();
}

void CharacterBehaviour::OnMoved(Vector2 moveVector) {
  PaletteObject::OnMoved(moveVector);
  moveDirection = moveVector.x;
}

void CharacterBehaviour::Lean() {
  constexpr float kTiltSpeed = 5;
  constexpr float kTiltAngle = 7;
  constexpr float kTiltForce = 75;
  constexpr float kHeadShare = 0.8f;
  // The parts use the lean from before this update's decay. At lerpValue 0.5 they are given 3.5
  // degrees, while the head, with 0.8 of the decayed lean, turns a little under 2.8.
  for (const Ref<BodyPart>& bodyPart : bodyParts) bodyPart->TiltPart(lerpValue * kTiltAngle);
  lerpValue = engine::Lerp(lerpValue, 0, engine::Time::kDelta * kTiltSpeed);
  headTransform->SetLocalEulerAngles({0, 0, kTiltAngle * lerpValue * kHeadShare});
  // Once released, the lean just decays towards zero. While dragged, the last horizontal movement
  // pushes it, up to a limit of one either way.
  if (!IsDragged()) return;
  lerpValue = engine::Clamp(lerpValue + moveDirection * engine::Time::kDelta * kTiltForce, -1, 1);
}

bool CharacterBehaviour::OnHandleInteractor(Ref<IEntity> interactor) {
  if (!CharacterBase::OnHandleInteractor(interactor)) return false;
  if (interactor->id == ID::CHAIR || interactor->id == ID::SLIDE) {
    // Resets the state being left and goes to Idle before SIT begins. The bed was dealt with in
    // the base class.
    if (stateManager->currentState) stateManager->currentState->OnReset();
    animator->Play("Idle");
    ChangeStateTo(CharacterState::SIT);
  } else if (interactor->id == ID::TRAMPOLINE) {
    ChangeStateTo(CharacterState::TRAMPOLINE);
  }
  return true;
}

bool CharacterBehaviour::OnHandleInteractee(Ref<IObject> interactee) {
  if (inPalette) return false;
  if (const auto glasses = interactee.As<EyeWear>()) {
    return wearablesData.eyeWearHandler.Apply(glasses);
  }
  if (const auto hat = interactee.As<HeadWear>()) return wearablesData.headWearHandler.Apply(hat);
  const auto garment = interactee.As<BodyWear>();
  // A garment that carries others is refused, so that a whole pile isn't put on.
  return garment && !garment->IsChildStackPresent() &&
         wearablesData.bodyWearHandler.Apply(garment, true);
}

bool CharacterBehaviour::OnObstructInteractee(Ref<IObject> interactee) {
  const int kind = interactee->id;
  if (inPalette || interactee.As<IOWrapper>() || kind == ID::TOYCAR || kind == ID::CHARACTER) {
    return false;
  }
  // While the character has a parent, hats and glasses can still be dropped at its feet, but other
  // things are declined.
  if (Parent() && kind != ID::HEAD_WEAR && kind != ID::EYE_WEAR) return false;
  const auto garment = interactee.As<BodyWear>();
  if (garment && StackOnGarmentBelow(garment)) return true;
  // A thing that reaches below the feet is declined: with its bottom at 1 and the character's at
  // 1.2 the answer is false.
  if (interactee->Bottom() < Bottom()) return false;
  DropAtFeet(interactee);
  return true;
}

bool CharacterBehaviour::StackOnGarmentBelow(Ref<BodyWear> garment) const {
  constexpr float kReach = 5;
  for (const engine::RayHit& hit :
       engine::Raycast(garment->Position(), {0, -1}, kReach, Layers::Interactable())) {
    const auto below = ISystem()->GetIEntityByInstanceId(hit.collider->InstanceId()).As<BodyWear>();
    if (!below || below->IsHanged() || below->IsDragged()) continue;
    // The garment's own pile is skipped. The first garment left decides, even by refusing; the
    // search doesn't go on to the next.
    if (!below->GetNode()->IsChildOf(garment->GetNode())) return below->OnHandleInteractee(garment);
  }
  return false;
}

void CharacterBehaviour::SetParent(Ref<IEntity> newParent, Ref<Node> parentTransform) {
  // The character is joining a system without having one, so what its hands hold must get it as
  // well, before the base class changes the parent.
  if (!newParent && !iSystem) {
    SetISystem();
    for (const Ref<CharacterHand>& hand : Hands()) {
      for (const auto& entity : hand->GetComponentsInChildren<IEntity>()) {
        entity->SetISystem(iSystem);
      }
    }
  }
  PaletteObject::SetParent(newParent, parentTransform);
}

void CharacterBehaviour::OnChildRemoved(Ref<IEntity> child) {
  if (child->id == ID::EYE_WEAR) wearablesData.eyeWearHandler.OnRemoveExternally(child);
  if (child->id == ID::HEAD_WEAR) wearablesData.headWearHandler.OnRemoveExternally(child);
}

void CharacterBehaviour::PlaceInsidePalette() {
  // Emptied before the move, since PutDown works out the floor from where the character stands
  // now.
  for (const Ref<CharacterHand>& hand : Hands()) hand->RemoveItemFromHand();
  CharacterBase::PlaceInsidePalette();
}

void CharacterBehaviour::OnLeavingRoom() {
  for (const Ref<CharacterHand>& hand : Hands()) {
    const Ref<IObject> held = hand->Child();
    if (!held || held->id != ID::BABY_CHARACTER) continue;
    // Detached from the hand first, then handed to the ground as if dropped there.
    held->SetParent({});
    ISystem()->mainGround->OnHandleInteractee(held);
  }
}

Json CharacterBehaviour::ToJSON(Json node) {
  node = CharacterBase::ToJSON(std::move(node));
  // Before Init the hands may not hold their things yet, so the loaded records are written back as
  // they came and saving at that point keeps them.
  node.Set("parts", partsData.IsObject() ? partsData : PartsToJSON());
  node.Set("wearables", wearablesData.ToJSON());
  node.Set("skin", skinData.ToJSON());
  return node;
}

Json CharacterBehaviour::PartsToJSON() const {
  Json records = Json::Object();
  for (const Ref<CharacterPart>& part : parts) {
    // Parts with nothing to save leave no key. Init looks records up by the same names, so a
    // renamed part loses what was saved for it.
    if (Json record = part->ToJSON({}); !record.IsNull()) records.Set(part->Name(), record);
  }
  return records;
}

void CharacterBehaviour::FromJSON(const Json& node) {
  partsData = node["parts"];
  wearablesData.FromJSON(node["wearables"]);
  skinData.FromJSON(node["skin"]);
}

CustomizableData CharacterBehaviour::GetCustomizableData() {
  if (customizedGuid.empty()) {
    customizedGuid = CustomAssetManager::NewGuid(CustomAssetManager::SavedLookPath);
  }
  // First, so that the record names the garment's own file.
  const auto garment = wearablesData.bodyWearHandler.current.As<BodyWear>();
  if (garment && !garment->GetNode()->IsTemplate()) CustomAssetManager::SaveCustomizable(garment);
  return {prefabGuid, customizedGuid,
          Json::Object({{"wearables", wearablesData.ToJSON()}, {"skin", skinData.ToJSON()}})};
}

void CharacterBehaviour::SetCustomizableData(const std::string& guid, const Json& node) {
  customizedGuid = guid;
  // Called one by one, not through FromJSON, which would overwrite partsData with parts that a
  // saved look doesn't contain.
  wearablesData.FromJSON(node["wearables"]);
  skinData.FromJSON(node["skin"]);
  TouchCollider()->GetNode()->SetLocalScale(VECTORONE);
}

std::vector<std::string> CharacterBehaviour::GetStates() const {
  return {CharacterState::STAND, CharacterState::SIT, CharacterState::SLEEP,
          CharacterState::TRAMPOLINE};
}

Ref<IState> CharacterBehaviour::AddStateComponent(Ref<Node> stateObject) {
  if (stateObject->Name() != CharacterState::SLEEP) {
    return stateObject->AddComponent<CharacterState>();
  }
  return stateObject->AddComponent<CharacterStateSleep>();
}

void CharacterBehaviour::ChangeAnimationSprite(const AnimationInfo& info) {
  // The old effect is let go even when the new expression has none, so nothing is left to stop
  // twice.
  if (expressionVfx) std::exchange(expressionVfx, nullptr)->Stop();
  skinData.ChangeExpressionSprites(info);
  const Ref<Node> effect = AssetLoader::LoadAssetByPath<Node>(info.particleEffectsPath);
  if (!effect) return;
  expressionVfx =
      engine::Instantiate(effect, headTransform->Position(), engine::kNoRotation, GetNode())
          ->GetComponent<engine::ParticleSystem>();
  // The new node may have no particle system, or one that is already playing.
  if (expressionVfx && !expressionVfx->IsPlaying()) expressionVfx->Play();
}

std::vector<Ref<CharacterHand>> CharacterBehaviour::Hands() const {
  std::vector<Ref<CharacterHand>> hands;
  for (const Ref<CharacterPart>& part : parts) {
    if (const auto hand = part.As<CharacterHand>()) hands.push_back(hand);
  }
  return hands;
}

bool PregnantCharacter::OnHandleInteractee(Ref<IObject> interactee) {
  const auto garment = interactee.As<BodyWear>();
  // The test stops garments alone; hats and glasses go on to the base class.
  if (garment && !garment->isPregnantCloth) return false;
  return CharacterBehaviour::OnHandleInteractee(interactee);
}

}  // namespace zorpa
