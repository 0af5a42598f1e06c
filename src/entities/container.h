#pragma once

#include <vector>

#include "entities/object.h"

namespace zorpa {

/// A movable object that takes smaller ones inside and carries them along.
class IOContainer : public IObject {
 public:
  static void Describe(engine::Schema<IOContainer>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> removed) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  /// Passes a touch on its contents to them.
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  /// An object has arrived inside.
  virtual void OnObjectPlaced(Ref<IObject> object) {}

  Ref<Node> Slot() const { return slot; }

 protected:
  /// The contents stand at its height and depth. Its own node by default.
  Ref<Node> slot;
  /// The largest object it takes, as a share of its own size. Above 1, they shrink to fit.
  float matchPercentage = 1;
  /// How far an object may stick out and still be taken.
  float boundaryOffset = 0.6f;
  std::vector<Ref<IObject>> child;

 private:
  void Hold(Ref<IObject> object);
  Vector3 PlaceInside(Ref<IObject> object, float scale) const;
};

/// A container with a rim, on which what doesn't fit comes to rest.
class IOBasket : public IOContainer {
 public:
  static void Describe(engine::Schema<IOBasket>& schema);

  void Init() override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;

 protected:
  Ref<engine::BoxCollider> obstructCollider;
};

}  // namespace zorpa
