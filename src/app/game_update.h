#pragma once

#include "app/ui_screen.h"

namespace engine {
class Text;
}

namespace zorpa {

/// Offers to clear what an older version left directly in the store. It belongs in the intro, where
/// a new player's store is still empty.
class GameUpdater : public engine::Component {
 public:
  static void Describe(engine::Schema<GameUpdater>& schema);

  void ResetData();
  void CloseResetPanel();
  /// True while the question waits for an answer or the tidying after a yes still plays.
  bool IsShowing() const;

 protected:
  void OnStarted() override;

 private:
  float newAvailableVersion = 0;
  Ref<Node> resetPanel;
  Ref<Node> resetAnim;
};

/// The screen "GameUpdate": it asks, then erases every saved file.
class GameUpdateScreen : public UIScreen {
 public:
  static void Describe(engine::Schema<GameUpdateScreen>& schema);

  void Init() override;
  void OnEnter(Ref<UIScreen> prev) override;

  void ResetGame();
  void Dismiss() { OnBack(); }
  void AE_AnimationEnd();

 private:
  engine::Routine Erase();

  Ref<Node> popup;
  Ref<Node> resetAnim;
  Ref<engine::Text> resetTitleText;
  Ref<engine::Text> resetDescText;

  bool animationFinished = false;
};

}  // namespace zorpa
