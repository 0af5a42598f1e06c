#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxFileSize = std::size_t{32} << 20;

/// A whole regular file. Nothing when it is missing, unreadable or larger than `maxSize`.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::size_t maxSize = kMaxFileSize);

/// Writes under a temporary name in `scratchFolder`, syncs and renames, so that `file` is always
/// the whole old one or the whole new one. Both must lie on one file system; missing folders are
/// made. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 const std::filesystem::path& scratchFolder);
/// The same with what `write` puts through the descriptor that it is given, true when it could.
void ReplaceFile(const std::filesystem::path& file, const std::function<bool(int)>& write,
                 const std::filesystem::path& scratchFolder);

}  // namespace engine
