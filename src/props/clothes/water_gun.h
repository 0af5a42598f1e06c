#pragma once

#include "entities/simple.h"

namespace zorpa {

/// Squirts for as long as a character holds it.
class IOWaterGun : public IOSimple {
 public:
  void TriggerOnParticleEffect(bool isLeftHand) {}
  void TriggerOffParticleEffect() {}
};

}  // namespace zorpa
