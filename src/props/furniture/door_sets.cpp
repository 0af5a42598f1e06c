/*
 * Keeps objects behind a set of doors in or out of reach as the doors are tapped. DoorSet holds
 * the shared logic, and the basket and the shelf feed it their current contents on each tap.
 * Objects only partly behind a shut door are remembered apart, because their reach depends on all
 * the doors together.
 */
#include "props/furniture/door_sets.h"

#include <algorithm>
#include "engine/scene/schema.h"
#include "entities/interactive_system.h"
#include "entities/scrolling_object.h"
#include "entities/shelf.h"

namespace zorpa {

void DoorSet::UpdateChildState(Ref<IODoor> door, const std::vector<Ref<IObject>>& children) {
  for (const Ref<IObject>& child : children) {
    if (!child) continue;
    // A child that passes this test follows this door alone. One that merely touches the bounds of
    // a shut door is listed as in between.
    if (door->IsOverlappingEntity(child)) {
      child->ToggleAllColliders(door->IsOpen());
    } else if (!door->IsOpen() && door->IsOverlapAABB(child)) {
      // Forgetting it first keeps the child from being listed twice when the door is shut again.
      Forget(child);
      inBetweenIObjects.push_back(child);
    }
  }
  for (const Ref<IObject>& object : inBetweenIObjects) {
    // In-between objects stay reachable while at least one door is open.
    if (object) object->ToggleAllColliders(!CheckBothDoorsClosed());
  }
}

// Deals with an in-between object while another door is open: a touch on the part covered by the
// shut door goes to the scrolling listener instead of picking the object up. Other touches give an
// empty result.
Ref<IObject> DoorSet::OnPointerDown(Vector2 worldPoint, int pointerId) const {
  if (CheckBothDoorsClosed()) return {};
  const auto isTouched = [worldPoint](Ref<IObject> object) {
    return object && object->IsOverlapPoint(worldPoint);
  };
  for (const Ref<IODoor>& door : doors) {
    if (!door->IsOpen() && isTouched(door) && std::ranges::any_of(inBetweenIObjects, isTouched)) {
      return door->ISystem()->ScrollingListner()->OnPointerDown(worldPoint, pointerId);
    }
  }
  return {};
}

bool DoorSet::CheckBothDoorsClosed() const { return std::ranges::none_of(doors, &IODoor::IsOpen); }

void IODoorBasket::Describe(engine::Schema<IODoorBasket>& schema) {
  schema.Field("doors", &IODoorBasket::doors);
}

void IODoorBasket::Init() {
  IOBasket::Init();
  for (const Ref<IODoor>& door : doors) {
    door->OnTapped.Subscribe(this, [this](Ref<IODoor> tapped) { UpdateChildState(tapped, child); });
  }
}

void IODoorBasket::OnChildRemoved(Ref<IEntity> removed) {
  IOBasket::OnChildRemoved(removed);
  // Without this, later taps on the doors would go on switching the colliders of an object that
  // has left.
  Forget(removed);
}

Ref<IObject> IODoorBasket::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return DoorSet::OnPointerDown(worldPoint, pointerId);
}

void IODoorShelf::Describe(engine::Schema<IODoorShelf>& schema) {
  schema.Field("shelf", &IODoorShelf::shelf).Field("doors", &IODoorShelf::doors);
}

void IODoorShelf::Init() {
  isStatic = true;
  // The shelf is an object of its own, so its losses arrive by event, not through an override.
  shelf->OnChildDetached.Subscribe(this, [this](Ref<IObject> object) { Forget(object); });
  for (const Ref<IODoor>& door : doors) {
    door->OnTapped.Subscribe(
        this, [this](Ref<IODoor> tapped) { UpdateChildState(tapped, shelf->childrenList); });
  }
}

Ref<IObject> IODoorShelf::OnPointerDown(Vector2 worldPoint, int pointerId) {
  return DoorSet::OnPointerDown(worldPoint, pointerId);
}

}  // namespace zorpa
