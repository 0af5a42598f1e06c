#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// Where the game keeps what it writes. One running copy holds it at a time.
namespace engine::DataFolder {

/// Makes and locks `chosen`, or else the user's own folder for the game, until the app ends.
/// Throws when it can't be written or another copy holds it.
void Open(const std::optional<std::filesystem::path>& chosen);

const std::filesystem::path& Path();
/// The user's pictures folder, or "Pictures" inside a chosen data folder.
const std::filesystem::path& Pictures();
/// Where drafts lie until they are whole; emptied at every launch.
std::filesystem::path Scratch();

/// Replaces a file whole or not at all, making its folders. `file` is absolute or relative to the
/// data folder. Throws `std::system_error`.
void Write(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::DataFolder
