#pragma once

#include <vector>
#include "entities/container.h"
#include "props/furniture/doors.h"

namespace zorpa {

class IEShelf;

/// Several doors over one space. What is wholly behind one door follows that door; what is only
/// partly behind one can be reached while any is open.
class DoorSet {
 public:
  void UpdateChildState(Ref<IODoor> door, const std::vector<Ref<IObject>>& children);
  void Forget(Ref<IEntity> child) { std::erase(inBetweenIObjects, child); }
  /// Hands the camera a touch that would take something through a shut door.
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) const;

  std::vector<Ref<IODoor>> doors;

 private:
  bool CheckBothDoorsClosed() const;

  std::vector<Ref<IObject>> inBetweenIObjects;
};

/// A basket behind doors.
class IODoorBasket : public IOBasket, public DoorSet {
 public:
  static void Describe(engine::Schema<IODoorBasket>& schema);

  void Init() override;
  void OnChildRemoved(Ref<IEntity> removed) override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
};

/// Watches a shelf behind doors.
class IODoorShelf : public IObject, public DoorSet {
 public:
  static void Describe(engine::Schema<IODoorShelf>& schema);

  void Init() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;

 private:
  Ref<IEShelf> shelf;
};

}  // namespace zorpa
