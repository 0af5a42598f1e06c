/*
 * Runs the water effect of a toy gun: it is stopped at the start, and triggering it plays the
 * sound, mirrors the gun for a left hand and starts the jet.
 */
#include "props/toys/water_gun.h"

#include "app/sound_manager.h"
#include "engine/scene/schema.h"

namespace zorpa {

void IOWaterGun::Describe(engine::Schema<IOWaterGun>& schema) {
  schema.Field("watereffect", &IOWaterGun::watereffect)
      .Field("waterSound", &IOWaterGun::waterSound, ReadSoundKey);
}

void IOWaterGun::Init() {
  IOSimple::Init();
  id = ID::WATERGUN;
  watereffect->Stop();
}

void IOWaterGun::TriggerOnParticleEffect(bool isLeftHand) {
  PlaySound(waterSound);
  SetLocalScaleLerped({isLeftHand ? -1 : 1, 1, 1});
  watereffect->Play();
}

}  // namespace zorpa
