/*
 * Sets a partner prop working while this one is held over it, and shows the work on itself. The
 * kind given by interactorID is handled here, and hovers over other kinds go to IOSimple. Entering
 * starts the partner's routine and then the prop's own effect and animation, and leaving stops
 * them in the same order. What the partner does meanwhile comes from its override of Change.
 */
#include "props/hand_tools/hover_drag.h"

#include "common/play_anim.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/schema.h"
#include "props/base/effects.h"

namespace zorpa {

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
  // Reset has to come before the add, or it would drop interactorID too.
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
  // An interactor of the right kind that is no IOHoverModify gives null here, and then just the
  // prop's own effect and animation run.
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
  // Without this stop, a second enter before an exit would leave the first routine running with no
  // handle to end it.
  changeRoutine.Stop();
  changeRoutine = Start(Change());
}

engine::Routine IOHoverModify::Change() { co_await engine::NextFrame(); }

}  // namespace zorpa
