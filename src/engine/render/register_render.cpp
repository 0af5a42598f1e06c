/*
 * Registers the render classes in one call, with `Sortable` listed ahead of `SortingGroup` and
 * `Renderer`, which derive from it.
 */
#include "engine/render/register_render.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace engine {

void RegisterRenderClasses() {
  Register<Sprite, Material, Sortable, SortingGroup, Renderer, SpriteRenderer, SpriteMask, Camera,
           GlobalLight>();
}

}  // namespace engine
