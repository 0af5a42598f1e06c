/*
 * Models drinks that can be poured, drunk, refilled and saved. While a filler hovers, OnHover
 * tilts it a little each frame, and once it is far enough over, level falls here and, if the
 * target is another filler, rises there. SetFillerPropertyBlock makes each change to level and
 * tint, so the stored values and the drawn ones stay together. OnHoverExit sets the tilt, the
 * stream and the per-hover flags back. Glasses and bottles add which partners they accept, and a
 * glass also takes liquid from a dispenser.
 */
#include "props/kitchen/liquids.h"

#include <utility>

#include "app/sound_manager.h"
#include "common/saved_color.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "entities/records.h"
#include "props/base/effects.h"
#include "props/base/working_end.h"
#include "props/kitchen/liquid_dispenser.h"

namespace zorpa {
namespace {

using engine::Time::kDelta;

constexpr float kTiltRate = 2;
/// It pours within this many degrees of its tilt.
constexpr float kTiltTolerance = 7;
constexpr float kNearlyFull = 0.99f;

}  // namespace

void IOLiquidFiller::Describe(engine::Schema<IOLiquidFiller>& schema) {
  schema.Field("pourSound", &IOLiquidFiller::pourSound, ReadSoundKey)
      .Field("drinkSound", &IOLiquidFiller::drinkSound, ReadSoundKey)
      .Field("emptySound", &IOLiquidFiller::emptySound, ReadSoundKey)
      .Field("rotateInfinitely", &IOLiquidFiller::rotateInfinitely)
      .Field("fillerRenderer", &IOLiquidFiller::fillerRenderer)
      .Field("pourEffect", &IOLiquidFiller::pourEffect)
      .Field("fillerRotation", &IOLiquidFiller::fillerRotation)
      .Field("fillerSpeed", &IOLiquidFiller::fillerSpeed)
      .Field("liquidColor", &IOLiquidFiller::liquidColor);
}

void IOLiquidFiller::Init() {
  IOSimple::Init();
  // Starts full and white; IOVessel::Init runs this first and then sets its own level and colour.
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
  // A record without a fill value reads as -1 and leaves the level alone, while a saved 0 is a
  // real, empty level. Unreadable colour channels keep the present tint.
  if (const float saved = node["fillValue"].AsFloat(-1); saved >= 0) {
    SetFillerPropertyBlock(
        saved, SavedColor::FromChannels(node["R"], node["G"], node["B"]).value_or(tint));
  }
  IOSimple::FromJSON(node);
}

void IOLiquidFiller::OnSelected() {
  // Does nothing in this class; IOVessel overrides the pair of hooks to swap in openCollider while
  // held and restore the usual shape on release.
  SetNewInteracteeCollider();
  IOSimple::OnSelected();
}

void IOLiquidFiller::OnReleased() {
  SetDefaultInteracteeCollider();
  IOSimple::OnReleased();
}

bool IOLiquidFiller::OnHover(Ref<IEntity> interactor) {
  if (const Ref<IOLiquidFiller> other = interactor.As<IOLiquidFiller>()) {
    ShowStream(PourInto(other) ? other : nullptr);
  } else if (interactor->id == ID::CHARACTER_MOUTH && !IsCarrierEmpty() && RotateFiller()) {
    carrierTilted = true;
    EmptyTheCarrier();
  }
  return IOSimple::OnHover(interactor);
}

// Both levels move in the same frame, but each by its own fillerSpeed. In a frame of 0.02 s, a
// source with speed 0.5 loses 0.01 while a target with speed 1 gains 0.02.
bool IOLiquidFiller::PourInto(Ref<IOLiquidFiller> other) {
  if (other->IsCarrierFull() || IsCarrierEmpty()) {
    SetLocalRotationLerped(engine::kNoRotation);
    return false;
  }
  if (!RotateFiller()) return false;
  other->FillCarrier(liquidColor);
  EmptyTheCarrier();
  return true;
}

void IOLiquidFiller::ShowStream(Ref<IEntity> target) const {
  if (!pourEffect) return;
  SetPlaying(pourEffect, static_cast<bool>(target));
  if (!target) return;
  // It pours over a glass anywhere within reach, so the stream is aimed at the glass.
  const Ref<Node> lip = pourEffect->GetNode();
  // Runs from the lip to the middle of the target's top edge. A way of (-1, -1) gives -135
  // degrees, which turns the lip's x axis down and to the left.
  const Vector2 way =
      Vector2(target->Bounds().Center().x, target->Top()) - Vector2(lip->Position());
  lip->SetEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
  pourEffect->SetStartColor(liquidColor);
}

void IOLiquidFiller::OnHoverExit(Ref<IEntity> interactor) {
  SetLocalRotationLerped(engine::kNoRotation);
  // Only drinking sets carrierTilted, so pouring into another filler ends without this sound.
  if (carrierTilted) PlaySound(emptySound);
  carrierTilted = false;
  hasSounded = false;
  ShowStream({});
  IOSimple::OnHoverExit(interactor);
}

// The new colour replaces the old one for the whole content; nothing is mixed. The result turns
// true just above 0.99, whereas IsCarrierFull waits for 1, so a hovering glass can still be topped
// up after a routine would have stopped.
bool IOLiquidFiller::FillCarrier(Color fillColor) {
  SetFillerPropertyBlock(level + kDelta * fillerSpeed, fillColor);
  return level > kNearlyFull;
}

bool IOLiquidFiller::EmptyTheCarrier() {
  // The exchange sets the flag as it reads it, so the sounds play on the first pouring frame and
  // not again until OnHoverExit clears it.
  if (!std::exchange(hasSounded, true)) {
    PlayDrinkSound();
    PlayPourSound();
  }
  if (rotateInfinitely) return true;
  SetFillerPropertyBlock(level - kDelta * fillerSpeed, tint);
  if (IsCarrierEmpty()) SetLocalRotationLerped(engine::kNoRotation);
  return IsCarrierEmpty();
}

void IOLiquidFiller::SetFillerPropertyBlock(float value, Color color) {
  if (rotateInfinitely) return;
  // Clamping lets the level land exactly on 0 or 1, which the empty and full checks rely on. An
  // endless filler has returned above and keeps its initial level of 1.
  level = engine::Clamp01(value);
  tint = color;
  if (!fillerRenderer) return;
  fillerRenderer->SetColor(tint);
  fillerRenderer->Properties().SetFloat("_ClipThreshold", level);
  fillerRenderer->Properties().SetColor("_Tint", tint);
}

// Each frame covers a fraction of the angle still left, so the tilt slows as it nears its goal and
// may never quite reach it; hence the tolerance.
bool IOLiquidFiller::RotateFiller() {
  if (fillerRotation == 0) return false;
  // A rotation still running here would compete with the tilt set below.
  localRotationCoroutine.Stop();
  const Quaternion toRotation = engine::Euler(0, 0, fillerRotation);
  SetLocalRotation(engine::Slerp(LocalRotation(), toRotation, kTiltRate * kDelta));
  // The remainder takes the short way round the circle: a goal of -90 and a reading of 275 differ
  // by -365, which becomes -5 and counts as tilted.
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
  // A dispenser pours into the glass's whole box, not only where a filler's working end is.
  if (iEntity.As<IELiquidDispenser>()) {
    return IEntity::IsOverlapAABB(iEntity);  // NOLINT(bugprone-parent-virtual-call): as above
  }
  return IOVessel::IsOverlapAABB(iEntity);
}

bool IOGlass::OnHoverEnter(Ref<IEntity> interactor) {
  const Ref<IELiquidDispenser> dispenser = interactor.As<IELiquidDispenser>();
  // Without a real overlap of the boxes, the dispenser is treated like any other interactor and
  // the stream stays off.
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
  // An empty bottle gets no special welcome from a glass and falls back to the rules shared by
  // vessels.
  return (interactor.As<IOGlass>() && !IsCarrierEmpty()) || IOVessel::OnHoverEnter(interactor);
}

}  // namespace zorpa
