#pragma once

#include "common/state.h"
#include "entities/object.h"

namespace zorpa {

/// The strip that expressions are dragged out of.
class AnimationPalette : public IObject {
 public:
  engine::Routine OnSceneLoaded(Ref<InteractiveSystem>, Json) { return {}; }
  void TogglePalette(State) {}
  void UpdatePositions() {}
};

}  // namespace zorpa
