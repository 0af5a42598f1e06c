#pragma once

#include "engine/animation/particle_system.h"
#include "entities/simple.h"

namespace zorpa {

/// Leans along its flight, and stays in the air where it is let go.
class IOButterfly : public IOSimple {
 public:
  static void Describe(engine::Schema<IOButterfly>& schema);

  void Init() override;
  void IUpdate() override;
  void OnMoved(Vector2 move) override;
  void OnReleased() override;

 private:
  void ReturnToFlyingDepth();

  float zPosition = 0;

  Vector2 moveVector{0};
  Quaternion tiltRotation = engine::kNoRotation;
};

/// Sinks slowly down the wall, and may pop at a tap.
class IOBalloon : public IOButterfly {
 public:
  static void Describe(engine::Schema<IOBalloon>& schema);

  void Init() override;
  bool OnTap(Vector2 worldPos, int pointerId) override;
  void DropTo(float worldBottom, float zOrder) override;

 private:
  Ref<engine::ParticleSystem> popVfx;
  bool popOnTap = false;
};

}  // namespace zorpa
