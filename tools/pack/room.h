#pragma once

#include "pack/library.h"

namespace pack {

/// The room file for a placement list: every `{"put": …}` in it becomes a saved thing's record.
/// Depths come from the list's "scene", or else from the room scene called `name`.
Json BuildRoom(const Library& library, const std::string& name, Json placements);

/// The character store's placement lists for a first visit, from the residents of each room: room
/// id to a list of {"put": character, "at": [x, y]}, with "sits": a piece of furniture to sit on
/// it.
Json BuildResidents(const Library& library, const Json& rooms);

}  // namespace pack
