#pragma once

namespace zorpa {

/// Lets content name the game's classes. Called at every launch, before anything is loaded.
void RegisterGameClasses();

/// Starts loading the bundles, and opens the first scene of the build order.
void StartGame();

}  // namespace zorpa
