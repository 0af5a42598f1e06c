#pragma once

#include "entities/object.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace zorpa {

/// A seat for one occupant, as part of a piece of furniture or of the scene.
class IOChair : public IObject {
 public:
  static void Describe(engine::Schema<IOChair>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  bool OnObstructInteractee(Ref<IObject> interactee) override;
  void OnChildAttached(Ref<IEntity> attached) override;
  void OnChildRemoved(Ref<IEntity> removed) override;
  /// Only `{"child": …}`, and only for an occupant that is no character.
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  std::string GetPrefabGuidForStaticObject() const override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  /// The occupant has arrived.
  virtual void OnObjectPlaced(Ref<IObject> object);

  bool ISChild() const { return static_cast<bool>(child); }

  engine::Event<Ref<IObject>> OnObjectAdded;
  engine::Event<> OnObjectRemoved;

  bool characterOnly = false;
  Vector3 restPoint{0};  ///< The occupant's local position.
  float scaleFactor = 1;
  Ref<IObject> child;

 protected:
  /// The height above its position at which refused objects rest.
  float chairBaseLine = 0;
  bool obstructHandle = true;
  bool playEffectOnObjectPlaced = false;
  Ref<engine::ParticleSystem> effect;
  Ref<engine::Animator> animator;
};

}  // namespace zorpa
