/*
 * Shows foam on a dish while it is held under a running tap, creating the effect at the first wash
 * and reusing it afterwards.
 */
#include "props/kitchen/washing.h"

#include "engine/animation/particle_system.h"
#include "entities/interactive_system.h"
#include "props/base/effects.h"
#include "props/base/simple_tap.h"
#include "props/hand_tools/hover_data.h"

namespace zorpa {

bool Washing::Begin(const IEntity& dish, Ref<IEntity> interactor, Vector3 foamPoint) {
  const Ref<IOWaterTap> tap = interactor.As<IOWaterTap>();
  if (!tap || !tap->IsRunning()) return false;
  // A later foamPoint has no effect once the foam exists. If no hover data is found, Begin still
  // returns true and tries again next time.
  if (!foamEffect) SetParticleEffect(dish, foamPoint);
  SetPlaying(foamEffect, true);
  return true;
}

void Washing::SetParticleEffect(const IEntity& dish, Vector3 foamPoint) {
  const auto data = dish.ISystem()->hoverDataScriptable;
  if (!data) return;
  foamEffect = AttachEffect(data->GetInteractorVfxData(HoverID::Plate)[ID::WATERTAP],
                            dish.GetNode(), foamPoint);
}

void Washing::End() { SetPlaying(foamEffect, false); }

}  // namespace zorpa
