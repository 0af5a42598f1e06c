#pragma once

#include <vector>

#include "entities/ground.h"

namespace zorpa {

/// A board with some depth in front of it. What is dropped above the board falls onto it.
class IEShelf : public IEGround {
 public:
  static void Describe(engine::Schema<IEShelf>& schema);

  bool OnHandleInteractee(Ref<IObject> interactee) override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  void OnChildAttached(Ref<IEntity> child) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  float GetZOrder(float bottom) const override;

  engine::Event<Ref<IObject>> OnChildAdded;
  engine::Event<Ref<IObject>> OnChildDetached;
  /// Far to near.
  std::vector<Ref<IObject>> childrenList;

 protected:
  float baseLine = 0;  ///< The board's height above the node.
  /// Objects are slid between the edges, and refused when they stick out by `boundaryOffset`.
  bool keepInsideColliderArea = false;
  float boundaryOffset = 0.6f;
  /// A rim on which refused objects rest.
  Ref<engine::BoxCollider> obstructCollider;

 private:
  bool Accepts(Ref<IObject> object) const;
};

/// The top of a table: a small ground that adopts what stands on it.
class IETableTop : public IEGround {
 public:
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;

  /// Far to near.
  std::vector<Ref<IObject>> childrenList;
};

}  // namespace zorpa
