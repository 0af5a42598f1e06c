#pragma once

#include <vector>

#include "entities/container.h"
#include "entities/simple.h"
#include "props/kitchen/washing.h"

namespace zorpa {

class IOAnimatedDoor;
class IOEatable;

/// Cooks the food in it while its door is shut, or without a door, all the time.
class IOOven : public IOBasket {
 public:
  static void Describe(engine::Schema<IOOven>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> removed) override;
  void OnObjectPlaced(Ref<IObject> interactee) override;
  void FromJSON(const Json& node) override;

 private:
  void OvenStateChanged(int currentState);
  void StartCooking();
  void StopCooking();

  Ref<IOAnimatedDoor> ovenDoor;
  Ref<engine::ParticleSystem> cookingParticle;
  /// It takes food: its door is open, or without one, its flame burns.
  bool isOn = false;
  Ref<engine::ParticleSystem> flameVfx;
  std::vector<Ref<IOEatable>> eatables;
};

/// A pot or a pan. It holds food, and cooks it on a lit stove.
class IOUtensils : public IOSimple {
 public:
  static void Describe(engine::Schema<IOUtensils>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildAttached(Ref<IEntity> child) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

  void StartCooking();
  void StopCooking();
  /// From its origin to the middle of its bowl.
  float xOffset() const { return basePoint.x; }

 private:
  /// Shrinks food that is too wide, and answers its scale.
  float HandleScaling(Ref<IObject> food) const;

  Vector3 basePoint{0};  ///< Where food lies, in its own units.
  Ref<engine::ParticleSystem> cookingParticle;
  float utensilWidth = 1;

  Washing washing;
  std::vector<Ref<IOEatable>> eatables;
  bool isCooking = false;
};

/// A gas ring for one utensil. A tap switches it, and so does putting the utensil on or taking it
/// off.
class IEStove : public IObject {
 public:
  static void Describe(engine::Schema<IEStove>& schema);

  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnTap(Vector2 worldPos, int pointerId) override;

  bool IsGasOn() const { return isGasOn; }

 private:
  void SetNewTouchCollider();
  void OnUtensilPlaced(Ref<IObject> object);
  void SetGas(bool on);

  Vector3 basePoint{0};  ///< Where the utensil stands, in its own units.
  Ref<engine::ParticleSystem> vfxStoveEffect;
  /// The knob. With one, only that answers taps.
  Ref<engine::Collider> OnOffTapCollider;

  Ref<IOUtensils> utensil;
  bool isGasOn = false;
};

}  // namespace zorpa
