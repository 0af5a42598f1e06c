#include "characters/character_state.h"

#include <algorithm>

#include "characters/character_base.h"
#include "characters/character_parts.h"
#include "common/extensions.h"
#include "common/layers.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "entities/bed.h"
#include "entities/chair.h"
#include "entities/interactive_system.h"
#include "entities/shelf.h"
#include "props/furniture/wrappers.h"

namespace zorpa {
namespace {

/// The member of a standing state's record that names the part of the furniture that it stood on.
constexpr std::string_view kSurface = "surface";

/// The member of a state's record that names its furniture.
std::string_view FurnitureKey(std::string_view state) {
  if (state == CharacterState::SIT) return "chair";
  if (state == CharacterState::SLEEP) return "bed";
  return state == CharacterState::STAND ? "stand" : "";
}

}  // namespace

void CharacterState::Describe(engine::Schema<CharacterState>& schema) {
  schema.Field("touchCollider", &CharacterState::touchCollider);
}

void CharacterState::OnInit(Ref<IObject> parent) { character = parent.As<CharacterBase>(); }

void CharacterState::OnEnter(Ref<IState>) {
  TakeShape(touchCollider);
  if (Name() == STAND) character->animator->SetTrigger(StandTrigger());
  if (Name() == SIT) character->animator->SetTrigger("sit");
}

std::string_view CharacterState::StandTrigger() const {
  return engine::Random::Range(0, 2) == 0 ? "idle" : "idle2";
}

void CharacterState::TakeShape(Ref<engine::BoxCollider> shape, bool mirrored) const {
  const Ref<engine::Collider> mainBox = character->MainCollider();
  for (const Ref<engine::Collider>& box : {mainBox, character->TouchCollider()}) {
    ColliderExtension::CopyFrom(box, shape);
    if (mirrored) box->SetOffset(box->Offset() * Vector2{-1, 1});
  }
}

void CharacterState::OnReset() { character->animator->Play("idle"); }

void CharacterState::SetAnimation(const std::string& name) const {
  if (!name.empty()) character->animator->Play(name);
}

Json CharacterState::ToJSON() {
  if (!pending.IsNull()) return pending;
  Json node = IState::ToJSON();
  const std::string_view key = FurnitureKey(Name());
  const Ref<IEntity> furniture = character->Parent();
  if (furniture && !key.empty()) node.Set(key, furniture->GetPrefabGuidForStaticObject());
  // A table top and the surface that catches what falls on the table share the table's GUID.
  if (furniture && Name() == STAND)
    node.Set(kSurface, IEntity::ChangeObjectName(furniture->Name()));
  return node;
}

void CharacterState::FromJSON(const Json& node) {
  const std::string state = node["name"].AsString();
  if (state == STAND) SetAnimation(node["animation"].AsString());
  // Furniture that is part of the scene has the empty GUID.
  const Json& guid = node[FurnitureKey(state)];
  if (!guid.IsString()) return;
  const std::string surface = state == STAND ? node[kSurface].AsString() : "";
  if (surface.empty()) {
    GoBack(node, [guid = guid.AsString()](Ref<IEntity> entity) {
      return CheckingWrapper(entity) == guid;
    });
    return;
  }
  // Named, the very part that it stood on takes it back, a table top too, which keeps it in place.
  GoBack(node, [guid = guid.AsString(), surface](Ref<IEntity> entity) {
    const bool isStand =
        CheckingWrapper(entity) == guid ||
        (entity.As<IETableTop>() && entity->GetPrefabGuidForStaticObject() == guid);
    return isStand && IEntity::ChangeObjectName(entity->Name()) == surface;
  });
}

void CharacterState::GoBack(const Json& record, Fits fits) {
  pending = record;
  Start(SetProperAnimation(std::move(fits)));
}

engine::Routine CharacterState::SetProperAnimation(Fits fits) {
  constexpr float kRoomSettleSeconds = 0.2f;
  co_await engine::Seconds(kRoomSettleSeconds);
  pending = {};
  if (character->IsDragged() || character->Parent()) co_return;
  for (const Ref<IEntity>& entity : EntitiesNearby()) {
    if (fits(entity) && character->SimulateInteractionWith(entity)) co_return;
  }
  OnStranded();
}

std::vector<Ref<IEntity>> CharacterState::EntitiesNearby() const {
  // A sitter or a sleeper rests on top of its furniture, so the search reaches below its feet.
  constexpr Vector2 kReach{0.5f, 1};
  const Rect area{character->Bounds().min - kReach, character->Bounds().max + kReach};
  std::vector<Ref<IEntity>> entities;
  for (const auto& collider : engine::CollidersInArea(area, Layers::Interactable())) {
    const Ref<IEntity> entity =
        character->ISystem()->GetIEntityByInstanceId(collider->InstanceId());
    if (entity && !entity->GetNode()->IsChildOf(character->GetNode())) entities.push_back(entity);
  }
  std::ranges::stable_sort(entities, {}, [&](const Ref<IEntity>& entity) {
    return glm::distance(entity->Bounds().Center(), Vector2{character->Position()});
  });
  return entities;
}

std::optional<std::string> CharacterState::CheckingWrapper(Ref<IEntity> entity) {
  if (entity->GetComponent<IOWrapper>() || entity.As<IETableTop>()) return std::nullopt;
  if (entity.As<IEBed>() || entity.As<IOChair>() || entity.As<IEGroundSurface>()) {
    if (!entity.As<IEMainGround>()) return entity->GetPrefabGuidForStaticObject();
  }
  return std::nullopt;
}

void CharacterStateSleep::Describe(engine::Schema<CharacterStateSleep>& schema) {
  schema.Field("verticalCollider", &CharacterStateSleep::verticalCollider);
}

void CharacterStateSleep::OnEnter(Ref<IState>) {
  const Ref<IEBed> bed = character->CurrentBed;
  TakeShape(bed->isVertical ? verticalCollider : touchCollider, bed->rightOriented);
  character->SetLocalScale({bed->verticalScale, bed->verticalScale, 1});
  character->animator->SetTrigger(bed->isVertical ? "sleep-vertical" : LyingTrigger());
}

std::string_view CharacterStateSleep::LyingTrigger() const {
  return character->CurrentBed->rightOriented ? "sleep-right" : "sleep-left";
}

Json CharacterStateSleep::ToJSON() {
  Json node = CharacterState::ToJSON();
  if (character->CurrentBed) node.Set("orientation", LyingTrigger());
  return node;
}

/// The store's key of the character whose part this is; empty for anything else.
static std::string OwnerOf(Ref<IEntity> entity) {
  const Ref<CharacterPart> part = entity.As<CharacterPart>();
  return part && part->character ? part->character->PreferredGuid() : std::string();
}

Json NewBornState::ToJSON() {
  const Ref<IEntity> holder = character->Parent();
  if (!holder || holder->id != ID::CHARACTER_HAND) return CharacterState::ToJSON();
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): a baby in arms has no pose or place of its own.
  return IState::ToJSON().Set("held", true).Set("heldBy", OwnerOf(holder));
}

void NewBornState::OnStranded() {
  character->Replay([&] { character->OnReleased(); });
}

void NewBornState::FromJSON(const Json& node) {
  if (!node["held"].AsBool()) return CharacterState::FromJSON(node);
  // Older rooms name no holder, and then the nearest hand takes the baby back.
  GoBack(node, [holder = node["heldBy"].AsString()](Ref<IEntity> entity) {
    return entity->id == ID::CHARACTER_HAND && (holder.empty() || OwnerOf(entity) == holder);
  });
}

}  // namespace zorpa
