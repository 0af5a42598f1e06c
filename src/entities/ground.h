#pragma once

#include "entities/entity.h"

namespace zorpa {

/// A flat top. It adopts what is dropped on it or falls on it, and saves that as its "children".
class IEGroundSurface : public IEntity {
 public:
  static void Describe(engine::Schema<IEGroundSurface>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// The object fell down a wall and would meet the surface at `raycastPoint`.
  virtual bool OnHandleInteracteeFromTop(Ref<IObject> interactee, Vector3 raycastPoint);
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;

  bool HandleCharacter() const { return handleCharacter; }

 protected:
  /// The local position at which the object stands on the surface.
  Vector3 RestingPlace(Ref<IObject> object) const;

  float localY = 0;  ///< From the top edge up to where things rest.
  float localZ = 0;
  bool handleCharacter = false;
};

/// A floor seen from a little above: an object stays where it is dropped, and the lower it stands,
/// the nearer it is drawn.
class IEGround : public IEGroundSurface {
 public:
  static void Describe(engine::Schema<IEGround>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// The z of an object whose bottom edge is at that height: the ground's own at its back edge.
  virtual float GetZOrder(float bottom) const;

 protected:
  /// The z of the front edge.
  float StartZ() const { return Position().z - depth; }
  /// `GetZOrder`, with a rug behind all that stands.
  float ZOrderOf(Ref<IObject> object) const;

  /// The main collider's size, centred on the node.
  float width = 50;
  float height = 50;
  /// The range of z from front to back. 0 takes the collider's height as content gives it.
  float depth = 50;
};

/// The room's floor. It takes every drop that nothing else wants, and keeps things inside the room.
class IEMainGround : public IEGround {
 public:
  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  /// Every storey has the depths of the lowest.
  float GetZOrder(float bottom) const override;

 private:
  static void OnReachingNewPosition(Ref<IObject> object);

  float leftLimit = 0;
  float rightLimit = 0;
  float bottomLimit = 0;
};

/// A place behind a counter, where a character stands.
class IECounterStandingSurface : public IEGroundSurface {
 public:
  static void Describe(engine::Schema<IECounterStandingSurface>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> removed) override;

  /// The occupant has reached its place, and has left it.
  engine::Event<Ref<IObject>> OnCharacterAttached;
  engine::Event<Ref<IObject>> OnCharacterRemoved;

 protected:
  float xPos = 0.3026193f;  ///< The occupant's local x.
  float scaleFactor = 1;
  bool handleSingleCharacterOnly = false;
  Ref<IObject> child;
};

/// Marks a node that only groups others.
class ChildrenSerializer : public IEntity {
 public:
  void Init() override { id = ID::CHILDREN_SERIALIZER; }
};

}  // namespace zorpa
