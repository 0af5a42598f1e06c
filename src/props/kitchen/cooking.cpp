/*
 * Heats food held in ovens, pots and pans, and runs the stove that a pot stands on. A container
 * takes food in OnHandleInteractee, keeps it in eatables and drops it in OnChildRemoved, while
 * Cook starts or stops the whole list along with the steam. The oven decides by its door or its
 * flame, but a pot waits for the stove, whose SetGas passes each switch on to the utensil. The
 * cooking itself runs in a routine of each food, so these classes only start and stop it.
 */
#include "props/kitchen/cooking.h"

#include "common/extensions.h"
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "props/base/effects.h"
#include "props/furniture/animated_door.h"
#include "props/kitchen/eatable.h"

namespace zorpa {
namespace {

constexpr float kScatter = 0.1f;
constexpr float kFitMargin = 0.1f;
constexpr float kOntoStoveStep = 0.08f;

// Steam needs both heat and food. Heating again restarts the timer of each food's current state,
// since StartPreparing begins afresh, but the state reached is kept.
void Cook(const std::vector<Ref<IOEatable>>& eatables, Ref<engine::ParticleSystem> steam,
          bool heated) {
  SetPlaying(steam, heated && !eatables.empty());
  for (const Ref<IOEatable>& food : eatables) {
    if (food) heated ? food->StartPreparing() : food->StopPreparing();
  }
}

void TakeOut(Ref<IOEatable> food, std::vector<Ref<IOEatable>>& eatables,
             Ref<engine::ParticleSystem> steam) {
  std::erase(eatables, food);
  food->StopPreparing();
  // Steam goes on until the last food is out: taking one of two leaves it playing.
  if (eatables.empty()) SetPlaying(steam, false);
}

}  // namespace

void IOOven::Describe(engine::Schema<IOOven>& schema) {
  schema.Field("ovenDoor", &IOOven::ovenDoor)
      .Field("cookingParticle", &IOOven::cookingParticle)
      .Field("isOn", &IOOven::isOn)
      .Field("flameVfx", &IOOven::flameVfx);
}

void IOOven::Init() {
  IOBasket::Init();
  onReleaseFilter.AddInteractors({ID::EATABLE});
  SetPlaying(cookingParticle, false);
  if (ovenDoor) {
    ovenDoor->OnTapped.Subscribe(this, &IOOven::OvenStateChanged);
  } else if (isOn) {
    SetPlaying(flameVfx, true);
  }
}

bool IOOven::OnHandleInteractee(Ref<IObject> interactee) {
  const Ref<IOEatable> food = interactee.As<IOEatable>();
  if (!isOn || !food || !IOBasket::OnHandleInteractee(food)) return false;
  // The food is listed only after the basket has accepted it, so a refusal leaves eatables as it
  // was.
  eatables.push_back(food);
  return true;
}

void IOOven::OnChildRemoved(Ref<IEntity> removed) {
  IOBasket::OnChildRemoved(removed);
  if (const auto food = removed.As<IOEatable>()) TakeOut(food, eatables, cookingParticle);
}

void IOOven::OnObjectPlaced(Ref<IObject> interactee) {
  const Ref<IOEatable> food = interactee.As<IOEatable>();
  // With a door, food goes in while it is open, so cooking waits until OvenStateChanged finds it
  // shut.
  if (ovenDoor || !food) return;
  SetPlaying(cookingParticle, true);
  food->StartPreparing();
}

void IOOven::FromJSON(const Json& node) {
  IOBasket::FromJSON(node);
  // The list is rebuilt from child, so the basket has to load first. Clearing keeps food from
  // being listed twice.
  eatables.clear();
  for (const Ref<IObject>& object : child) {
    if (const auto food = object.As<IOEatable>()) eatables.push_back(food);
  }
  if (ovenDoor ? !ovenDoor->IsOpen() : isOn) StartCooking();
}

void IOOven::OvenStateChanged(int) {
  // An open door means that the oven takes food and does not cook, which is why a true isOn leads
  // to StopCooking.
  isOn = ovenDoor->IsOpen();
  isOn ? StopCooking() : StartCooking();
}

void IOOven::StartCooking() { Cook(eatables, cookingParticle, true); }

void IOOven::StopCooking() { Cook(eatables, cookingParticle, false); }

void IOUtensils::Describe(engine::Schema<IOUtensils>& schema) {
  schema.Field("basePoint", &IOUtensils::basePoint)
      .Field("cookingParticle", &IOUtensils::cookingParticle)
      .Field("utensilWidth", &IOUtensils::utensilWidth);
}

void IOUtensils::Init() {
  IOSimple::Init();
  id = ID::UTENSILS;
  onReleaseFilter.AddInteractors({ID::STOVE, ID::WATERTAP});
}

bool IOUtensils::OnHandleInteractee(Ref<IObject> interactee) {
  const Ref<IOEatable> food = interactee.As<IOEatable>();
  if (!food) return false;
  const float x = basePoint.x + engine::Random::Range(-kScatter, kScatter);
  const float y = food->PositionAfterSettingBottom(basePoint.y).y;
  const float scale = HandleScaling(food);
  food->SetParent(this);
  food->MoveTo({x, scale * y, basePoint.z}, {}, true);
  eatables.push_back(food);
  return true;
}

// Food exactly as wide as the utensil is shrunk too. The margin leaves room at the sides: a width
// of 1.5 in a utensil of 1 gives 1 / 1.6 = 0.625, so the food ends up about 0.94 wide. The caller
// gets the final scale, which the food itself reaches only when the lerp is done.
float IOUtensils::HandleScaling(Ref<IObject> food) const {
  if (food->Width() < utensilWidth) return 1;
  const float scale = utensilWidth / (food->Width() + kFitMargin);
  food->SetLocalScaleLerped({scale, scale, 1});
  return scale;
}

void IOUtensils::OnChildAttached(Ref<IEntity> child) {
  const Ref<IOEatable> food = child.As<IOEatable>();
  // In a cold utensil the food just waits, and StartCooking reaches it later through eatables.
  if (!food || !isCooking) return;
  SetPlaying(cookingParticle, true);
  food->StartPreparing();
}

void IOUtensils::OnChildRemoved(Ref<IEntity> child) {
  const Ref<IOEatable> food = child.As<IOEatable>();
  if (!food) return;
  TakeOut(food, eatables, cookingParticle);
  // Undoes the shrinking done by HandleScaling.
  food->SetLocalScaleLerped(VECTORONE);
}

Json IOUtensils::ToJSON(Json node) {
  node = IOSimple::ToJSON(std::move(node));
  node.Set("children", Records::Of(eatables));
  return node;
}

void IOUtensils::FromJSON(const Json& node) { RestoreChildren(node["children"]); }

bool IOUtensils::OnHoverEnter(Ref<IEntity> interactor) {
  return washing.Begin(*this, interactor, basePoint) || IOSimple::OnHoverEnter(interactor);
}

void IOUtensils::OnHoverExit(Ref<IEntity> interactor) {
  washing.End();
  IOSimple::OnHoverExit(interactor);
}

void IOUtensils::StartCooking() {
  isCooking = true;
  Cook(eatables, cookingParticle, true);
}

void IOUtensils::StopCooking() {
  isCooking = false;
  Cook(eatables, cookingParticle, false);
}

void IEStove::Describe(engine::Schema<IEStove>& schema) {
  schema.Field("basePoint", &IEStove::basePoint)
      .Field("vfxStoveEffect", &IEStove::vfxStoveEffect)
      .Field("OnOffTapCollider", &IEStove::OnOffTapCollider);
}

void IEStove::Init() {
  isStatic = true;
  id = ID::STOVE;
  SetGas(false);
  if (OnOffTapCollider) SetNewTouchCollider();
}

void IEStove::SetNewTouchCollider() {
  TouchCollider()->GetNode()->SetLocalPosition(OnOffTapCollider->GetNode()->LocalPosition());
  ColliderExtension::CopyFrom(TouchCollider(), OnOffTapCollider);
}

bool IEStove::OnHandleInteractee(Ref<IObject> interactee) {
  const Ref<IOUtensils> pot = interactee.As<IOUtensils>();
  if (utensil || !pot) return false;
  // The middle of the bowl, not the pot's origin, goes over the ring: a ring at x = 2 and an
  // offset of 0.3 put the pot at 1.7.
  const Vector3 place{basePoint.x - pot->xOffset(), pot->PositionAfterSettingBottom(basePoint.y).y,
                      basePoint.z};
  pot->SetParent(this);
  utensil = pot;
  const auto settle = LerpFunction::GetLerpFunction(engine::Easing::OutSine, kOntoStoveStep);
  pot->MoveTo(place, settle.Then([self = Ref(this)](Ref<IObject> placed) {
    self->OnUtensilPlaced(placed);
  }),
              true);
  return true;
}

void IEStove::OnUtensilPlaced(Ref<IObject> object) {
  // The pot may have been lifted while it was settling. OnChildRemoved has then cleared utensil,
  // and the late callback must not light the gas.
  if (object == utensil) SetGas(true);
}

void IEStove::OnChildRemoved(Ref<IEntity> child) {
  if (child != utensil) return;
  // The gas goes off first because SetGas reaches the pot through utensil. If that were cleared
  // earlier, the pot would cook on after leaving the stove.
  SetGas(false);
  utensil = nullptr;
}

Json IEStove::ToJSON(Json node) {
  node = IObject::ToJSON(std::move(node));
  node.Set("name", Name());
  if (utensil) node.Set("children", Records::Of(std::vector{utensil}));
  return node;
}

void IEStove::FromJSON(const Json& node) { RestoreChildren(node["children"]); }

bool IEStove::OnTap(Vector2, int) {
  SetGas(!isGasOn);
  return true;
}

void IEStove::SetGas(bool on) {
  isGasOn = on;
  SetPlaying(vfxStoveEffect, on);
  if (utensil) on ? utensil->StartCooking() : utensil->StopCooking();
}

}  // namespace zorpa
