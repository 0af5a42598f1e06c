/*
 * Holds whether the build palette shows, hidden until it is toggled; setting a world changes
 * nothing here.
 */
#pragma once

#include "app/scene_config.h"
#include "common/state.h"
#include "entities/object.h"

namespace zorpa {

/// The build palette.
class SceneCreatorPalette : public IObject {
 public:
  void SetWorld(IslandNames, TownNames, ThemeNames) {}
  void TogglePalette(State newState) { IsShowing = newState; }

  State IsShowing = State::Hidden;
  State PreviousToggleState = State::Hidden;
};

}  // namespace zorpa
