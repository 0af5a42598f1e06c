#pragma once

#include "entities/simple.h"

namespace zorpa {

/// A prop that steps through its states when tapped.
class IOSimpleTap : public IOSimple {};

}  // namespace zorpa
