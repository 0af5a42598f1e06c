/*
 * Shows foam on a dish while it is held under a running tap. `Begin` reports whether washing
 * started, and `End` stops the foam but keeps the effect for the next wash.
 */
#include "props/washing.h"

#include "engine/animation/particle_system.h"
#include "entities/interactive_system.h"
#include "props/effects.h"
#include "props/hover_data.h"
#include "props/simple_tap.h"

namespace zorpa {

bool Washing::Begin(const IEntity& dish, Ref<IEntity> interactor, Vector3 foamPoint) {
  const Ref<IOWaterTap> tap = interactor.As<IOWaterTap>();
  if (!tap || !tap->IsRunning()) return false;
  // Without hover data, washing still begins, just with no new foam attached.
  if (const auto data = dish.ISystem()->hoverDataScriptable; data && !foamEffect) {
    foamEffect = AttachEffect(data->GetInteractorVfxData(HoverID::Plate)[ID::WATERTAP],
                              dish.GetNode(), foamPoint);
  }
  SetPlaying(foamEffect, true);
  return true;
}

void Washing::End() { SetPlaying(foamEffect, false); }

}  // namespace zorpa
