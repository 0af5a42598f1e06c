#pragma once

#include <vector>

#include "props/base/simple_tap.h"

namespace zorpa {

/// A tap object that is a door: shut in state 0 and open in state 1. Unlike an `IODoor`, it hides
/// nothing, and only puts its compartments out of reach.
class IOAnimatedDoor : public IOSimpleTap {
 public:
  static void Describe(engine::Schema<IOAnimatedDoor>& schema);

  void Init() override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  void FromJSON(const Json& node) override;
  void UpdateState() override;

  bool IsOpen() const { return currentState == 1; }

  std::vector<Ref<Node>> Slots;

 private:
  void initCloseDoorTouchCollider();
  void UpdateCollidersState();
  void ToggleCompartment(Ref<Node> compartment, bool reachable);
  void SceneLoaded();

  Ref<engine::PolygonCollider> openDoorTouchCollider;
  /// Seconds until the compartments follow.
  float closeDuration = 0;
  float openDuration = 0;
  /// When off, the door's own box is switched along with what lies in its compartments.
  bool obstructHandle = true;
  /// The compartments can be reached while it is shut, instead of while it is open.
  bool revertSlotColliderState = false;
  /// For a door before a seat or a bed, which must stay in reach until the characters are back.
  bool updateStateAfterSceneLoad = false;
  Ref<engine::PolygonCollider> closeDoorTouchCollider;
};

/// An animated door with inner objects of its own, whose records it keeps.
class IOBag : public IOAnimatedDoor {
 public:
  static void Describe(engine::Schema<IOBag>& schema);

  void Init() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  std::vector<Ref<IObject>> childObjects;
};

}  // namespace zorpa
