#pragma once

#include <vector>

#include "engine/scene/scene.h"

/// The loaded scenes, as the world's step sees them. Internal to the scene folder.
namespace engine::SceneList {

/// Holds what survives scene changes.
Scene& Persistent();
/// In the order of loading, then the persistent one.
std::vector<Ref<Scene>> All();

void ServeRequests();
void UnloadAll();

}  // namespace engine::SceneList
