#pragma once

#include "pack/library.h"

namespace pack {

/// The room file for a placement list: every `{"put": …}` in it becomes a saved thing's record.
/// Depths come from the list's "scene", or else from the room scene called `name`.
Json BuildRoom(const Library& library, const std::string& name, Json placements);

}  // namespace pack
