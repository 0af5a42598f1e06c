#pragma once

#include "pack/library.h"

namespace pack {

/// The room file for a placement list: every `{"put": …}` in it becomes a saved thing's record.
Json BuildRoom(const Library& library, Json placements);

}  // namespace pack
