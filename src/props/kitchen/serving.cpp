/*
 * Covers three ways of serving food: a plate that collects it, a pet's mouth that eats it, and a
 * packet that turns into it. The plate keeps its food in eatables, which is maintained by the
 * attach and remove callbacks and not by the code that places food. That list also decides whether
 * the plate may be stacked on or washed. The mouth and the packet keep no such record and act once
 * for each drop or tap.
 */
#include "props/kitchen/serving.h"

#include <algorithm>

#include "app/sound_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "props/base/effects.h"
#include "props/base/spawning.h"
#include "props/kitchen/eatable.h"

namespace zorpa {
namespace {

constexpr float kScatter = 0.1f;
/// The depths between which food lies on a plate.
constexpr float kNearestZ = -0.1f;
constexpr float kFarthestZ = -0.05f;
constexpr Vector3 kBehindPacket{0, 0, 0.2f};
constexpr float kOpeningSeconds = 0.25f;

}  // namespace

void IOPlate::Init() {
  IOStack::Init();
  id = ID::SIMPLE_PLATE;
  onReleaseFilter.AddInteractors({ID::OVEN, ID::STOVE, ID::SIMPLE_PLATE, ID::WATERTAP});
}

bool IOPlate::OnHandleInteractee(Ref<IObject> interactee) {
  if (const Ref<IOEatable> food = interactee.As<IOEatable>()) {
    // Food goes on to the stacked child, so in a pile of plates it climbs to the topmost one.
    if (stackedChild) return stackedChild->OnHandleInteractee(food);
    PlaceEatable(food);
    return true;
  }
  // A plate cannot be put on top of food; with food present the drop is refused before the stack
  // sees it.
  if (interactee.As<IOPlate>() && IsEatablePresent()) return false;
  return IOStack::OnHandleInteractee(interactee);
}

void IOPlate::PlaceEatable(Ref<IOEatable> eatable) {
  // The place is in the plate's own units: a random spot up to 0.1 either side of the middle, with
  // the food's bottom on stackLine. The random depth keeps pieces from all sharing one plane.
  const Vector3 place{engine::Random::Range(-kScatter, kScatter),
                      eatable->PositionAfterSettingBottom(stackLine).y,
                      engine::Random::Range(kNearestZ, kFarthestZ)};
  eatable->SetParent(this);
  eatable->MoveTo(place, {}, true);
}

void IOPlate::OnChildAttached(Ref<IEntity> child) {
  const Ref<IOEatable> food = child.As<IOEatable>();
  // Food reported twice is listed once; otherwise ToJSON would write it twice.
  if (!food || std::ranges::count(eatables, food) > 0) return;
  eatables.push_back(food);
  food->SetLocalRotationLerped(engine::kNoRotation);
}

void IOPlate::OnChildRemoved(Ref<IEntity> child) {
  IOStack::OnChildRemoved(child);
  const Ref<IOEatable> food = child.As<IOEatable>();
  // The erase count shows whether the food was listed here, so only food that lay on this plate is
  // turned upright.
  if (food && std::erase(eatables, food) > 0) food->SetLocalRotationLerped(engine::kNoRotation);
}

Json IOPlate::ToJSON(Json node) {
  node = IOStack::ToJSON(std::move(node));
  node.Set("children", Records::Of(eatables));
  return node;
}

void IOPlate::FromJSON(const Json& node) {
  IOStack::FromJSON(node);
  RestoreChildren(node["children"]);
}

bool IOPlate::OnHoverEnter(Ref<IEntity> interactor) {
  // Washing is tried only on a plate without food; if it doesn't begin, the stack's own hover
  // rules apply.
  if (!IsEatablePresent() && washing.Begin(*this, interactor, {0, stackLine, kNearestZ})) {
    return true;
  }
  return IOStack::OnHoverEnter(interactor);
}

void IOPlate::OnHoverExit(Ref<IEntity> interactor) {
  washing.End();
  IOStack::OnHoverExit(interactor);
}

void SimplePetMouth::Describe(engine::Schema<SimplePetMouth>& schema) {
  schema.Field("eatingAudio", &SimplePetMouth::eatingAudio, ReadSoundKey)
      .Field("eatingEffect", &SimplePetMouth::eatingEffect)
      .Field("petMouthPos", &SimplePetMouth::petMouthPos);
}

bool SimplePetMouth::OnHandleInteractee(Ref<IObject> interactee) {
  const Ref<IOEatable> food = interactee.As<IOEatable>();
  if (!food) return false;
  food->BeEatenAt(Position() + Vector3{petMouthPos, 0});
  PlayEatingEffect(food->EatableColor());
  return true;
}

void SimplePetMouth::PlayEatingEffect(Color color) {
  PlaySound(eatingAudio);
  // The sound plays whether or not an effect could be attached; only the tint of the crumbs
  // depends on it.
  if (const auto crumbs = AttachEffect(eatingEffect, GetNode(), {petMouthPos, 0})) {
    crumbs->SetStartColor(color);
  }
}

void IOPacket::Describe(engine::Schema<IOPacket>& schema) {
  schema.Field("packetFood", &IOPacket::packetFood).Field("packet", &IOPacket::packet);
}

bool IOPacket::OnTap(Vector2, int) {
  // Out of reach from here on, or a quick second tap would give a second helping.
  ToggleAllColliders(false);
  // Hides the picture only. The object has to live on, because InstantiateFood runs on it and
  // destroys it at the end.
  packet->SetEnabled(false);
  PlayPoof(ISystem(), Position() + kBehindPacket);
  Start(InstantiateFood());
  return true;
}

engine::Routine IOPacket::InstantiateFood() {
  co_await engine::Seconds(kOpeningSeconds);
  // OnReleased makes the new food behave as if a hand had just let go of it. With no packetFood
  // set, the packet still disappears.
  if (packetFood) SpawnInRoom(*this, packetFood, Position())->OnReleased();
  DestroySceneObject();
}

}  // namespace zorpa
