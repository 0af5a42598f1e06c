#pragma once

#include "entities/object.h"

namespace zorpa {

/// What the character palette holds.
class PaletteObject : public IObject {};

}  // namespace zorpa
