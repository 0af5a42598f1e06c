#pragma once

#include "entities/interactive_system.h"
#include "entities/object.h"

namespace zorpa {

/// An upright copy of a template that stands free in the room of `maker`, not yet released.
template <std::derived_from<IObject> T>
Ref<T> SpawnInRoom(const IEntity& maker, Ref<T> prefab, Vector3 position) {
  const Ref<InteractiveSystem> room = maker.ISystem();
  const Ref<T> made = engine::Instantiate(prefab, position, engine::kNoRotation, room->GetNode());
  made->SetISystem(room);
  return made;
}

}  // namespace zorpa
