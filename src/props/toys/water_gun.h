#pragma once

#include <string>
#include "engine/animation/particle_system.h"
#include "entities/simple.h"

namespace zorpa {

/// Squirts for as long as a character holds it.
class IOWaterGun : public IOSimple {
 public:
  static void Describe(engine::Schema<IOWaterGun>& schema);

  void Init() override;
  void TriggerOnParticleEffect(bool isLeftHand);
  void TriggerOffParticleEffect() { watereffect->Stop(); }

 private:
  Ref<engine::ParticleSystem> watereffect;
  std::string waterSound;
};

}  // namespace zorpa
