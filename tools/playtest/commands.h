#pragma once

#include <string_view>

#include "playtest/player.h"

namespace zorpa {

/// Carries out one line of docs/playtest.md. The reply has "ok", and a result or an "error".
Json RunCommand(Player& player, std::string_view line);

}  // namespace zorpa
