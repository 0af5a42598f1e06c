#pragma once

#include <string>
#include <vector>

#include "entities/stack.h"
#include "props/kitchen/washing.h"

namespace zorpa {

class IOEatable;

/// Holds any amount of food, or while empty, another plate.
class IOPlate : public IOStack {
 public:
  void Init() override;
  bool OnHandleInteractee(Ref<IObject> interactee) override;
  void OnChildAttached(Ref<IEntity> child) override;
  void OnChildRemoved(Ref<IEntity> child) override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  bool OnHoverEnter(Ref<IEntity> interactor) override;
  void OnHoverExit(Ref<IEntity> interactor) override;

  void PlaceEatable(Ref<IOEatable> eatable);
  bool IsEatablePresent() const { return !eatables.empty(); }
  const std::vector<Ref<IOEatable>>& Eatables() const { return eatables; }

 private:
  std::vector<Ref<IOEatable>> eatables;
  Washing washing;
};

/// The part of a pet that eats whatever food is dropped on it.
class SimplePetMouth : public IEntity {
 public:
  static void Describe(engine::Schema<SimplePetMouth>& schema);

  void Init() override { id = ID::SIMPLE_PET_MOUTH; }
  bool OnHandleInteractee(Ref<IObject> interactee) override;

 private:
  void PlayEatingEffect(Color color);

  std::string eatingAudio;
  /// A template that plays by itself and removes itself.
  Ref<engine::ParticleSystem> eatingEffect;
  Vector2 petMouthPos{0};  ///< From its own position.
};

/// Opens with a puff when tapped, and leaves its food.
class IOPacket : public IOSimple {
 public:
  static void Describe(engine::Schema<IOPacket>& schema);

  bool OnTap(Vector2 worldPos, int pointerId) override;

 private:
  engine::Routine InstantiateFood();

  Ref<IObject> packetFood;
  Ref<engine::SpriteRenderer> packet;
};

}  // namespace zorpa
