/*
 * Makes a hand tool's actions behave as one hover. Over a listed kind, entering and staying are
 * put to the actions, and a refusal from one of them decides for the tool. Init has to run first,
 * as it fills the ids and actions that these methods test. Selecting and releasing are framed by
 * events, through which an action can take part without a target.
 */
#include "props/hand_tools/hover.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "props/hand_tools/hover_data.h"

namespace zorpa {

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
    // Init stores the system that an action's AddData may read, so the order matters.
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
  // The parent is read before the base call, which may change it; OnReleased reads it after its
  // base call for the same reason.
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
  // Actions enter in order up to the first refusal. If the second of three refuses, the first gets
  // OnExit, and the third was never entered.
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
  // Stops at the first false, so later actions miss that frame.
  return std::ranges::all_of(
      hoverActions, [&](Ref<HoverAction> action) { return action->OnHover(this, interactor); });
}

void IOHover::OnHoverExit(Ref<IEntity> interactor) {
  // There is no ReactsTo test here, so an action's OnExit must cope without an OnEnter before it,
  // as after the dustbin.
  for (const Ref<HoverAction>& action : hoverActions) action->OnExit(this, interactor);
  IOSimple::OnHoverExit(interactor);
}

}  // namespace zorpa
