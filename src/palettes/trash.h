/*
 * An entity that answers no to its snap and hover queries and changes nothing when its other
 * handlers run.
 */
#pragma once

#include "common/state.h"
#include "entities/entity.h"

namespace zorpa {

/// The build-mode dustbin.
class IETrash : public IEntity {
 public:
  void ToggleVisibility(State) {}
  bool IsCloseToSnapArea(Vector2) const { return false; }
  bool OnHoverEnterInteractee(Ref<IObject>) { return false; }
  void OnHoverInteracteeExit(Ref<IObject>) {}

  Vector3 offsetPos{0};
};

}  // namespace zorpa
