/*
 * Declares a target for toy weapons that joins an animator with a hit effect and gives itself the
 * target practice id in `Init`.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "entities/object.h"

namespace zorpa {

/// A target for toy weapons.
class IOTargetPractice : public IObject {
 public:
  static void Describe(engine::Schema<IOTargetPractice>& schema);

  void Init() override { id = ID::TARGET_PRACTICE; }
  void GetHit();

 private:
  Ref<engine::Animator> animator;
  Ref<engine::ParticleSystem> hitVfx;
};

}  // namespace zorpa
