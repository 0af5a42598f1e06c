/*
 * Makes the shared component class known to the engine.
 */
#include "common/register_common.h"

#include "common/animation_events_delegate.h"
#include "engine/scene/schema.h"

namespace zorpa {

void RegisterCommonClasses() { engine::Register<AnimationEventsDelegate>(); }

}  // namespace zorpa
