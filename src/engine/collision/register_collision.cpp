/*
 * Registers the collider base and its three concrete shapes in one call.
 */
#include "engine/collision/register_collision.h"

#include "engine/collision/collider.h"
#include "engine/scene/schema.h"

namespace engine {

void RegisterCollisionClasses() {
  Register<Collider, BoxCollider, CircleCollider, PolygonCollider>();
}

}  // namespace engine
