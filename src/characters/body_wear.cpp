/*
 * Switches an outfit between a folded sprite and an unfolded mannequin figure, and keeps the
 * record of its designed pieces. Picking it up with nothing stacked on it, or hanging it, unfolds
 * it; releasing it folds it again unless it hangs or is worn. The mannequin reference doubles as
 * the flag for the unfolded look, so Unfold and Fold can be called repeatedly. Piece changes go
 * through ApplySprite, which updates the sprite and the JSON record together.
 */
#include "characters/body_wear.h"

#include "app/sound_manager.h"
#include "characters/look.h"
#include "characters/mannequin.h"
#include "common/extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"

namespace zorpa {
namespace {

struct Piece {
  std::string_view key;
  Ref<engine::Sprite> BodyWear::*sprite;
};

// The keys are the names in the saved record, so changing one cuts it off from pieces already
// saved under it. They are matched exactly, capitals included.
constexpr Piece kPieces[] = {
    {"RHand", &BodyWear::rightHand}, {"LHand", &BodyWear::leftHand}, {"shirt", &BodyWear::shirt},
    {"folded", &BodyWear::folded},   {"RLeg", &BodyWear::rightLeg},  {"LLeg", &BodyWear::leftLeg},
    {"Drape", &BodyWear::drape},     {"Lower", &BodyWear::lower},
};

}  // namespace

void BodyWear::Describe(engine::Schema<BodyWear>& schema) {
  schema.Field("renderer", &BodyWear::renderer)
      .Field("characterHandleAudio", &BodyWear::characterHandleAudio, ReadSoundKey)
      .Field("isPregnantCloth", &BodyWear::isPregnantCloth)
      .Field("folded", &BodyWear::folded)
      .Field("rightHand", &BodyWear::rightHand)
      .Field("leftHand", &BodyWear::leftHand)
      .Field("shirt", &BodyWear::shirt)
      .Field("lower", &BodyWear::lower)
      .Field("drape", &BodyWear::drape)
      .Field("rightLeg", &BodyWear::rightLeg)
      .Field("leftLeg", &BodyWear::leftLeg)
      .Field("mannequinCollider", &BodyWear::mannequinCollider);
}

void BodyWear::Init() {
  IOStack::Init();
  id = ID::BODY_WEAR;
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  onReleaseFilter.AddInteractors({ID::CHARACTER, ID::BODYWEAR_HANGER, ID::BODY_WEAR});
  renderer->SetSprite(folded);
}

// While it hangs, nothing can be stacked on it.
bool BodyWear::OnHandleInteractee(Ref<IObject> interactee) {
  return !isHanged && IOStack::OnHandleInteractee(interactee);
}

bool BodyWear::OnHandleInteractor(Ref<IEntity> interactor) {
  if (!IOStack::OnHandleInteractor(interactor)) return false;
  if (ID::IsCharacter(interactor->id)) PlaySound(characterHandleAudio);
  return true;
}

void BodyWear::OnSelected() {
  IOStack::OnSelected();
  if (!IsChildStackPresent()) Unfold();
}

void BodyWear::OnReleased() {
  // A worn garment returns before the stack's release handling and isn't folded here.
  const bool isWorn = Parent() && Parent()->id == ID::CHARACTER;
  if (isWorn) return;
  IOStack::OnReleased();
  if (!isHanged) Fold();
}

void BodyWear::HangBodyWear() {
  isHanged = true;
  Unfold();
}

void BodyWear::Unfold() {
  if (mannequin) return;
  // A room hangs up its garments before its play mode has loaded the figure.
  const Ref<Mannequin> figure = ISystem()->gameplay.mannequin;
  mannequin = engine::Instantiate(figure ? figure : Mannequin::Template(), GetNode());
  mannequin->SetBodyWear(*this);
  renderer->SetSprite(nullptr);
  // The touch area follows the visible shape; Fold copies the main collider back.
  ColliderExtension::CopyFrom(TouchCollider(), mannequinCollider);
}

void BodyWear::Fold() {
  if (!mannequin) return;
  // The member is emptied along with the figure, so a later Unfold builds a new one.
  engine::Destroy(std::exchange(mannequin, nullptr)->GetNode());
  renderer->SetSprite(folded);
  ColliderExtension::CopyFrom(TouchCollider(), MainCollider());
}

Json BodyWear::ToJSON(Json node) {
  node = IOStack::ToJSON(std::move(node));
  if (!customizedGuid.empty()) node.Set("guid", customizedGuid);
  return node;
}

Json& BodyWear::CustomizedData() {
  // Made on first use. PrefferedGuid() gives the prefab's GUID while customizedGuid is empty, so a
  // caller that has a GUID sets it beforehand.
  if (customizedData.IsNull()) customizedData.Set("PrefferedGuid", PrefferedGuid());
  return customizedData;
}

CustomizableData BodyWear::GetCustomizableData() {
  if (customizedGuid.empty()) {
    customizedGuid = CustomAssetManager::NewGuid(CustomAssetManager::CustomBodyWearPath);
  }
  return {prefabGuid, customizedGuid, CustomizedData()};
}

void BodyWear::SetCustomizableData(const std::string& guid, const Json& node) {
  // Goes in before the sprites, since the first one applied may create the record that stores it.
  customizedGuid = guid;
  for (const Piece& piece : kPieces) UpdateSprite(piece.key, node[piece.key].AsString());
}

Ref<engine::Sprite> BodyWear::UpdateSprite(std::string_view key, std::string_view guid) {
  const auto piece = std::ranges::find(kPieces, key, &Piece::key);
  return piece == std::end(kPieces) ? nullptr : ApplySprite(guid, key, this->*piece->sprite);
}

Ref<engine::Sprite> BodyWear::ApplySprite(std::string_view guid, std::string_view key,
                                          Ref<engine::Sprite>& target) {
  // Leaves both the sprite and the record alone, so a design lists just the changed pieces.
  if (guid.empty()) return target;
  CustomizedData().Set(key, guid);
  return target = Look::LoadSprite(guid);
}

}  // namespace zorpa
