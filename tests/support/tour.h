#pragma once

#include <set>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace zorpa {

/// Every scene of the running game's own content.
std::vector<std::string> GameScenes();
/// It has a floor, and keeps what is put on it.
bool IsRoom(const std::string& scene);
bool IsReadyMadeRoom(const std::string& scene);
/// Opens a scene with the config and the history that the game would give it.
void Visit(Player& player, const std::string& scene);
/// The id of the room that `Visit` opens.
std::string SceneIdOf(const std::string& scene);
bool IsIn(const std::string& scene);

/// The paths of the templates that a room can hold, other than characters.
std::vector<std::string> ThingTemplates();

/// A line for each thing and character in the open room, such as "Cup on Top of Table".
using Census = std::multiset<std::string>;
Census TakeCensus();
/// What was lost and what was gained, a line each; empty when they are the same.
std::string Changes(const Census& before, const Census& after);

/// The number in an environment variable, through which scripts/soak lengthens a test.
int SoakSetting(const char* variable, int usual);
/// Prints a count for scripts/soak to add up.
void Tally(std::string_view what, std::size_t count = 1);

}  // namespace zorpa
