#pragma once

#include "entities/entity.h"

namespace engine {
class ParticleSystem;
}

namespace zorpa {

/// The foam on a dish that is held under a running tap.
class Washing {
 public:
  /// False unless `interactor` is a running tap. `foamPoint` is in the dish's own units.
  bool Begin(const IEntity& dish, Ref<IEntity> interactor, Vector3 foamPoint);
  void End();

 private:
  void SetParticleEffect(const IEntity& dish, Vector3 foamPoint);

  Ref<engine::ParticleSystem> foamEffect;
};

}  // namespace zorpa
