#pragma once

#include <string>
#include <vector>

#include "navigation/tap_target.h"

namespace engine {
class Text;
}

namespace zorpa {

/// The way into the town: to play, to build, or to make a character. It holds the camera still.
class TownHandler : public IEntity {
 public:
  static void Describe(engine::Schema<TownHandler>& schema);

  void Init() override;
  /// 0 opens the town with the player's own rooms, and 1 with the ready-made ones.
  void LoadTown(int index);
  void LoadCc();
  /// Opens another selection scene in the current save slot.
  void LoadSceneSelection(std::string name);

 private:
  void LayOutButtons() const;
  void FitCanvas() const;

  bool setButtonTransform = false;  ///< Lays out the buttons; otherwise sizes its own rectangle.
  std::vector<Ref<Node>> townButtons;
  float spacing = 1;     ///< World units.
  float buttonSize = 8;  ///< World units, before scaling.
  Ref<engine::Text> playText;
  Ref<engine::Text> buildText;
  Ref<engine::Text> ccText;
};

/// A signpost to another selection scene.
class CustomSelectionScreen : public TapTarget {
 public:
  static void Describe(engine::Schema<CustomSelectionScreen>& schema);

  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  Ref<TownHandler> townHandler;
  std::string openScene;
};

}  // namespace zorpa
