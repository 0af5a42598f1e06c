#pragma once

#include <memory>

#include "common/state.h"
#include "palettes/character_database.h"

namespace zorpa {

/// The strip that characters are dragged out of.
class CharacterPalette : public IObject {
 public:
  virtual engine::Routine OnSceneLoaded(Ref<InteractiveSystem>, Json) { return {}; }
  void OnSceneUnload() {}
  void TogglePalette() {}
  void TogglePalette(State) {}
  void UpdatePositions() {}

  State IsShowing = State::Hidden;
  float camOffsetY = 0;
  std::unique_ptr<CharacterDatabase> database;
};

}  // namespace zorpa
