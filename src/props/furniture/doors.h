#pragma once

#include <vector>

#include "entities/simple.h"
#include "entities/unmovable.h"

namespace engine {
class Animator;
class SortingGroup;
}  // namespace engine

namespace zorpa {

class SimpleLight;

/// A hidden copy of an object's touch polygon, to go back to when it closes.
Ref<engine::PolygonCollider> KeepClosedTouchShape(const IObject& object);

/// What doors and drawers share: a tap opens or shuts them, and what is in their compartments can
/// be touched only while they are open.
class IOCompartmentFront : public Unmovable<IOSimple> {
 public:
  static void Describe(engine::Schema<IOCompartmentFront>& schema);

  void Init() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  /// Applies `currentState`.
  virtual void UpdateState();
  int CurrentState() const { return currentState; }
  bool IsOpen() const { return currentState == 1; }

  int currentState = 0;

 protected:
  virtual Ref<engine::Collider> TouchShape(bool open) const = 0;
  /// Runs for each compartment, once its delay is over.
  virtual void ToggleCompartment(Ref<Node> compartment, bool open);

  /// It is shut, and `interactee` is let go in front of it.
  bool Obstructs(Ref<IObject> interactee) const;
  void DropInFront(Ref<IObject> interactee) const;

  Ref<engine::BoxCollider> obstructCollider;

 private:
  /// The contents of a basket among these also shrink away while it is shut.
  std::vector<Ref<Node>> slot;
  /// Seconds until the compartments follow. Keep them equal, so that quick taps stay in order.
  float closeDuration = 0;
  float openDuration = 0;
  bool ObstructHandle = true;
  Ref<engine::Animator> animator;
};

/// A door of a cupboard, a wardrobe or a fridge.
class IODoor : public IOCompartmentFront {
 public:
  static void Describe(engine::Schema<IODoor>& schema);

  void Init() override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  void UpdateState() override;

  /// Actions, for the door's clips.
  void TurnOnLights();
  void TurnOffLights();
  /// The entity lies wholly behind the shut door.
  bool IsOverlappingEntity(Ref<IEntity> entity) const;

  engine::Event<Ref<IODoor>> OnTapped;

 private:
  Ref<engine::Collider> TouchShape(bool open) const override;
  bool HandToWall(Ref<IObject> interactee) const;

  std::vector<Ref<SimpleLight>> lights;
  Ref<engine::BoxCollider> openDoorTouchCollider;
};

/// A drawer. While open, it is drawn over its neighbours.
class IODrawer : public IOCompartmentFront {
 public:
  static void Describe(engine::Schema<IODrawer>& schema);

  void Init() override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  void UpdateState() override;

  engine::Event<> OnTapped;

 private:
  Ref<engine::Collider> TouchShape(bool open) const override;
  void ToggleCompartment(Ref<Node> compartment, bool open) override;
  void InitCloseDoorTouchCollider();

  Ref<engine::SortingGroup> sortingGroup;
  Ref<engine::PolygonCollider> openDoorTouchCollider;
  Ref<engine::PolygonCollider> closeDoorTouchCollider;
  int originalSortingOrder = 0;
};

}  // namespace zorpa
