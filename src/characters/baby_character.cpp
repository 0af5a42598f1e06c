/*
 * Runs a baby on top of CharacterBase: it stands or sleeps, and takes a hat or a pacifier. Init
 * prepares the states, the wearable handlers, the skin and the parts. After that, a thing dropped
 * on the baby goes through OnHandleInteractee to the matching handler, and OnChildRemoved tells
 * that handler when the thing leaves by another way. FromJSON reads both saved records and the
 * data of a designed baby.
 */
#include "characters/baby_character.h"

#include "characters/character_parts.h"
#include "characters/character_state.h"
#include "characters/wearables.h"
#include "engine/scene/schema.h"

namespace zorpa {

void BabyCharacter::Describe(engine::Schema<BabyCharacter>& schema) {
  schema.Field("skinData", &BabyCharacter::skinData)
      .Field("babyWearablesData", &BabyCharacter::babyWearablesData);
}

void BabyCharacter::Init() {
  PaletteObject::Init();
  id = ID::BABY_CHARACTER;
  // CHARACTER_HAND is among the targets, which lets a hand take a baby.
  onReleaseFilter.AddInteractors({ID::CHARACTER_PALETTE, ID::WALL, ID::GROUND, ID::CHAIR, ID::BED,
                                  ID::TRAMPOLINE, ID::SLIDE, ID::BOUNDARIES,
                                  ID::CHARACTER_SCAN_MACHINE, ID::COUNTER_SURFACE,
                                  ID::CHARACTER_HAND, ID::TRASH});
  // The states have to be set up before one of them can be chosen.
  stateManager->Init();
  ChangeStateTo(CharacterState::STAND);
  babyWearablesData.UpdateHandlers(this);
  skinData.Init();
  for (const Ref<CharacterPart>& part : parts) part->ReInitialize(this);
}

bool BabyCharacter::OnHandleInteractee(Ref<IObject> interactee) {
  if (inPalette) return false;
  // The pacifier handler's answer is final: when it refuses, the hat handler is not asked.
  if (const auto pacifier = interactee.As<IOPacifier>()) {
    return babyWearablesData.pacifierHandler.Apply(pacifier);
  }
  const auto hat = interactee.As<HeadWear>();
  return hat && babyWearablesData.headWearHandler.Apply(hat);
}

void BabyCharacter::OnChildRemoved(Ref<IEntity> child) {
  if (child->id == ID::HEAD_WEAR) babyWearablesData.headWearHandler.OnRemoveExternally(child);
  if (child->id == ID::BABY_PACIFIER) babyWearablesData.pacifierHandler.OnRemoveExternally(child);
}

void BabyCharacter::PlayGroundHitSound() { PlaySound("character drop"); }

Json BabyCharacter::ToJSON(Json node) {
  return CharacterBase::ToJSON(std::move(node)).Set("wearables", babyWearablesData.ToJSON());
}

void BabyCharacter::FromJSON(const Json& node) {
  babyWearablesData.FromJSON(node["wearables"]);
  skinData.FromJSON(node["skin"]);
}

CustomizableData BabyCharacter::GetCustomizableData() {
  // The GUID is made at the first request and kept, so designing the same baby again gives the
  // same one.
  if (customizedGuid.empty()) {
    customizedGuid = CustomAssetManager::NewGuid(CustomAssetManager::CustomCharacterPath);
  }
  return {prefabGuid, customizedGuid,
          Json::Object({{"wearables", babyWearablesData.ToJSON()}, {"skin", skinData.ToJSON()}})};
}

void BabyCharacter::SetCustomizableData(const std::string& guid, const Json& node) {
  customizedGuid = guid;
  FromJSON(node);
}

std::vector<std::string> BabyCharacter::GetStates() const {
  return {CharacterState::STAND, CharacterState::SLEEP};
}

Ref<IState> BabyCharacter::AddStateComponent(Ref<Node> stateObject) {
  if (stateObject->Name() != CharacterState::SLEEP)
    return stateObject->AddComponent<NewBornState>();
  return stateObject->AddComponent<NewBornSleepState>();
}

}  // namespace zorpa
