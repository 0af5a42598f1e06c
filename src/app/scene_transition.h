#pragma once

#include "common/vocabulary.h"

namespace engine {
class Animator;
}

namespace zorpa {

/// The curtain that covers a scene switch. Its two clips end in `OnEnterFinish` and `OnExitFinish`.
class SceneTransition : public engine::Component {
 public:
  static void Describe(engine::Schema<SceneTransition>& schema);

  /// Ends when the screen is covered.
  engine::Routine OnEnter();
  /// Ends when it is clear again.
  engine::Routine OnExit();
  void OnEnterFinish() { enterFinished = true; }
  void OnExitFinish() { exitFinished = true; }

 protected:
  void OnCreated() override;

 private:
  Ref<Node> loadingPanel;

  Ref<engine::Animator> animator;
  bool enterFinished = false;
  bool exitFinished = false;
};

}  // namespace zorpa
