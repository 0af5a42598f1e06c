#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace zorpa {

/// The bytes of files, by their paths within a folder.
using Files = std::map<std::string, std::string>;

Files ReadFolder(const std::filesystem::path& folder);
void WriteFolder(const std::filesystem::path& folder, const Files& files);

/// The data folder that a real play of version 1.0.0 left: tests/saved_game.
Files SavedGame();

}  // namespace zorpa
