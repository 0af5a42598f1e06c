#pragma once

#include "entities/entity.h"

namespace zorpa {

/// A wall or floor that can be papered.
class IESkinnedBG : public IEntity {};

}  // namespace zorpa
