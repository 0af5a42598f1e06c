/*
 * Starts each curtain clip with an animator trigger, then waits until the clip's end action sets
 * the matching flag.
 */
#include "app/scene_transition.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"

namespace zorpa {

void SceneTransition::Describe(engine::Schema<SceneTransition>& schema) {
  schema.Field("loadingPanel", &SceneTransition::loadingPanel)
      .Action("OnEnterFinish", &SceneTransition::OnEnterFinish)
      .Action("OnExitFinish", &SceneTransition::OnExitFinish);
}

void SceneTransition::OnCreated() {
  engine::MakePersistent(GetNode());
  animator = GetComponent<engine::Animator>();
  if (loadingPanel) engine::Instantiate(loadingPanel, GetNode());
}

engine::Routine SceneTransition::OnEnter() {
  // Cleared before the trigger: the flag is still true from the previous switch and would end the
  // wait at once.
  enterFinished = false;
  animator->SetTrigger("EnterLoop");
  co_await engine::Until([this] { return enterFinished; });
}

engine::Routine SceneTransition::OnExit() {
  exitFinished = false;
  animator->SetTrigger("ExitLoop");
  co_await engine::Until([this] { return exitFinished; });
}

}  // namespace zorpa
