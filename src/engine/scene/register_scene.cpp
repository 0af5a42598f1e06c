/*
 * Registers the component base and the asset classes in one call.
 */
#include "engine/scene/register_scene.h"

#include "engine/scene/assets.h"
#include "engine/scene/schema.h"

namespace engine {

void RegisterSceneClasses() { Register<Component, FileAsset, TextAsset>(); }

}  // namespace engine
