#include "props/kitchen/liquids.h"

#include "app/sound_manager.h"
#include "common/saved_color.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "props/hand_tools/hover.h"

namespace zorpa {
namespace {

using engine::Time::kDelta;

constexpr float kTiltRate = 2;
/// It pours within this many degrees of its tilt.
constexpr float kTiltTolerance = 7;
constexpr float kNearlyFull = 0.99f;
constexpr float kIntoDispenserStep = 0.075f;
constexpr float kDispenserDelay = 0.25f;
constexpr float kTintSeconds = 4;

}  // namespace

void IOLiquidFiller::Describe(engine::Schema<IOLiquidFiller>& schema) {
  schema.Field("pourSound", &IOLiquidFiller::pourSound, ReadSoundKey)
      .Field("drinkSound", &IOLiquidFiller::drinkSound, ReadSoundKey)
      .Field("emptySound", &IOLiquidFiller::emptySound, ReadSoundKey)
      .Field("rotateInfinitely", &IOLiquidFiller::rotateInfinitely)
      .Field("fillerRenderer", &IOLiquidFiller::fillerRenderer)
      .Field("fillerRotation", &IOLiquidFiller::fillerRotation)
      .Field("fillerSpeed", &IOLiquidFiller::fillerSpeed)
      .Field("liquidColor", &IOLiquidFiller::liquidColor);
}

void IOLiquidFiller::Init() {
  IOSimple::Init();
  SetFillerPropertyBlock(1, engine::kWhite);
}

void IOLiquidFiller::InitAsPaletteObject() {
  IOSimple::InitAsPaletteObject();
  SetFillerPropertyBlock(1, liquidColor);
}

bool IOLiquidFiller::IsOverlapAABB(Ref<IEntity> iEntity) const {
  return IsWorkingEndOver(*this, iEntity);
}

Json IOLiquidFiller::ToJSON(Json node) {
  node = IOSimple::ToJSON(std::move(node));
  node.Set("fillValue", level);
  node.Set("R", tint.r);
  node.Set("G", tint.g);
  node.Set("B", tint.b);
  return node;
}

void IOLiquidFiller::FromJSON(const Json& node) {
  if (const float saved = node["fillValue"].AsFloat(-1); saved >= 0) {
    SetFillerPropertyBlock(
        saved, SavedColor::FromChannels(node["R"], node["G"], node["B"]).value_or(tint));
  }
  IOSimple::FromJSON(node);
}

void IOLiquidFiller::OnSelected() {
  SetNewInteracteeCollider();
  IOSimple::OnSelected();
}

void IOLiquidFiller::OnReleased() {
  SetDefaultInteracteeCollider();
  IOSimple::OnReleased();
}

bool IOLiquidFiller::OnHover(Ref<IEntity> interactor) {
  if (const Ref<IOLiquidFiller> other = interactor.As<IOLiquidFiller>()) {
    PourInto(other);
  } else if (interactor->id == ID::CHARACTER_MOUTH && !IsCarrierEmpty() && RotateFiller()) {
    carrierTilted = true;
    EmptyTheCarrier();
  }
  return IOSimple::OnHover(interactor);
}

void IOLiquidFiller::PourInto(Ref<IOLiquidFiller> other) {
  if (other->IsCarrierFull() || IsCarrierEmpty()) {
    SetLocalRotationLerped(engine::kNoRotation);
  } else if (RotateFiller()) {
    other->FillCarrier(liquidColor);
    EmptyTheCarrier();
  }
}

void IOLiquidFiller::OnHoverExit(Ref<IEntity> interactor) {
  SetLocalRotationLerped(engine::kNoRotation);
  if (carrierTilted) PlaySound(emptySound);
  carrierTilted = false;
  hasSounded = false;
  IOSimple::OnHoverExit(interactor);
}

bool IOLiquidFiller::FillCarrier(Color fillColor) {
  SetFillerPropertyBlock(level + kDelta * fillerSpeed, fillColor);
  return level > kNearlyFull;
}

bool IOLiquidFiller::EmptyTheCarrier() {
  if (!hasSounded) {
    PlaySound(drinkSound);
    PlaySound(pourSound);
    hasSounded = true;
  }
  if (rotateInfinitely) return true;
  SetFillerPropertyBlock(level - kDelta * fillerSpeed, tint);
  if (IsCarrierEmpty()) SetLocalRotationLerped(engine::kNoRotation);
  return IsCarrierEmpty();
}

void IOLiquidFiller::SetFillerPropertyBlock(float value, Color color) {
  if (rotateInfinitely) return;
  level = engine::Clamp01(value);
  tint = color;
  if (!fillerRenderer) return;
  fillerRenderer->SetColor(tint);
  fillerRenderer->Properties().SetFloat("_ClipThreshold", level);
  fillerRenderer->Properties().SetColor("_Tint", tint);
}

bool IOLiquidFiller::RotateFiller() {
  if (fillerRotation == 0) return false;
  localRotationCoroutine.Stop();
  const Quaternion toRotation = engine::Euler(0, 0, fillerRotation);
  SetLocalRotation(engine::Slerp(LocalRotation(), toRotation, kTiltRate * kDelta));
  const float remaining = std::remainder(fillerRotation - GetNode()->LocalEulerAngles().z, 360.f);
  return std::abs(remaining) <= kTiltTolerance;
}

void IOVessel::Describe(engine::Schema<IOVessel>& schema) {
  schema.Field("openCollider", &IOVessel::openCollider)
      .Field("fillAtStart", &IOVessel::fillAtStart);
}

void IOVessel::Init() {
  IOLiquidFiller::Init();
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
  SetFillerPropertyBlock(fillAtStart ? 1 : 0, liquidColor);
}

bool IOVessel::OnHoverEnter(Ref<IEntity> interactor) {
  return interactor->id == ID::CHARACTER_MOUTH || IOLiquidFiller::OnHoverEnter(interactor);
}

void IOGlass::Init() {
  IOVessel::Init();
  id = ID::GLASS;
  onReleaseFilter.AddInteractors({ID::LIQUIDFILLER});
}

bool IOGlass::IsOverlapAABB(Ref<IEntity> iEntity) const {
  if (iEntity.As<IELiquidDispenser>()) return IEntity::IsOverlapAABB(iEntity);
  return IOVessel::IsOverlapAABB(iEntity);
}

bool IOGlass::OnHoverEnter(Ref<IEntity> interactor) {
  const Ref<IELiquidDispenser> dispenser = interactor.As<IELiquidDispenser>();
  if (!dispenser || !IsOverlapAABB(dispenser)) return IOVessel::OnHoverEnter(interactor);
  dispenser->TogglePourAnimation(true);
  return true;
}

bool IOGlass::OnHover(Ref<IEntity> interactor) {
  const Ref<IELiquidDispenser> dispenser = interactor.As<IELiquidDispenser>();
  if (!dispenser) return IOVessel::OnHover(interactor);
  FillCarrier(dispenser->liquidColor);
  return true;
}

void IOGlass::OnHoverExit(Ref<IEntity> interactor) {
  if (const auto dispenser = interactor.As<IELiquidDispenser>()) {
    dispenser->TogglePourAnimation(false);
  }
  IOVessel::OnHoverExit(interactor);
}

void IOBottle::Init() {
  IOVessel::Init();
  id = ID::BOTTLE;
  onReleaseFilter.AddInteractors({ID::GLASS});
}

bool IOBottle::OnHoverEnter(Ref<IEntity> interactor) {
  return (interactor.As<IOGlass>() && !IsCarrierEmpty()) || IOVessel::OnHoverEnter(interactor);
}

void IELiquidDispenser::Describe(engine::Schema<IELiquidDispenser>& schema) {
  schema.Field("restPoint", &IELiquidDispenser::restPoint)
      .Field("liquidColor", &IELiquidDispenser::liquidColor);
}

void IELiquidDispenser::Init() {
  id = ID::LIQUIDFILLER;
  juiceFillAnimator = GetComponent<engine::Animator>();
  TogglePourAnimation(false);
}

bool IELiquidDispenser::OnHandleInteractee(Ref<IObject> interactee) {
  const Ref<IOGlass> glass = interactee.As<IOGlass>();
  if (childEntity || !glass) return false;
  const Vector3 place{restPoint.x, glass->PositionAfterSettingBottom(restPoint.y).y, restPoint.z};
  glass->SetParent(this);
  childEntity = glass;
  const auto settle = LerpFunction::GetLerpFunction(engine::Easing::OutQuad, kIntoDispenserStep);
  glass->MoveTo(
      place, settle.Then([self = Ref(this)](Ref<IObject> placed) { self->OnObjectPlaced(placed); }),
      true);
  return true;
}

void IELiquidDispenser::OnChildRemoved(Ref<IEntity>) {
  // A glass that is snatched away never hovers here, so nothing else would stop the stream.
  if (liquidFillCoroutine) TogglePourAnimation(false);
  liquidFillCoroutine.Stop();
  childEntity = nullptr;
}

Json IELiquidDispenser::ToJSON(Json node) {
  node = Records::OrNew(std::move(node));
  if (childEntity) node.Set("child", childEntity->ToJSON({}));
  return node;
}

void IELiquidDispenser::FromJSON(const Json& node) { RestoreChild(node["child"]); }

void IELiquidDispenser::TogglePourAnimation(bool value) { PlayAnim(juiceFillAnimator, value); }

void IELiquidDispenser::OnObjectPlaced(Ref<IObject> glass) {
  if (glass != childEntity || liquidFillCoroutine) return;
  liquidFillCoroutine = Start(FillGlass(childEntity));
}

engine::Routine IELiquidDispenser::FillGlass(Ref<IOLiquidFiller> glass) {
  co_await engine::Seconds(kDispenserDelay);
  TogglePourAnimation(true);
  while (glass && !glass->FillCarrier(liquidColor)) co_await engine::NextFrame();
  TogglePourAnimation(false);
}

void IOLiquidCarrier::Init() {
  IOSimple::Init();
  if (const Ref<Node> child = GetNode()->Find("filler")) {
    filler = child->GetComponent<engine::SpriteRenderer>();
  }
  if (filler) filler->SetColor(engine::kClear);
}

void IOLiquidCarrier::FillLiquid(Ref<ILiquidFiller> liquidFiller, float waitTime) {
  if (liquidFiller && !colorRoutine) colorRoutine = Start(TakeColor(liquidFiller, waitTime));
}

engine::Routine IOLiquidCarrier::TakeColor(Ref<ILiquidFiller> liquidFiller, float waitTime) {
  for (; waitTime > 0 && liquidFiller; waitTime -= kDelta) co_await engine::NextFrame();
  for (float t = 0; t < kTintSeconds && filler && liquidFiller; t += kDelta) {
    filler->SetColor(engine::Lerp(filler->GetColor(), liquidFiller->GetLiquidColor(), t));
    co_await engine::NextFrame();
  }
}

}  // namespace zorpa
