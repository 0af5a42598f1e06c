#pragma once

#include "entities/simple.h"

namespace zorpa {

/// A door that opens and closes when tapped.
class IODoor : public IOSimple {};

}  // namespace zorpa
