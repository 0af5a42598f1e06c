#pragma once

#include "entities/object.h"

namespace zorpa {

/// The switch under the room's camera that turns day into night.
class IODayNight : public IObject {};

}  // namespace zorpa
