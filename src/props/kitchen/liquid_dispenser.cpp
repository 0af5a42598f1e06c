/*
 * Fills a glass in one of two ways. A glass handed to OnHandleInteractee becomes the single child,
 * moves to restPoint, and is then filled by a routine. A glass that only hovers is filled by its
 * own OnHover, which uses liquidColor and TogglePourAnimation from here. childEntity and
 * liquidFillCoroutine hold the progress of the first way, and OnChildRemoved resets both.
 */
#include "props/kitchen/liquid_dispenser.h"

#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "entities/records.h"

namespace zorpa {
namespace {

constexpr float kIntoDispenserStep = 0.075f;
constexpr float kDispenserDelay = 0.25f;

}  // namespace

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
  // Set before the move starts, because OnObjectPlaced ignores a glass that is not childEntity.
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
  // The routine keeps its own reference to the glass, so clearing childEntity alone would not end
  // the filling.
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

}  // namespace zorpa
