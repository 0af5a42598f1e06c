#include "props/hand_tools/hover.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/records.h"
#include "props/base/effects.h"
#include "props/hand_tools/hover_data.h"

namespace zorpa {

bool IsWorkingEndOver(const IObject& tool, Ref<IEntity> entity) {
  const Rect end = tool.InteracteeCollider()->Bounds();
  return entity->Left() < end.max.x && entity->Right() > end.min.x && entity->Top() > end.min.y &&
         entity->Bottom() < end.max.y;
}

void HoverAction::Init(Ref<InteractiveSystem> interactiveSystem, Ref<IOHover> hoverObject) {
  iSystem = interactiveSystem;
  hoverEntity = hoverObject;
}

void IOHover::Describe(engine::Schema<IOHover>& schema) {
  schema.Field("entityID", &IOHover::entityID);
}

void IOHover::Init() {
  IOSimple::Init();
  id = static_cast<int>(entityID);
  AddInteractors();
  hoverActions = GetComponentsInChildren<HoverAction>();
  for (const Ref<HoverAction>& action : hoverActions) {
    action->Init(ISystem(), this);
    action->AddData(entityID);
  }
}

void IOHover::AddInteractors() {
  if (const auto data = ISystem()->hoverDataScriptable) {
    interactorIDs = data->GetInteractorsID(entityID);
  }
  onReleaseFilter.AddInteractors(interactorIDs);
}

void IOHover::OnSelected() {
  OnBeforeEntitySelect.Raise(Parent());
  IOSimple::OnSelected();
  OnAfterEntitySelect.Raise();
}

void IOHover::OnReleased() {
  OnBeforeEntityReleased.Raise();
  IOSimple::OnReleased();
  OnAfterEntityReleased.Raise(Parent());
}

bool IOHover::ReactsTo(Ref<IEntity> interactor) const {
  return !hoverActions.empty() && std::ranges::count(interactorIDs, interactor->id) > 0;
}

bool IOHover::OnHoverEnter(Ref<IEntity> interactor) {
  if (!ReactsTo(interactor)) return IOSimple::OnHoverEnter(interactor);
  const auto refusing = std::ranges::find_if_not(
      hoverActions, [&](Ref<HoverAction> action) { return action->OnEnter(this, interactor); });
  if (refusing == hoverActions.end()) return true;
  std::for_each(hoverActions.begin(), refusing,
                [&](Ref<HoverAction> entered) { entered->OnExit(this, interactor); });
  return false;
}

bool IOHover::OnHover(Ref<IEntity> interactor) {
  // The dustbin is a hover target too, and no action may turn that down.
  if (!ReactsTo(interactor)) return IOSimple::OnHover(interactor);
  return std::ranges::all_of(
      hoverActions, [&](Ref<HoverAction> action) { return action->OnHover(this, interactor); });
}

void IOHover::OnHoverExit(Ref<IEntity> interactor) {
  for (const Ref<HoverAction>& action : hoverActions) action->OnExit(this, interactor);
  IOSimple::OnHoverExit(interactor);
}

void IOHoverDrag::Describe(engine::Schema<IOHoverDrag>& schema) {
  schema.Field("selfID", &IOHoverDrag::selfID, ID::ReadKind)
      .Field("interactorID", &IOHoverDrag::interactorID, ID::ReadKind)
      .Field("canInteractWithRegularElements", &IOHoverDrag::canInteractWithRegularElements)
      .Field("playEffectOnEnter", &IOHoverDrag::playEffectOnEnter)
      .Field("particleEffect", &IOHoverDrag::particleEffect)
      .Field("playAnimationOnEnter", &IOHoverDrag::playAnimationOnEnter)
      .Field("animator", &IOHoverDrag::animator);
}

void IOHoverDrag::Init() {
  IOSimple::Init();
  id = selfID;
  if (!canInteractWithRegularElements) onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({interactorID});
  if (playEffectOnEnter) SetPlaying(particleEffect, false);
}

bool IOHoverDrag::OnHoverEnter(Ref<IEntity> interactor) {
  if (interactor->id != interactorID) return IOSimple::OnHoverEnter(interactor);
  StartOperation(interactor);
  StartSelfChange(interactor);
  return true;
}

void IOHoverDrag::OnHoverExit(Ref<IEntity> interactor) {
  if (interactor->id != interactorID) return IOSimple::OnHoverExit(interactor);
  StopOperation(interactor);
  StopSelfChange(interactor);
}

void IOHoverDrag::StartOperation(Ref<IEntity> interactor) {
  if (const auto partner = interactor.As<IOHoverModify>()) partner->HoverEnterDetected();
}

void IOHoverDrag::StopOperation(Ref<IEntity> interactor) {
  if (const auto partner = interactor.As<IOHoverModify>()) partner->HoverExitDetected();
}

void IOHoverDrag::ShowWorking(bool working) {
  if (playEffectOnEnter) SetPlaying(particleEffect, working);
  if (playAnimationOnEnter) PlayAnim(animator, working);
}

void IOHoverModify::Describe(engine::Schema<IOHoverModify>& schema) {
  schema.Field("selfID", &IOHoverModify::selfID, ID::ReadKind);
}

void IOHoverModify::HoverEnterDetected() {
  changeRoutine.Stop();
  changeRoutine = Start(Change());
}

engine::Routine IOHoverModify::Change() { co_await engine::NextFrame(); }

}  // namespace zorpa
