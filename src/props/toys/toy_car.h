#pragma once

#include <deque>
#include <vector>
#include "engine/animation/particle_system.h"
#include "entities/object.h"

namespace zorpa {

/// A car that rolls on along the floor at the speed it was pushed with.
class IOToyCar : public IObject {
 public:
  static void Describe(engine::Schema<IOToyCar>& schema);

  void Init() override;
  Json ToJSON(Json node) override;
  void FromJSON(const Json& node) override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vector2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vector2 worldPoint, int pointerId) override;
  void OnMoved(Vector2 moveVector) override;
  void OnReleased() override;
  bool OnHandleInteractor(Ref<IEntity> interactor) override;
  void ToggleAllColliders(bool value) override;

 private:
  void AddDragDistance(float distance, float dt);
  void TurnWheels(float distance) const;
  void PuffSmoke(float distance);
  void FaceTowards(float distance);
  void Roll();

  bool isWheelPresent = false;
  float wheelRadius = 1;
  std::vector<Ref<Node>> wheelTransforms;
  bool playVfx = false;
  Ref<engine::ParticleSystem> vfxSmoke;
  float emitParticleAfterDistance = 1;
  std::vector<Ref<IEntity>> childObjects;  ///< Its seats and baskets.

  std::deque<float> dragVelocities;
  float dragDistance = 0;  ///< Since the last puff.
  float dragVelocity = 0;  ///< World units a second.
  float lastTouchTime = 0;
  float leftLimit = 0;
  float rightLimit = 0;
  bool moveVehicle = false;  ///< It was put down on a ground.
};

}  // namespace zorpa
