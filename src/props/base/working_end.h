#pragma once

#include "entities/object.h"

namespace zorpa {

/// The interactee collider of `tool` overlaps the entity's box, by more than a touch.
inline bool IsWorkingEndOver(const IObject& tool, Ref<IEntity> entity) {
  const Rect end = tool.InteracteeCollider()->Bounds();
  return entity->Left() < end.max.x && entity->Right() > end.min.x && entity->Top() > end.min.y &&
         entity->Bottom() < end.max.y;
}

}  // namespace zorpa
